#pragma once
// Feeds the animal's animator with its locomotion speed and plays its attack triggers.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace pe {
class Animator;
class NavAgent;
}  // namespace pe

class VnAnimalsAnimatorController : public pe::Component {
  public:
    // How much of the way to the agent's wanted speed the smoothed speed goes each frame.
    static constexpr float kSmoothing = 0.1f;

    pe::Ref<pe::NavAgent> agent;
    pe::Ref<pe::Animator> animator;
    float speed = 0;       // the smoothed speed, fed to the animator's "Speed"
    float timeAttack = 0;  // carries no behaviour

    VnAnimalsAnimatorController();

    void OnUpdate() override;
    // One of the two attacks, with equal chance.
    void Attack();
    void PlayerDamage() {}
    // The animator stops and the body falls.
    void OnDeath();
};
