#include "engine/nav/nav_steering.h"

#include <algorithm>
#include <cmath>

namespace pe::nav {

float BrakingSpeed(float speedMps, float accelerationMps2, float remainingM, float stoppingDistanceM) {
    const float slack = remainingM - std::max(stoppingDistanceM, 0.0f);
    if (slack <= 0) return 0;
    // v^2 = 2 a d: the speed from which braking at `a` stops within the slack left.
    return std::min(std::max(speedMps, 0.0f), std::sqrt(2 * std::max(accelerationMps2, 0.01f) * slack));
}

bool TurnTowards(const Quat& rotation, const Vec3& velocity, float maxTurnRadians, Quat& out) {
    // Below this the direction is mostly noise from avoidance and braking.
    constexpr float kMinSpeed = 0.05f;
    if (velocity.x * velocity.x + velocity.z * velocity.z < kMinSpeed * kMinSpeed) return false;
    const float wanted = std::atan2(velocity.x, velocity.z);
    const Vec3 forward = rotation * Vec3(0, 0, 1);
    const bool hasHeading = forward.x * forward.x + forward.z * forward.z > 1e-8f;
    const float current = hasHeading ? std::atan2(forward.x, forward.z) : wanted;
    float delta = std::remainder(wanted - current, 2 * kPi);
    if (std::abs(delta) < 1e-5f && hasHeading) return false;
    delta = std::clamp(delta, -maxTurnRadians, maxTurnRadians);
    out = glm::angleAxis(current + delta, Vec3(0, 1, 0));
    return true;
}

}  // namespace pe::nav
