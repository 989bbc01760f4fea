/*
 * Steering arithmetic for the bot, with no state kept between calls. A view direction and a wanted
 * direction become a yaw and pitch error, which is then scaled into one frame's mouse motion. Path
 * following is worked out separately, on the ground plane, so height differences do not affect
 * which corner is chosen.
 */
#include "app/bot/bot_steering.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace bot {

namespace {

float ElevationDegrees(const pe::Vec3& direction) {
    const float length = glm::length(direction);
    if (length <= 1e-6f) return 0;
    return std::asin(std::clamp(direction.y / length, -1.0f, 1.0f)) / pe::kDegToRad;
}

}  // namespace

TurnError TurnTowards(const pe::Vec3& forward, const pe::Vec3& right, const pe::Vec3& towards) {
    TurnError e;
    const pe::Vec2 f(forward.x, forward.z), t(towards.x, towards.z), r(right.x, right.z);
    if (glm::length(f) > 1e-6f && glm::length(t) > 1e-6f) {
        const pe::Vec2 fn = glm::normalize(f), tn = glm::normalize(t);
        const float angle = std::acos(std::clamp(glm::dot(fn, tn), -1.0f, 1.0f)) / pe::kDegToRad;
        // The angle from acos has no sign; the side comes from the right vector, and a target
        // straight behind counts as a right turn.
        e.yawDegrees = glm::dot(tn, r) >= 0 ? angle : -angle;
    }
    e.pitchDegrees = ElevationDegrees(towards) - ElevationDegrees(forward);
    return e;
}

pe::Vec2 MouseMotionFor(const TurnError& error, const pe::Vec2& degreesPerPixel, float fraction,
                        float maxStepDegrees) {
    auto axis = [&](float degrees, float gain) {
        // Written as a negated test so that a NaN gain also gives no motion.
        if (!(std::abs(gain) > 1e-6f)) return 0.0f;
        // With an error of 30, fraction 0.5 and a limit of 12, the step is 12, not 15; a gain of
        // 0.1 makes that 120 pixels.
        const float step = std::clamp(degrees * fraction, -maxStepDegrees, maxStepDegrees);
        return step / gain;
    };
    return pe::Vec2(axis(error.yawDegrees, degreesPerPixel.x), axis(error.pitchDegrees, degreesPerPixel.y));
}

const pe::Vec3* NextCorner(const std::vector<pe::Vec3>& corners, const pe::Vec3& position,
                           float reachedMetres) {
    if (corners.empty()) return nullptr;
    // Where the walker is along the path: the leg passing nearest. Corners behind it are done with, even
    // when the walker went wide of them.
    const pe::Vec2 at(position.x, position.z);
    std::size_t leg = 0;
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i + 1 < corners.size(); ++i) {
        const pe::Vec2 a(corners[i].x, corners[i].z), b(corners[i + 1].x, corners[i + 1].z);
        const pe::Vec2 ab = b - a;
        const float lengthSquared = glm::dot(ab, ab);
        const float along =
            lengthSquared > 1e-8f ? std::clamp(glm::dot(at - a, ab) / lengthSquared, 0.0f, 1.0f) : 0;
        const float d = glm::length(at - (a + ab * along));
        if (d < nearest) nearest = d, leg = i;
    }
    // A single corner has no legs, so the clamp keeps the index at 0. The last corner is returned
    // even once reached.
    std::size_t next = std::min(leg + 1, corners.size() - 1);
    while (next + 1 < corners.size() && GroundDistance(corners[next], position) <= reachedMetres) ++next;
    return &corners[next];
}

float GroundDistance(const pe::Vec3& a, const pe::Vec3& b) {
    return glm::length(pe::Vec2(a.x - b.x, a.z - b.z));
}

}  // namespace bot
