#pragma once
// The touch controller on the player: turns the on-screen sticks into movement and look, and is what the
// touch buttons call to shoot, zoom, reload and run. The sticks publish the named axes, which on a desktop
// also come from the keyboard, the mouse and a gamepad, so the same controller plays there: while the
// hunt is being played it captures the mouse pointer for look and takes "Fire1", "Fire2", R and Left Shift
// as the shot, zoom, reload and run buttons; on every other screen it lets the pointer go.
// Input is taken only while the weapon hub is in normal and the in-game menu in Normal; otherwise the
// look and walk inputs are zeroed every frame, so the player stops at once.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/core/state/world_static.h"

namespace pe {
class FirstPersonController;
class Input;
class Object;
}  // namespace pe
class GunHanddle;
class ZoomSteps;

class FPSInputMobileController : public pe::Component {
  public:
    static inline WorldStatic<pe::Ref<FPSInputMobileController>> instance;
    // The weapon holder on the same object as the most recently created controller.
    static inline WorldStatic<pe::Ref<GunHanddle>> gunHanddle;

    pe::Ref<pe::FirstPersonController> FPSmotor;
    // The vertical look is inverted ("isInvertedMouse"), read each time input resumes.
    bool isInverted = false;
    // On a desktop, capture the pointer while the hunt is played.
    bool capturePointerOnDesktop = true;
    // The hunt's on-screen controls (given by SwitchControls). While they are not shown (the briefing
    // covers the hunt loading behind it) the hunt is not being played: no look, no walk, no capture.
    pe::Ref<pe::Object> controls;

    // The touch buttons' targets: each relays to the weapon holder (nothing without one).
    static void OnShot();
    static void OnReload();
    static void OnZoom();
    static void OnRun();
    static void OnWalk();
    static void SwichGun();
    static void ZoomAdjust(int32_t value);

    // The weapon hub is in normal and the in-game menu, when the scene has one, in Normal.
    static bool InputAllowed();
    // Whether this controller holds the pointer captured now.
    bool pointerCaptured() const { return captured_; }

    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

    std::string TypeName() const override { return "FPSInputMobileController"; }

  private:
    void Freeze();
    void UpdatePointer(bool wanted);
    void DesktopButtons(const pe::Input& input);

    bool wasAllowed_ = false;
    bool captured_ = false;
    // Frames in which the look axes are ignored: parking the pointer must not turn the view.
    int lookHold_ = 0;
    bool desktopRunning_ = false;
    pe::Ref<ZoomSteps> slider_;  // found on the first wheel notch
};
