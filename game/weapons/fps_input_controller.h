#pragma once
// The keyboard-and-mouse controller on the player, for desktop play without the touch interface. A hunt
// switches it off in favour of the touch controller (which plays with keyboard and mouse too); it also
// switches itself off when the hunt is won or lost.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace pe {
class FirstPersonController;
}
class GunHanddle;
class ZoomSteps;

class FPSInputController : public pe::Component {
  public:
    pe::Ref<GunHanddle> gunHanddle;
    pe::Ref<pe::FirstPersonController> FPSmotor;
    // The magnification buttons the scroll wheel steps through; looked up in the scene when empty.
    pe::Ref<ZoomSteps> slider;
    bool isInverted = false;  // "isInvertedMouse", read on the first frame

    // Boost while Left Shift is held.
    static constexpr float kRunBoost = 1.6f;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    std::string TypeName() const override { return "FPSInputController"; }

  private:
    void Freeze();
    void ActiveStep();
};
