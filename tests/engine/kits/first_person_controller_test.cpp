/*
 * Walks, turns and shakes a first-person player in a headless physics world and checks where the
 * body and its view end up. The player fixture builds the floor, body and eye in one go and lets
 * the body settle before a test starts. Walking input is given again before each step, while look
 * input is a single amount that the next step uses up. The look turns the body about the vertical
 * and tilts only the eye; recoil and sway are added to the view on top and must not alter the look
 * itself.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/camera.h"
#include "engine/kits/first_person_controller.h"
#include "tests/engine/kits/kits_fixture.h"

using namespace kittest;
using pe::Vec3;

namespace {

// A player on a flat floor: the body and controller on the root, the view camera 1.6 m up.
struct Player : KitWorld {
    // Filled in while the scene is built in the constructor.
    pe::Object* body = nullptr;
    pe::Object* eye = nullptr;
    pe::CharacterMotor* motor = nullptr;
    pe::FirstPersonController* fps = nullptr;

    explicit Player(const std::function<void(pe::Scene&)>& extra = nullptr) {
        Build([&](pe::Scene& s) {
            AddFloor(s);
            // Starts slightly above the floor so the body does not overlap it, and then drops onto
            // it during the settling steps.
            body = &Place(s, "player", {0, 0.05f, 0});
            motor = &body->AddComponent<pe::CharacterMotor>();
            eye = &s.Create("eye", body);
            eye->SetLocalPosition({0, 1.6f, 0});
            eye->AddComponent<pe::Camera>();
            fps = &body->AddComponent<pe::FirstPersonController>();
            // Runs in the same build, so added obstacles are already there when the body settles.
            if (extra) extra(s);
        });
        Step(2);  // settle on the floor
    }
    // Holds the walking input for `seconds`, as an input controller does every frame.
    void Walk(const Vec3& input, float seconds) {
        // Adding 0.5 rounds to the nearest frame. 0.25 s is 15 frames, and plain truncation could
        // give 14 if the division came out slightly low.
        for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5f); ++i) {
            fps->Move(input);
            Step();
        }
    }
};

TEST(FirstPersonController, WalksRunsWithBoostAndStopsAtOnceWhenTheInputGoes) {
    struct Case {
        float boost;
        float metresPerSecond;
    };
    // The boost multiplies the walking speed of 3 m/s: 3 * 1.6 = 4.8.
    for (Case c : {Case{1, 3}, Case{1.6f, 4.8f}}) {
        Player p;
        // Nothing in the fixture assigns these two; the controller finds the motor on its own
        // object and the camera on the child.
        ASSERT_EQ(p.fps->motor.Get(), p.motor) << "finds its body";
        ASSERT_EQ(p.fps->view.Get(), p.eye) << "finds its view";
        p.fps->Boost(c.boost);
        p.Walk({0, 0, 1}, 0.5f);  // up to speed
        // Measured only after the run-up, so the distance reflects steady speed: 6 m in two
        // seconds, or 9.6 m with the boost.
        const float z0 = p.body->position().z;
        p.Walk({0, 0, 1}, 2);
        EXPECT_NEAR(p.body->position().z - z0, 2 * c.metresPerSecond, 0.15f) << "boost " << c.boost;
        EXPECT_NEAR(glm::length(p.fps->velocity()), c.metresPerSecond, 0.1f) << "boost " << c.boost;
        EXPECT_EQ(p.fps->direction(), Vec3(0, 0, 1));
        p.Walk({0, 0, 0}, 0.25f);
        EXPECT_NEAR(glm::length(p.fps->velocity()), 0, 0.01f) << "boost " << c.boost << ": stops";
    }
}

TEST(FirstPersonController, IsStoppedByAWall) {
    Player p([](pe::Scene& s) { AddBox(Place(s, "wall", {0, 1.5f, 4}), {20, 3, 0.5f}); });
    p.Walk({0, 0, 1}, 3);
    // The wall is 0.5 m thick around z = 4, so its near face is at 3.75, and the body's centre
    // stops one radius before it. Three seconds of free walking would cover about 9 m.
    EXPECT_NEAR(p.body->position().z, 4 - 0.25f - p.motor->radius(), 0.05f);
    EXPECT_NEAR(p.body->position().y, 0, 0.05f);
}

TEST(FirstPersonController, LookTurnsBodyAndViewWithSensitivityAndIsUsedUp) {
    Player p;
    p.fps->sensitivityX = 2;
    p.fps->sensitivityY = 0.5f;
    p.fps->sensitivityMultiplierY = 2;
    // A full look-stick deflection reaches the controller as 0.1 a frame.
    p.fps->mouseDirection = {0.1f, 0.1f};
    p.Step();
    // The frame's input is multiplied by the sensitivity, the axis multiplier and the degrees per
    // unit. Yaw gets 0.1 * 2 = 0.2 units, pitch 0.1 * 0.5 * 2 = 0.1.
    const float yawStep = 0.1f * 2 * p.fps->degreesPerLookUnit;
    const float pitchStep = 0.1f * 0.5f * 2 * p.fps->degreesPerLookUnit;
    EXPECT_NEAR(p.fps->yawDegrees(), yawStep, 1e-3f);
    EXPECT_NEAR(p.fps->pitchDegrees(), pitchStep, 1e-3f);
    EXPECT_NEAR(p.fps->rotationDif().y, yawStep, 1e-4f);
    EXPECT_NEAR(p.fps->rotationDif().x, -pitchStep, 1e-4f) << "Euler x grows downwards";
    EXPECT_GT(p.eye->forward().y, 0) << "the view looks up";
    EXPECT_NEAR(p.body->forward().y, 0, 1e-5f) << "the body only turns about the vertical";

    p.Step();
    EXPECT_NEAR(p.fps->yawDegrees(), yawStep, 1e-3f) << "no new input, no turn";
    EXPECT_EQ(p.fps->rotationDif(), Vec3(0));

    // Turned right by 90 degrees, forward walks along +x.
    p.fps->SetPitchDegrees(0);
    // The turn formula solved for the input: the controller multiplies this by the same 2 *
    // degreesPerLookUnit, which adds 90 - yawStep to the yaw already there.
    p.fps->mouseDirection = {(90 - yawStep) / (2 * p.fps->degreesPerLookUnit), 0};
    p.Step();
    EXPECT_NEAR(p.fps->yawDegrees(), 90, 1e-2f);
    p.Walk({0, 0, 1}, 1);
    // One second at 3 m/s from a standstill; the loose bound leaves room for the run-up.
    EXPECT_GT(p.body->position().x, 2);
    EXPECT_NEAR(p.body->position().z, 0, 0.05f);

    // Pitch stops at its limits.
    p.fps->mouseDirection = {0, 100};
    p.Step();
    EXPECT_FLOAT_EQ(p.fps->pitchDegrees(), p.fps->maximumPitchDegrees);
}

TEST(FirstPersonController, RecoilAndSwayNoiseMoveTheViewButNotTheLook) {
    Player p;
    p.fps->Stun(3);
    p.Step();
    // The step that first shows the kick has already taken one frame of recovery off it.
    EXPECT_NEAR(p.fps->viewOffsetDegrees().x, -(3 - p.fps->kickRecoveryDegreesPerSecond * kStep), 1e-3f)
        << "the kick lifts the view";
    EXPECT_GT(p.eye->forward().y, 0.03f);
    p.Seconds(0.5f);
    EXPECT_NEAR(p.fps->viewOffsetDegrees().x, 0, 1e-4f) << "and recovers";
    EXPECT_NEAR(p.eye->forward().y, 0, 1e-4f);

    // Noise wanders the view only while switched on, more so out of breath, and never turns the body.
    auto wander = [&](bool noise, float breath) {
        p.fps->noise = noise;
        p.fps->noiseX = 0.5f;
        p.fps->noiseY = 0.4f;
        // Setting the value and its target together leaves no gradual change between them to blur
        // the measurement.
        p.fps->breathHolderVal = p.fps->breathHolderValtarget = breath;
        p.Seconds(1);  // fade in or out
        float most = 0;
        // Four seconds of frames; the largest sideways offset stands for the strength of the sway.
        for (int i = 0; i < 240; ++i) {
            p.Step();
            most = std::max(most, std::abs(p.fps->viewOffsetDegrees().y));
        }
        return most;
    };
    const float steady = wander(true, 1);
    EXPECT_GT(steady, 0.15f);
    // With full breath the sway stays within noiseX, which is 0.5 degrees here.
    EXPECT_LE(steady, 0.5f + 1e-4f);
    EXPECT_GT(wander(true, 0), 1.5f * steady) << "running makes the aim wander more";
    EXPECT_NEAR(wander(false, 1), 0, 1e-6f);
    EXPECT_NEAR(p.fps->yawDegrees(), 0, 1e-4f);
}

TEST(FirstPersonController, SwitchedOffItLeavesNoWalkBehind) {
    Player p;
    p.Walk({1, 0, 1}, 0.5f);
    // Only the target changes at once, which is why the target is what gets checked.
    p.fps->Holdbreath(0);
    EXPECT_FLOAT_EQ(p.fps->breathHolderValtarget, 0);
    p.fps->SetEnabled(false);
    p.Seconds(0.3f);
    EXPECT_NEAR(glm::length(p.fps->velocity()), 0, 0.01f);
    // The motor keeps its own copy of the input, so switching off has to clear it, or the body
    // would go on walking with nobody steering.
    EXPECT_EQ(p.motor->input(), Vec3(0));
}

}  // namespace
