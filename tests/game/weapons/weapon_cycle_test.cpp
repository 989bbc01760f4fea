// The firearm's four-state cycle through its real templates: shot, bolt, idle, and the reloads.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/game/weapons/weapon_fixture.h"

namespace {

using weapon_test::Rig;
using State = Weapon::GunState;

// The weapon's position in the template list, which is how Rig picks a gun. An unknown name gives
// the size of the list, one past the last valid index.
int GunNumber(const std::string& name) {
    const auto& names = content::WeaponTemplateNames();
    return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
}

// Shoots once from idle and returns the states the weapon went through until it was idle again.
std::vector<State> ShootAndRecord(Rig& rig) {
    std::vector<State> seen{rig.state()};
    rig.holder().Shoot();
    // States are recorded only when they change. The size check keeps the loop from ending in the
    // idle it starts in, before the shot has begun, and the 2000-frame limit lets a stuck weapon
    // fail the comparison instead of hanging the test.
    for (int i = 0; i < 2000; ++i) {
        if (seen.back() != rig.state()) seen.push_back(rig.state());
        if (rig.state() == State::idle && seen.size() > 1) break;
        rig.h().Step();
    }
    return seen;
}

TEST(WeaponCycle, ShotThenBoltOrStraightBackToIdle) {
    struct Case {
        std::string gun;
        std::vector<State> cycle;
    };
    for (const Case& c : {Case{"Rifle", {State::idle, State::shot, State::bolt, State::idle}},
                          Case{"PumpShotgun", {State::idle, State::shot, State::bolt, State::idle}},
                          Case{"Carbine", {State::idle, State::shot, State::idle}},
                          Case{"Shotgun", {State::idle, State::shot, State::idle}}}) {
        Rig rig(GunNumber(c.gun));
        // In these fields `ammo` is what the magazine holds now, `ammoPack` its capacity and
        // `ClipSize` the reserve outside it, despite the name.
        const int magazine = rig.weapon().ammo.ammoPack;
        const int reserve = rig.weapon().ammo.ClipSize;
        ASSERT_EQ(rig.weapon().ammo.ammo, magazine) << c.gun;
        EXPECT_EQ(ShootAndRecord(rig), c.cycle) << c.gun;
        EXPECT_EQ(rig.weapon().ammo.ammo, magazine - 1) << c.gun;
        EXPECT_EQ(rig.weapon().ammo.ClipSize, reserve) << c.gun;
    }
}

TEST(WeaponCycle, TheBoltThrowsOutACaseThatIsClearedAwayLater) {
    Rig rig(GunNumber("Rifle"));
    rig.holder().Shoot();
    ASSERT_TRUE(rig.h().StepUntil([&] { return rig.world().Find("Case") != nullptr; }, 120));
    pe::Object& shell = *rig.world().Find("Case");
    EXPECT_NE(shell.GetComponent<pe::Rigidbody>(), nullptr);
    // The case is destroyed within these six seconds, so `shell` must not be used afterwards; the
    // check looks it up by name again.
    rig.h().StepSeconds(6);
    EXPECT_EQ(rig.world().Find("Case"), nullptr);
}

TEST(WeaponCycle, ShotsOutsideIdleAreIgnored) {
    Rig rig(GunNumber("Rifle"));
    rig.holder().Shoot();
    rig.h().Step(3);
    ASSERT_EQ(rig.state(), State::shot);
    // One request per frame for 30 frames. If any were accepted or queued, more than one cartridge
    // would be missing once the weapon is idle again.
    for (int i = 0; i < 30; ++i) {
        rig.holder().Shoot();
        rig.h().Step();
    }
    ASSERT_TRUE(rig.StepUntilIdle());
    EXPECT_EQ(rig.weapon().ammo.ammo, rig.weapon().ammo.ammoPack - 1) << "only the first shot fired";
}

TEST(WeaponCycle, EmptyMagazineReloadsCartridgeByCartridge) {
    Rig rig(GunNumber("Rifle"));
    WeaponController& w = rig.weapon();
    ASSERT_TRUE(w.chargeNumberCartridges);
    const int magazine = w.ammo.ammoPack;
    const int reserve = w.ammo.ClipSize;
    // Fires all but one cartridge, waiting for idle each time because a request in any other state
    // is ignored.
    for (int shot = 0; shot < magazine - 1; ++shot) {
        rig.holder().Shoot();
        rig.h().Step();
        ASSERT_TRUE(rig.StepUntilIdle()) << "shot " << shot;
    }
    // The last cartridge: the shot goes straight into a reload, without the bolt.
    rig.holder().Shoot();
    // Stops at the first state that is neither shot nor idle, so a bolt slipped in before the
    // reload would be caught by the next check.
    ASSERT_TRUE(rig.h().StepUntil([&] { return rig.state() != State::shot && rig.state() != State::idle; }));
    EXPECT_EQ(rig.state(), State::reload);
    // The cartridges move as the reload begins, not as the animation plays: the magazine is
    // already full, the reserve already reduced, and `numberAmmo` holds how many loops are still
    // to be shown.
    EXPECT_EQ(w.ammo.ammo, magazine);
    EXPECT_EQ(w.ammo.ClipSize, reserve - magazine);
    EXPECT_EQ(w.numberAmmo, magazine);

    // One loop of "reload_one" per cartridge, then the action closes.
    std::vector<int> loops;
    std::vector<std::string> states;
    while (rig.state() == State::reload && states.size() < 100) {
        rig.h().Step();
        // Only changes are kept. For a magazine of five the counter runs 0 to 5, one step per
        // cartridge, and falls back to 0 when the reload ends.
        if (loops.empty() || loops.back() != w.iteratorAmmo) loops.push_back(w.iteratorAmmo);
        const std::string name = w.animator->GetCurrentStateInfo().name;
        if (states.empty() || states.back() != name) states.push_back(name);
    }
    EXPECT_EQ(rig.state(), State::idle);
    EXPECT_EQ(states, (std::vector<std::string>{"reload", "reload_one", "reload_bolt"}));
    EXPECT_EQ(loops, (std::vector<int>{0, 1, 2, 3, 4, 5, 0}));
    EXPECT_FALSE(w.startreload || w.endreload);
    EXPECT_EQ(w.numberAmmo, 0);
}

TEST(WeaponCycle, MagazineChangeIsOneReload) {
    Rig rig(GunNumber("Carbine"));
    WeaponController& w = rig.weapon();
    ASSERT_FALSE(w.chargeNumberCartridges);
    rig.holder().Shoot();
    ASSERT_TRUE(rig.StepUntilIdle());
    rig.holder().Reload();
    // No frame has passed since the request, so both the state and the cartridges change within
    // the call.
    EXPECT_EQ(rig.state(), State::reload);
    EXPECT_EQ(w.ammo.ammo, w.ammo.ammoPack);
    const double started = rig.now();
    ASSERT_TRUE(rig.StepUntilIdle());
    // The whole reload has to last as long as the animator's state 3, give or take 0.05 s.
    EXPECT_NEAR(rig.now() - started, w.animator->controller()->states()[3].lengthSeconds, 0.05);
}

// Magazine, capacity and reserve before a reload; after it, and the cartridges loaded one by one.
TEST(WeaponCycle, ReloadMovesCartridgesFromTheReserve) {
    struct Case {
        int magazine, capacity, reserve;
        int magazineAfter, reserveAfter, loops;
    };
    // One loop per cartridge moved, whether the reserve fills the magazine or not.
    for (const Case& c : {Case{0, 5, 3, 3, 0, 3}, Case{0, 5, 12, 5, 7, 5}, Case{2, 5, 3, 5, 0, 3},
                          Case{2, 5, 5, 5, 2, 3}, Case{4, 5, 1, 5, 0, 1}, Case{3, 5, 1, 4, 0, 1}}) {
        Rig rig(GunNumber("Rifle"));
        WeaponController& w = rig.weapon();
        w.ammo.ammo = c.magazine;
        w.ammo.ammoPack = c.capacity;
        w.ammo.ClipSize = c.reserve;
        w.OnReload();
        EXPECT_EQ(rig.state(), State::reload);
        EXPECT_EQ(w.ammo.ammo, c.magazineAfter) << c.magazine << "/" << c.capacity << " +" << c.reserve;
        EXPECT_EQ(w.ammo.ClipSize, c.reserveAfter) << c.magazine << "/" << c.capacity << " +" << c.reserve;
        EXPECT_EQ(w.numberAmmo, c.loops) << c.magazine << "/" << c.capacity << " +" << c.reserve;
        EXPECT_TRUE(rig.StepUntilIdle());
    }
}

TEST(WeaponCycle, ReloadIsRefusedWithAFullMagazineOrNoReserve) {
    Rig rig(GunNumber("Rifle"));
    WeaponController& w = rig.weapon();
    rig.holder().Reload();
    EXPECT_EQ(rig.state(), State::idle) << "full magazine";
    // Now there is room for cartridges but none to load, so the refusal can only come from the
    // reserve.
    w.ammo.ammo = 1;
    w.ammo.ClipSize = 0;
    rig.holder().Reload();
    EXPECT_EQ(rig.state(), State::idle) << "empty reserve";
}

TEST(WeaponCycle, EmptyWithoutReserveStaysInShotUntilTheReserveReturns) {
    Rig rig(GunNumber("Carbine"));
    WeaponController& w = rig.weapon();
    w.ammo.ammo = 1;
    w.ammo.ClipSize = 0;
    rig.holder().Shoot();
    // Three seconds leave ample time for a normal return to idle. With nothing to load, the weapon
    // waits in shot instead.
    rig.h().StepSeconds(3);
    EXPECT_EQ(rig.state(), State::shot);
    EXPECT_EQ(w.ammo.ammo, 0);
    // The refill sets the reserve to `returnAmmo`, and the next frame starts the reload without a
    // request. One magazine is taken from it at once, hence the difference expected below.
    w.RetutnAmmo();
    rig.h().Step();
    EXPECT_EQ(rig.state(), State::reload);
    EXPECT_EQ(w.ammo.ammo, w.ammo.ammoPack);
    EXPECT_EQ(w.ammo.ClipSize, w.ammo.returnAmmo - w.ammo.ammoPack);
}

TEST(WeaponCycle, WeaponCreatedEmptyStartsInAReload) {
    Rig rig(GunNumber("Carbine"));
    // A fresh copy of the template with an empty magazine, as a designer might place one.
    pe::Object& copy = rig.world().activeScene().Instantiate(*content::MakeWeaponTemplate("Carbine"));
    auto& w = *copy.GetComponent<WeaponController>();
    // Emptied before the copy's first frame, so its very first step has to notice and begin the
    // reload.
    w.ammo.ammo = 0;
    rig.h().Step();
    EXPECT_EQ(w.State(), State::reload);
    EXPECT_EQ(w.ammo.ammo, w.ammo.ammoPack);
}

TEST(WeaponCycle, ZoomOnlyFromIdleAndBoltOrReloadEndIt) {
    Rig rig(GunNumber("Rifle"));
    WeaponController& w = rig.weapon();
    rig.holder().Zoom();
    EXPECT_TRUE(w.Zooming);
    rig.holder().Shoot();
    // The zoom is still on when the shot is asked for, so it is the way into the bolt that has to
    // clear it.
    ASSERT_TRUE(rig.h().StepUntil([&] { return rig.state() == State::bolt; }));
    EXPECT_FALSE(w.Zooming) << "the bolt ends the zoom";
    ASSERT_TRUE(rig.StepUntilIdle());

    // One cartridge was fired above, so there is room in the magazine and the reload is accepted.
    rig.holder().Reload();
    ASSERT_EQ(rig.state(), State::reload);
    rig.holder().Zoom();
    EXPECT_FALSE(w.Zooming) << "zoom asked during a reload";
}

}  // namespace
