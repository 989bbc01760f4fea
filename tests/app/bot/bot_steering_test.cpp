// The bot's turning and path arithmetic, with views turned the way the first-person kit turns them, so the
// signs are the view's own: positive yaw turns right, positive pitch looks up.
#include "app/bot/bot_steering.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using pe::Vec3;

TEST(BotSteering, TheTurnErrorIsSignedAsTheViewTurns) {
    struct Case {
        float viewYaw, viewPitch;  // degrees
        Vec3 towards;
        float yaw, pitch;  // expected error, degrees
    };
    for (Case c : {Case{0, 0, Vec3(0, 0, 1), 0, 0}, Case{30, 0, Vec3(0, 0, 1), -30, 0},
                   Case{0, 0, Vec3(1, 0, 1), 45, 0}, Case{0, 0, Vec3(0, 1, 1), 0, 45},
                   Case{0, 20, Vec3(0, 0, 5), 0, -20}, Case{-90, -10, Vec3(3, 0, 0), 180, 10}}) {
        const pe::Quat view = glm::angleAxis(c.viewYaw * pe::kDegToRad, Vec3(0, 1, 0)) *
                              glm::angleAxis(-c.viewPitch * pe::kDegToRad, Vec3(1, 0, 0));
        const bot::TurnError e = bot::TurnTowards(view * Vec3(0, 0, 1), view * Vec3(1, 0, 0), c.towards);
        // Straight behind is as far left as right.
        const float yaw = std::abs(c.yaw) == 180 ? std::abs(e.yawDegrees) : e.yawDegrees;
        EXPECT_NEAR(yaw, c.yaw, 0.05f) << "view yaw " << c.viewYaw << " pitch " << c.viewPitch;
        EXPECT_NEAR(e.pitchDegrees, c.pitch, 0.05f) << "view yaw " << c.viewYaw << " pitch " << c.viewPitch;
    }
}

TEST(BotSteering, MouseMotionTakesAShareOfTheErrorWithinTheLargestStep) {
    // 20 degrees right at 0.1 degrees a pixel: half of it is 10, more than the 6 allowed, so 60 pixels.
    const pe::Vec2 m = bot::MouseMotionFor({20, -4}, pe::Vec2(0.1f, 0.2f), 0.5f, 6);
    EXPECT_NEAR(m.x, 60, 1e-3f);
    EXPECT_NEAR(m.y, -10, 1e-3f);
    // A view that does not turn (no sensitivity) is given no motion rather than an endless one.
    const pe::Vec2 none = bot::MouseMotionFor({20, 20}, pe::Vec2(0), 0.5f, 6);
    EXPECT_EQ(none, pe::Vec2(0));
}

TEST(BotSteering, TheNextCornerIsTheFirstNotYetReachedOnTheGround) {
    const std::vector<Vec3> path = {Vec3(0, 0, 0), Vec3(5, 0, 0), Vec3(5, 0, 5)};
    struct Case {
        Vec3 at;
        int corner;
    };
    // Height does not count: the eye is well above the mesh.
    // A corner passed (or missed) stays behind; the far end is the last corner.
    for (Case c : {Case{Vec3(0, 0, 0), 1}, Case{Vec3(4.5f, 10, 0.2f), 2}, Case{Vec3(5, 0, 4.8f), 2},
                   Case{Vec3(6, 0, 2), 2}, Case{Vec3(9, 0, 9), 2}, Case{Vec3(-3, 0, 0), 1}}) {
        const Vec3* next = bot::NextCorner(path, c.at, 1);
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next, &path[static_cast<std::size_t>(c.corner)]) << c.at.x << " " << c.at.z;
    }
    EXPECT_EQ(bot::NextCorner({}, Vec3(0), 1), nullptr);
}

}  // namespace
