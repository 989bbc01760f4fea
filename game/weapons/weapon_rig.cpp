/*
 * Finds two cameras by object name and works out sway numbers: a bob offset from the controller's
 * speed and the Euler angles of a quaternion.
 */
#include "game/weapons/weapon_rig.h"

#include <cmath>

#include "engine/camera/camera.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/weapons/weapon_links.h"

namespace weapon_rig {

void FindCameras(pe::World& world, pe::Ref<pe::Camera>& weaponCamera, pe::Ref<pe::Camera>& viewCamera) {
    pe::Object* weapon = world.Find("WeaponCamera");
    pe::Object* view = world.Find("FPSCamera");
    weaponCamera.Reset(weapon ? weapon->GetComponent<pe::Camera>() : nullptr);
    viewCamera.Reset(view ? view->GetComponent<pe::Camera>() : nullptr);
}

pe::Vec2 Bob(const pe::FirstPersonController& fps, float timeSeconds) {
    // Half the speed picks the band: speed 3 gives 1.5, the middle one.
    const float pace = std::clamp(0.5f * glm::length(weapon_links::Velocity(fps)), 0.0f, 10.0f);
    float a = 0, b = 0.05f;
    if (pace > 2) {
        a = 1.4f;
        b = 0.2f;
    } else if (pace >= 1) {
        a = 1;
        b = 0.1f;
    }
    // With a at 0 the offset holds still at (0, 0.015).
    return pe::Vec2(b * 0.2f * std::sin(5 * a * timeSeconds), b * 0.3f * std::cos(10 * a * timeSeconds));
}

pe::Vec3 EulerOf(const pe::Quat& q) {
    glm::mat3 m = glm::mat3_cast(q);
    // Rounding can push the sine just past 1, where asin gives NaN.
    float pitch = std::asin(std::clamp(-m[2][1], -1.0f, 1.0f));
    float yaw = std::atan2(m[2][0], m[2][2]);
    float roll = std::atan2(m[0][1], m[1][1]);
    return pe::Vec3(pitch, yaw, roll) * pe::kRadToDeg;
}

}  // namespace weapon_rig
