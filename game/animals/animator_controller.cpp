/*
 * Eases the speed the agent wants into the animator's "Speed" value each frame, turns attacks into
 * triggers on the same animator, and at death stops it and leaves the bones to physics.
 */
#include "game/animals/animator_controller.h"

#include <glm/geometric.hpp>

#include "engine/anim/animator.h"
#include "engine/core/check.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/math/math.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/rigidbody.h"

VnAnimalsAnimatorController::VnAnimalsAnimatorController() {
    ExposeOperation("Attack", [this](std::string_view) { Attack(); });
    ExposeOperation("PlayerDamage", [this](std::string_view) { PlayerDamage(); });
}

void VnAnimalsAnimatorController::OnUpdate() {
    const float wanted = agent ? glm::length(agent->desiredVelocity()) : 0.0f;
    // The share is per frame, not per second: from 0 with 6 wanted, the speed goes 0.6, then 1.14,
    // and it settles sooner at a higher frame rate.
    speed = pe::Lerp(speed, wanted, kSmoothing);
    if (animator) animator->SetFloat("Speed", speed);
}

void VnAnimalsAnimatorController::Attack() {
    if (!PE_REQUIRE(animator, "VnAnimalsAnimatorController: no animator")) return;
    animator->SetTrigger(world().random().Range(0, 2) == 0 ? "attack1" : "attack2");
}

void VnAnimalsAnimatorController::OnDeath() {
    // The animator goes off because a running one would keep writing its pose over the falling
    // bodies.
    if (animator) animator->SetEnabled(false);
    for (auto* body : object().GetComponentsInChildren<pe::Rigidbody>(true)) body->SetKinematic(false);
}
