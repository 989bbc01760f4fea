// With slow motion switched on, a shot that will strike a hit zone replays as the bullet flight: the hub
// goes to action, time slows, the hit lands when the bullet does, and everything comes back to normal.
#include <gtest/gtest.h>

#include <set>

#include "engine/audio/audio_source.h"
#include "tests/game/weapons/weapon_fixture.h"

namespace {

using weapon_test::PlaceBox;
using weapon_test::PlaceZone;
using weapon_test::RecordingZone;
using weapon_test::Rig;
using HubState = VnWeaponEventAggregator::State;
using Mode = Vn_Bullet::TypeAcktion;

constexpr int kRifle = 0;

// Keeps the hub's states in the order they were announced, so a repeated or missing change shows
// up in the comparison.
struct HubListener {
    std::vector<HubState> got;
    void On(HubState s) { got.push_back(s); }
};

// The bullet counts as gone in the frame the magazine count drops, which may come some frames
// after the request. Returns the game time of that frame. A timeout is recorded as a failure but
// the caller still gets a time, so the gun should be idle and loaded.
double FireAndTimeTheBullet(Rig& rig) {
    const int before = rig.weapon().ammo.ammo;
    rig.holder().Shoot();
    EXPECT_TRUE(rig.h().StepUntil([&] { return rig.weapon().ammo.ammo < before; }, 100));
    return rig.now();
}

TEST(BulletSlowMotion, ShotRunsTheFlightAndReturnsToNormal) {
    std::set<Mode> modes;
    // The seed decides which flight mode is drawn, so new rigs are built from seeds 1, 2, 3 and so
    // on until three modes have been seen, giving up after seed 39.
    for (uint64_t seed = 1; modes.size() < 3 && seed < 40; ++seed) {
        RecordingZone* zone = nullptr;
        Rig rig(
            kRifle, [&](pe::Scene& s) { zone = &PlaceZone(s, 100); }, /*slowMotion=*/true, seed);
        HubListener hub;
        VnWeaponEventAggregator::stateEvent.Add(&hub, &HubListener::On);
        pe::Camera& view = rig.view();

        const double left = FireAndTimeTheBullet(rig);
        Vn_Bullet& flight = rig.carrier();
        ASSERT_TRUE(flight.fly) << "seed " << seed;
        const Mode mode = flight.typeAcktion;
        modes.insert(mode);
        EXPECT_EQ(VnWeaponEventAggregator::state, HubState::action);
        EXPECT_FLOAT_EQ(rig.world().time().timeScale, 0.75f);
        EXPECT_EQ(flight.object().parent(), nullptr) << "the carrier flies on its own";
        EXPECT_EQ(view.enabled(), mode == Mode::SlowMotion) << "camera modes take the view";

        float slowest = 1;
        double landed = -1, struck = -1;
        const bool ended = rig.h().StepUntil(
            [&] {
                slowest = std::min(slowest, rig.world().time().timeScale);
                // -1 means not yet. Both times are taken once: the first frame in which the bullet
                // has arrived, and the time stored with the first hit.
                if (landed < 0 && flight.Arrived()) landed = rig.now();
                if (struck < 0 && !zone->arrivals.empty()) struck = zone->arrivals[0].gameTime;
                return VnWeaponEventAggregator::state == HubState::normal;
            },
            20000);
        // Unsubscribed before the assertion below can leave the test, because the event is static
        // and the listener is a local.
        VnWeaponEventAggregator::stateEvent.Remove(&hub, &HubListener::On);
        ASSERT_TRUE(ended) << "mode " << static_cast<int>(mode);
        EXPECT_EQ(hub.got, (std::vector<HubState>{HubState::action, HubState::normal}));
        // The scale was 0.75 at the start; somewhere in the flight it has to fall to a tenth.
        EXPECT_LE(slowest, 0.1f + 1e-6f) << "mode " << static_cast<int>(mode);
        EXPECT_FLOAT_EQ(rig.world().time().timeScale, 1);
        ASSERT_EQ(zone->arrivals.size(), 1u);
        // 100 units at 450 units per second are about 0.222 s of game time, the same as for a shot
        // without a flight.
        EXPECT_NEAR(struck - left, 100.0 / 450, 0.02) << "the flight stretches real time, not game time";
        EXPECT_NEAR(struck, landed, 0.02) << "the hit lands with the bullet";
        EXPECT_TRUE(view.enabled());
        EXPECT_FALSE(flight.fly);
        EXPECT_FALSE(flight.object().activeSelf());
        EXPECT_EQ(flight.object().parent(), &rig.weapon().object()) << "the carrier is back in the weapon";
    }
    EXPECT_EQ(modes.size(), 3u) << "every mode was drawn at least once";
}

TEST(BulletSlowMotion, NoFlightWithoutSlowMotionOrOffTarget) {
    struct Case {
        bool slowMotion;
        bool onZone;
        float distance;
    };
    // Off, on a surface, and on a zone beyond the bullet model's range.
    for (const Case& c : {Case{false, true, 100}, Case{true, false, 100}, Case{true, true, 350}}) {
        Rig rig(
            kRifle,
            [&](pe::Scene& s) {
                if (c.onZone)
                    PlaceZone(s, c.distance);
                else
                    PlaceBox(s, "Rock", c.distance);
            },
            c.slowMotion);
        FireAndTimeTheBullet(rig);
        // Looked at in the very frame the bullet leaves, which is when the first test finds the
        // flight already under way.
        EXPECT_FALSE(rig.carrier().fly);
        EXPECT_EQ(VnWeaponEventAggregator::state, HubState::normal);
        EXPECT_FLOAT_EQ(rig.world().time().timeScale, 1);
        rig.h().Step(2);
        EXPECT_TRUE(rig.weapon().audio.audioSource->isPlaying()) << "the weapon's own report plays";
    }
}

TEST(BulletSlowMotion, TheFlightMutesTheWeaponsReport) {
    Rig rig(
        kRifle, [&](pe::Scene& s) { PlaceZone(s, 100); }, /*slowMotion=*/true);
    FireAndTimeTheBullet(rig);
    ASSERT_TRUE(rig.carrier().fly);
    // Five frames, against the two after which the unmuted report is heard in the test above.
    rig.h().Step(5);
    EXPECT_FALSE(rig.weapon().audio.audioSource->isPlaying());
}

}  // namespace
