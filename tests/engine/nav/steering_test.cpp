/*
 * Checks that turning a rotation towards a direction takes the shorter way round, stops at the
 * target or at the allowed angle, and is refused for a direction of almost no length.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/nav/nav_steering.h"

using pe::Vec3;

namespace {

// Yaw 0 faces +z and 90 faces +x.
float YawDegrees(const pe::Quat& q) {
    const Vec3 f = q * Vec3(0, 0, 1);
    return std::atan2(f.x, f.z) * pe::kRadToDeg;
}

TEST(NavSteering, TurnsTheShortWayAndNoFurtherThanAllowed) {
    struct Case {
        float fromYaw, towardsYaw, maxTurn, expectedYaw;
    };
    for (Case c : {Case{0, 90, 30, 30}, Case{0, -90, 30, -30}, Case{0, 20, 30, 20},
                   Case{170, -170, 30, -170},  // across +-180: 20 degrees the short way, not 340
                   Case{-170, 170, 5, -175}}) {
        const pe::Quat from = glm::angleAxis(c.fromYaw * pe::kDegToRad, Vec3(0, 1, 0));
        const float t = c.towardsYaw * pe::kDegToRad;
        pe::Quat out;
        ASSERT_TRUE(pe::nav::TurnTowards(from, Vec3(std::sin(t), 0, std::cos(t)) * 3.0f,
                                         c.maxTurn * pe::kDegToRad, out));
        // The remainder makes a whole turn count as no difference: 190 against -170 is 360, which
        // gives 0.
        EXPECT_NEAR(std::remainder(YawDegrees(out) - c.expectedYaw, 360.0f), 0, 0.01f)
            << c.fromYaw << " towards " << c.towardsYaw;
    }
    pe::Quat out;
    EXPECT_FALSE(pe::nav::TurnTowards(pe::kIdentityRotation, Vec3(0.01f, 0, 0), 1, out)) << "standing still";
}

}  // namespace
