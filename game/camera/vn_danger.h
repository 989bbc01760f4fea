#pragma once
// The danger indicator: an on-screen pointer that fades in while a predator attacks the player, turns
// towards it, and after a countdown of 10 s makes the predator break off.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/core/danger_indicator.h"
#include "game/core/state/world_static.h"

namespace pe {
class Camera;
class CanvasGroup;
class Image;
class Object;
}  // namespace pe

class Vn_Danger : public DangerIndicator {
  public:
    static constexpr float kDangerSeconds = 10;

    // The indicator of the current scene (the last one created).
    static inline WorldStatic<pe::Ref<Vn_Danger>> instance;

    // --- configuration
    pe::Ref<pe::CanvasGroup> dangerIndicator;
    float speedExtinction = 0.05f;                  // alpha change per frame of the fades
    pe::Ref<pe::Object> Ticone;                     // the icon inside the pointer, kept upright
    float ang = 0;                                  // radians subtracted from the pointer's angle
    pe::Ref<pe::Image> inidicator01, inidicator02;  // the countdown's two radial fills

    // --- state
    bool Danger = false;
    float timeDanger = kDangerSeconds;
    pe::Ref<pe::Object> target;  // the attacking animal's agent node
    pe::Ref<pe::Camera> camera;  // the main camera at start

    // Called every frame by an attacking predator. Only a new target changes anything: a repeated call
    // for the same one leaves the countdown running.
    void SetDanger(bool value, pe::Object* dan) override;
    bool InDanger() const override { return Danger; }

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    std::string TypeName() const override { return "Vn_Danger"; }

  private:
    void TurnTowardsTarget();
};
