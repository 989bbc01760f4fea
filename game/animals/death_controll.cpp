/*
 * Both components latch a `death` flag and act on it every frame from then on, so whatever
 * switches the interface, the controller or the weapon camera back on is overruled at the next
 * update.
 */
#include "game/animals/death_controll.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/camera.h"
#include "engine/core/check.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"

VnDeathControll::VnDeathControll() {
    ExposeOperation("OnDeath", [this](std::string_view) { OnDeath(); });
}

void VnDeathControll::OnDeath() {
    if (death) return;
    death = true;
    for (auto& script : scripts)
        if (script) script->SetEnabled(false);
    for (auto& group : EnableInterface)
        if (group) group->alpha = 0;
}

// Something may fade the interface in again; it stays hidden.
void VnDeathControll::OnUpdate() {
    // MarkDead sets the flag without running OnDeath, so on that path this loop is what hides the
    // interface.
    if (!death) return;
    for (auto& group : EnableInterface)
        if (group && group->alpha != 0) group->alpha = 0;
}

DeathControll::DeathControll() {
    ExposeOperation("Death", [this](std::string_view) { death = true; });
}

void DeathControll::OnUpdate() {
    if (!death) return;
    if (FPS && FPS->enabled()) FPS->SetEnabled(false);
    if (WeaponCamera && WeaponCamera->enabled()) WeaponCamera->SetEnabled(false);
    if (!PE_REQUIRE(camera, "DeathControll: no camera to lay down")) return;
    const pe::Quat goal = pe::EulerDegrees(rotation.x, rotation.y, rotation.z);
    const pe::Quat from = camera->localRotation();
    // A quaternion and its negative are the same rotation, so the absolute value measures the
    // shorter way round; the cap keeps a rounding excess over 1 from making acos return NaN.
    const float cosHalf = std::min(1.0f, std::abs(glm::dot(from, goal)));
    const float angle = 2.0f * std::acos(cosHalf) * pe::kRadToDeg;
    if (angle <= speed) {
        camera->SetLocalRotation(goal);
    } else {
        // With 90 degrees left and a speed of 2, this goes 2/90 of the way, a 2-degree step; the
        // last stretch is set exactly above, which also keeps a zero angle out of the division.
        camera->SetLocalRotation(glm::slerp(from, goal, speed / angle));
    }
}
