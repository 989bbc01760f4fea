// The firearm and the player's first-person controller: sway, look sensitivity, breath, run and recoil.
#include <gtest/gtest.h>

#include "tests/game/weapons/weapon_fixture.h"

namespace {

using weapon_test::Rig;

constexpr int kRifle = 0;

TEST(WeaponMotor, SwayRaisesTheWeaponIntoViewOnlyWithAController) {
    for (bool withController : {true, false}) {
        Rig rig(kRifle, {}, false, 1, withController);
        WeaponController& w = rig.weapon();
        // Without the component on the player the weapon's reference to the controller stays
        // empty; the rest of the test relies on that difference.
        ASSERT_EQ(static_cast<bool>(w.FPSmotor), withController);
        struct Listener {
            std::vector<bool> got;
            void On(bool v) { got.push_back(v); }
        } listener;
        VnWeaponEventAggregator::weaponZoomEvent.Add(&listener, &Listener::On);
        rig.h().StepSeconds(3);
        // The weapon waits one unit below its rest position. Sway brings it up to within 0.01 of
        // that position in three seconds; without sway it has not moved.
        const pe::Vec3 below = w.positionTemp - pe::Vec3(0, 1, 0);
        if (withController)
            EXPECT_LT(glm::length(w.object().localPosition() - w.positionTemp), 0.01f);
        else
            EXPECT_LT(glm::length(w.object().localPosition() - below), 1e-5f)
                << "no sway without a controller";
        // Zoom still reaches the hub either way.
        rig.holder().Zoom();
        rig.h().Step(3);
        VnWeaponEventAggregator::weaponZoomEvent.Remove(&listener, &Listener::On);
        // The value is the flag before the change, so zooming in is announced as false.
        EXPECT_EQ(listener.got, std::vector<bool>{false}) << "controller " << withController;
    }
}

TEST(WeaponMotor, ZoomSetsTheLookMultipliersAndTheSwayNoise) {
    Rig rig(kRifle);
    pe::FirstPersonController& fps = *rig.controller();
    rig.h().Step();
    EXPECT_FLOAT_EQ(fps.sensitivityMultiplierX, 2);
    EXPECT_FLOAT_EQ(fps.sensitivityMultiplierY, 2);
    EXPECT_FALSE(fps.noise);
    rig.holder().Zoom();
    rig.h().Step();
    EXPECT_FLOAT_EQ(fps.sensitivityMultiplierX, 0.25f);
    EXPECT_FLOAT_EQ(fps.sensitivityMultiplierY, 0.25f);
    EXPECT_TRUE(fps.noise);
    EXPECT_FLOAT_EQ(fps.noiseX, rig.weapon().noiseX);
    EXPECT_FLOAT_EQ(fps.noiseY, rig.weapon().noiseY);
    // Zoom is a toggle: this second call leaves the zoom, and the multipliers go from 0.25 back to
    // 2.
    rig.holder().Zoom();
    rig.h().Step();
    EXPECT_FLOAT_EQ(fps.sensitivityMultiplierX, 2);
    EXPECT_FALSE(fps.noise);
}

TEST(WeaponMotor, RunAndWalkSetPaceAndBreath) {
    Rig rig(kRifle);
    pe::FirstPersonController& fps = *rig.controller();
    rig.holder().Run();
    // Read with no step in between: the holder's call must reach the controller at once.
    EXPECT_FLOAT_EQ(fps.motor->speedMultiplier, 1.6f);
    EXPECT_FLOAT_EQ(fps.breathHolderValtarget, 0);
    rig.holder().Walk();
    EXPECT_FLOAT_EQ(fps.motor->speedMultiplier, 1);
    EXPECT_FLOAT_EQ(fps.breathHolderValtarget, 1);
}

TEST(WeaponMotor, EachShotKicksTheView) {
    Rig rig(kRifle);
    pe::FirstPersonController& fps = *rig.controller();
    rig.h().Step();
    const float before = glm::length(fps.viewOffsetDegrees());
    rig.holder().Shoot();
    // Three frames after the request the view has to be over half a degree further off than
    // before; two seconds later less than 0.1 degree may remain.
    rig.h().Step(3);
    EXPECT_GT(glm::length(fps.viewOffsetDegrees()), before + 0.5f);
    rig.h().StepSeconds(2);
    EXPECT_LT(glm::length(fps.viewOffsetDegrees()), 0.1f) << "the view settles again";
}

}  // namespace
