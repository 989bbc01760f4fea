#include "game/animals/hud_enemy.h"

#include <algorithm>
#include <cmath>

float VnHudEnemy::SignedAngleBetween(const pe::Vec3& a, const pe::Vec3& b, const pe::Vec3& n) {
    const float la = glm::length(a), lb = glm::length(b);
    if (la < 1e-12f || lb < 1e-12f) return 0;
    const float cosine = std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f);
    const float angle = std::acos(cosine) * pe::kRadToDeg;
    // A turn in the plane itself counts as positive.
    return glm::dot(n, glm::cross(a, b)) < 0 ? -angle : angle;
}

float VnHudEnemy::To180Angle(float angle) {
    while (angle < -180) angle += 360;
    while (angle >= 180) angle -= 360;
    return angle;
}

float VnHudEnemy::CalculateAngle(const pe::Vec3& from, const pe::Vec3& to) {
    const pe::Vec3 d = to - from;
    if (glm::dot(d, d) < 1e-12f) return 0;
    const glm::mat3 m = glm::mat3_cast(glm::rotation(pe::Vec3(0, 1, 0), glm::normalize(d)));
    // Euler angles apply Z, then X, then Y, so row 1 of the matrix holds cos(x)·(sin z, cos z).
    float z = std::atan2(m[0][1], m[1][1]) * pe::kRadToDeg;
    if (z < 0) z += 360;  // Euler angles read 0..360
    return z;
}

float VnHudEnemy::AngleSigned(const pe::Vec3& a, const pe::Vec3& b, const pe::Vec3& n) {
    return std::atan2(glm::dot(n, glm::cross(a, b)), glm::dot(a, b)) * 57.29578f;
}
