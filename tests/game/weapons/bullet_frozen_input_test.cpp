// While the bullet flight holds the hub in action, the touch controls move nobody; the shot button still
// reaches the weapon, which fires only from idle.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "game/weapons/fps_input_mobile_controller.h"
#include "tests/game/weapons/weapon_fixture.h"

namespace {

using weapon_test::PlaceZone;
using weapon_test::Rig;
using HubState = VnWeaponEventAggregator::State;

TEST(BulletFrozenInput, SticksDoNothingDuringTheFlightAndComeBackAfter) {
    Rig rig(
        0,
        [](pe::Scene& s) {
            PlaceZone(s, 100);
            s.Find("Player")->AddComponent<FPSInputMobileController>();
        },
        /*slowMotion=*/true);
    pe::FirstPersonController& fps = *rig.controller();
    // One frame with the stick held fully forward; the axis is written again before each step.
    auto push = [&] {
        rig.h().input().SetVirtualAxis("Vertical", 1);
        rig.h().Step();
    };
    push();
    push();
    ASSERT_FLOAT_EQ(fps.direction().z, 1) << "walking before the shot";

    const int magazine = rig.weapon().ammo.ammo;
    FPSInputMobileController::OnShot();
    ASSERT_TRUE(rig.h().StepUntil([&] { return VnWeaponEventAggregator::state == HubState::action; }, 10));
    int frozenFrames = 0;
    // The frame cap ends the loop if the hub never leaves action. The step that ends the flight is
    // still checked for a direction of 0, because the state is read before the push.
    while (VnWeaponEventAggregator::state == HubState::action && frozenFrames < 20000) {
        push();
        ++frozenFrames;
        EXPECT_FLOAT_EQ(fps.direction().z, 0) << "frame " << frozenFrames;
        // Shots are requested just while the gun is busy: an idle gun would take one and fire, and
        // the magazine would no longer be down by exactly one.
        if (rig.state() != Weapon::GunState::idle) FPSInputMobileController::OnShot();
        // Stops at the first failure, which could otherwise be reported for thousands of frames.
        if (HasFailure()) break;
    }
    EXPECT_GT(frozenFrames, 30);
    EXPECT_EQ(rig.weapon().ammo.ammo, magazine - 1) << "shots outside idle fire nothing";
    push();
    push();
    EXPECT_FLOAT_EQ(fps.direction().z, 1) << "walking again once the flight is over";
}

}  // namespace
