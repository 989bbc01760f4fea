#pragma once
// The player's death, on the player's side: VnDeathControll switches the controls and the interface off
// and keeps the interface hidden; DeathControll takes the camera out of the player's hands and lets it
// fall to a configured angle. Both are one-way until the scene is unloaded.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "game/core/player_death.h"
#include "game/core/state/world_static.h"

namespace pe {
class Camera;
class CanvasGroup;
class Object;
}  // namespace pe

class VnDeathControll : public PlayerDeath {
  public:
    static inline WorldStatic<pe::Ref<VnDeathControll>> instance;

    bool death = false;
    pe::Ref<pe::Object> fpsCamera;                          // carries no behaviour
    pe::Ref<pe::Object> player;                             // carries no behaviour
    std::vector<pe::Ref<pe::Component>> scripts;            // switched off at death
    std::vector<pe::Ref<pe::CanvasGroup>> EnableInterface;  // hidden at death

    VnDeathControll();
    void OnCreate() override { instance = this; }
    void OnUpdate() override;
    void MarkDead() override { death = true; }

    void OnDeath();
};

class DeathControll : public pe::Component {
  public:
    bool death = false;
    pe::Vec3 rotation{0};        // Euler degrees: the camera's final local rotation
    pe::Ref<pe::Object> camera;  // the player camera's node
    pe::Ref<pe::Camera> WeaponCamera;
    pe::Ref<pe::Component> FPS;  // the first-person controller
    float speed = 2;             // degrees per frame

    DeathControll();
    void OnUpdate() override;
};
