#pragma once
// Vector, rotation and matrix types (GLM) and the small helpers game code uses.
#define GLM_FORCE_XYZW_ONLY
#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

namespace pe {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
// Linear RGBA, each channel 0..1.
using Color = glm::vec4;

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

inline const Quat kIdentityRotation{1, 0, 0, 0};

inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline Vec3 Lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * Clamp01(t); }
inline Color LerpColor(const Color& a, const Color& b, float t) { return a + (b - a) * Clamp01(t); }

// Moves `current` towards `target` by at most `maxDelta`, never past it.
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
inline Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDelta) {
    Vec3 d = target - current;
    float len = glm::length(d);
    if (len <= maxDelta || len == 0.0f) return target;
    return current + d / len * maxDelta;
}

inline float SqrDistance(const Vec3& a, const Vec3& b) {
    Vec3 d = a - b;
    return glm::dot(d, d);
}

// Rotation from Euler angles in degrees, applied Z, then X, then Y (yaw last), as a first-person view
// expects.
inline Quat EulerDegrees(float x, float y, float z) {
    return glm::angleAxis(y * kDegToRad, Vec3(0, 1, 0)) * glm::angleAxis(x * kDegToRad, Vec3(1, 0, 0)) *
           glm::angleAxis(z * kDegToRad, Vec3(0, 0, 1));
}

// Rotation that looks along `forward` (+Z forward, +Y up).
inline Quat LookRotation(const Vec3& forward, const Vec3& up = Vec3(0, 1, 0)) {
    Vec3 f = glm::normalize(forward);
    Vec3 r = glm::cross(up, f);
    if (glm::dot(r, r) < 1e-12f) r = glm::cross(Vec3(1, 0, 0), f);
    r = glm::normalize(r);
    Vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);
    return glm::quat_cast(m);
}

inline bool Approximately(float a, float b, float eps = 1e-5f) { return std::abs(a - b) <= eps; }

}  // namespace pe
