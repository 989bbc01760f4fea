// The scope's black-out, its overlay and the crosshair fade, driven by the hub's zoom events.
#include <gtest/gtest.h>

#include "game/weapons/vn_scope.h"
#include "tests/game/hud/hud_fixture.h"

namespace {

using hud_test::ChooseWeapon;
using hud_test::ZoomIn;
using hud_test::ZoomOut;

// The group pointers stand before world because members are initialised in declaration order and
// World's constructor already runs the lambda that fills them. Declared after it, their nullptr
// initialisers would wipe what the lambda stored.
struct ScopeRig {
    VnScope* scope = nullptr;
    pe::CanvasGroup *black = nullptr, *overlay = nullptr, *aim = nullptr;
    hud_test::World world{[this](pe::Scene& s) {
        black = &hud_test::Group(s, "Cieco", 0);
        overlay = &hud_test::Group(s, "Scope", 0);
        aim = &hud_test::Group(s, "Aim", 1);
        scope = &s.Create("Scope").AddComponent<VnScope>();
        scope->enable.enableScope = {false, true};  // weapon 1 has a scope
        scope->cieco = black;
        scope->scope = overlay;
        scope->aim = aim;
    }};
};

TEST(Scope, ZoomingInBlacksOutThenShowsTheOverlayAndOpensUp) {
    ScopeRig rig;
    ChooseWeapon(1);
    ZoomIn();
    // At the fixed 1/60 s step the fade takes a sixth of a second. The cap of 60 frames only ends
    // the loop if the black-out never completes.
    int framesToBlack = 0;
    while (rig.black->alpha < 1 && framesToBlack < 60) {
        EXPECT_EQ(rig.overlay->alpha, 0) << "the overlay waits for the black-out";
        rig.world.Step();
        ++framesToBlack;
    }
    EXPECT_EQ(framesToBlack, 10);
    // The overlay appears one frame after full black, with the black still opaque, so the player
    // does not see it pop in.
    rig.world.Step();
    EXPECT_EQ(rig.overlay->alpha, 1);
    EXPECT_EQ(rig.black->alpha, 1);

    int framesToClear = 0;
    while (rig.black->alpha > 0 && framesToClear < 60) {
        rig.world.Step();
        ++framesToClear;
    }
    // One frame ends the transition, then ten open the view.
    EXPECT_EQ(framesToClear, 11);
    EXPECT_FALSE(rig.scope->oscuramento);
    EXPECT_EQ(rig.overlay->alpha, 1);
    EXPECT_EQ(rig.aim->alpha, 0) << "no crosshair over the scope";

    ZoomOut();
    rig.world.Step();
    EXPECT_EQ(rig.black->alpha, 0);
    EXPECT_EQ(rig.overlay->alpha, 0);
    rig.world.Step(10);
    EXPECT_FLOAT_EQ(rig.aim->alpha, 1);
}

TEST(Scope, ZoomingOutDuringTheBlackOutClearsItAtOnce) {
    ScopeRig rig;
    ChooseWeapon(1);
    ZoomIn();
    rig.world.Step(5);
    // Five of the ten fade frames have run, so the zoom-out below really interrupts a black-out
    // under way.
    ASSERT_GT(rig.black->alpha, 0.3f);
    ZoomOut();
    rig.world.Step();
    EXPECT_EQ(rig.black->alpha, 0);
    EXPECT_EQ(rig.overlay->alpha, 0);
}

TEST(Scope, WithoutAScopeTheCrosshairStaysAndNothingBlacksOut) {
    ScopeRig rig;
    ChooseWeapon(0);
    ZoomIn();
    // Forty frames outlast the 10 + 1 + 11 = 22 frames of a scoped zoom, so a late black-out would
    // be caught too.
    for (int frame = 0; frame < 40; ++frame) {
        rig.world.Step();
        EXPECT_EQ(rig.black->alpha, 0);
        EXPECT_EQ(rig.overlay->alpha, 0);
    }
    EXPECT_FLOAT_EQ(rig.aim->alpha, 1);
    ZoomOut();
    rig.world.Step(10);
    EXPECT_FLOAT_EQ(rig.aim->alpha, 1);
}

TEST(Scope, ANewWeaponStartsUnzoomed) {
    ScopeRig rig;
    ChooseWeapon(1);
    ZoomIn();
    // Thirty frames let the whole 22-frame zoom finish, so the weapon changes under a settled
    // scope.
    rig.world.Step(30);
    ASSERT_EQ(rig.overlay->alpha, 1);
    ChooseWeapon(0);
    rig.world.Step();
    EXPECT_FALSE(rig.scope->zooming);
    EXPECT_EQ(rig.scope->weaponIndex, 0);
    EXPECT_EQ(rig.overlay->alpha, 0) << "the open-sight weapon shows no scope left over";
    EXPECT_EQ(rig.black->alpha, 0);
    // Back to the scoped weapon: the overlay stays off until the next zoom.
    ChooseWeapon(1);
    rig.world.Step(5);
    EXPECT_EQ(rig.overlay->alpha, 0);
    EXPECT_EQ(rig.black->alpha, 0);
}

}  // namespace
