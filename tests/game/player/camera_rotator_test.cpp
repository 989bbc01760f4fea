// The camera nod and the press effect of the interface buttons.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/weapons/button_event_control.h"
#include "game/weapons/camera_rotator.h"
#include "tests/support/harness.h"

namespace {

// Folds an angle above 180 degrees to its negative equal, so 358 becomes -2 and a small roll to
// either side can be compared with zero. Exactly 180 stays positive, and an angle already at or
// below 180 passes through unchanged.
float Signed(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

TEST(CameraRotator, NodsBackForwardHomeAndStops) {
    support::Harness h({.installContent = false});
    CameraRotator* nod = nullptr;
    h.Build("nod", [&](pe::Scene& s) {
        pe::Object& camera = s.Create("Camera");
        camera.SetRotation(pe::EulerDegrees(10, 30, 0));  // looking somewhere, upright
        nod = &camera.AddComponent<CameraRotator>();
        nod->Speed = 20;
        nod->Angle = 2;
    });
    h.Step(10);
    EXPECT_FALSE(nod->enable);
    EXPECT_NEAR(Signed(nod->RollDegrees()), 0, 1e-3f) << "nothing until started";

    nod->Rotate();
    float least = 0, most = 0;
    std::vector<int> modes;
    // Ends as soon as the component clears enable. The 120 frames are a cap, so a nod that never
    // finishes fails the check below instead of hanging the test.
    for (int i = 0; i < 120 && nod->enable; ++i) {
        h.Step();
        least = std::min(least, Signed(nod->RollDegrees()));
        most = std::max(most, Signed(nod->RollDegrees()));
        // A mode is added only when it differs from the last one, so the list holds the order of
        // the phases, not one entry per frame.
        if (modes.empty() || modes.back() != nod->mode) modes.push_back(nod->mode);
    }
    // At Speed 20 and 60 frames a second, one frame turns about 0.333 degrees; with the 5 percent
    // margin, the checks accept about 0.35 degrees either way.
    const float step = 20.0f / 60;
    EXPECT_FALSE(nod->enable) << "the nod ends";
    EXPECT_EQ(modes, (std::vector<int>{1, 2, 3, 4}));
    // Each turn may overshoot its mark by up to one frame's step.
    EXPECT_NEAR(least, -2, step * 1.05f);
    EXPECT_NEAR(most, 2, step * 1.05f);
    EXPECT_NEAR(Signed(nod->RollDegrees()), 0, step * 1.05f) << "home again";
    EXPECT_NEAR(nod->object().eulerAngles().x, 10, 1e-2f) << "the look itself is kept";
}

TEST(ButtonEventControl, PressShrinksAndReleaseRestoresTheBuiltScale) {
    support::Harness h({.installContent = false});
    ButtonEventControl* effect = nullptr;
    h.Build("button", [&](pe::Scene& s) {
        pe::Object& button = s.Create("Button");
        // Built at 2 rather than 1, so a release that put back a fixed scale of 1 would fail.
        button.SetLocalScale({2, 2, 1});
        effect = &button.AddComponent<ButtonEventControl>();
        effect->pressedScale = {1.8f, 1.8f, 1};
    });
    h.Step();
    effect->OnPress();
    EXPECT_EQ(effect->object().localScale(), pe::Vec3(1.8f, 1.8f, 1));
    effect->OnRelease();
    EXPECT_EQ(effect->object().localScale(), pe::Vec3(2, 2, 1));
    EXPECT_TRUE(effect->object().CallOperation("OnPress") == 1) << "animation events and scripts reach it";
}

}  // namespace
