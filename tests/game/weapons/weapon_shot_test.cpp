// What a shot does: when the hit arrives, what counts as a hit, a miss or nothing, the alarm along the
// shot line, and what the weapon tells the hub.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/prefs.h"
#include "game/achievements/achivements_controll.h"
#include "game/animals/animal_trigger.h"
#include "game/animals/animals_logic.h"
#include "game/core/vn_game_setting.h"
#include "tests/game/weapons/weapon_fixture.h"

namespace {

using weapon_test::PlaceBox;
using weapon_test::PlaceZone;
using weapon_test::RecordingZone;
using weapon_test::Rig;

constexpr int kRifle = 0;  // bolt action, 50 damage
constexpr int kCarbine = 1;

// The game time at which the bullet leaves the muzzle of a shot fired now.
double FireAndTimeTheBullet(Rig& rig) {
    const int before = rig.weapon().ammo.ammo;
    rig.holder().Shoot();
    // The magazine count goes down as the bullet leaves, which need not be the frame of Shoot, so
    // the first frame with a lower count marks the departure. The weapon must be idle with a round
    // loaded, or the wait runs out after 100 frames and the expectation fails.
    EXPECT_TRUE(rig.h().StepUntil([&] { return rig.weapon().ammo.ammo < before; }, 100));
    return rig.now();
}

TEST(WeaponShot, HitArrivesAfterDistanceOver450SecondsOfGameTime) {
    const double frame = 1.0 / 60;
    for (float distance : {450.0f, 90.0f, 2.0f}) {
        RecordingZone* zone = nullptr;
        // The rig runs this lambda while it builds its scene, so zone is set by the time the
        // constructor returns. The scene owns the component, and the pointer is good only as long
        // as the rig.
        Rig rig(kRifle, [&](pe::Scene& s) { zone = &PlaceZone(s, distance); });
        const double left = FireAndTimeTheBullet(rig);
        const double flight = distance / 450.0;
        EXPECT_TRUE(zone->arrivals.empty()) << distance << ": nothing arrives with the bullet's departure";
        ASSERT_TRUE(rig.h().StepUntil([&] { return !zone->arrivals.empty(); }, 200)) << distance;
        const double took = zone->arrivals[0].gameTime - left;
        EXPECT_GE(took, flight - 1e-6) << distance;
        // Events are seen only on frames, so a flight shorter than a frame is allowed a whole one,
        // plus one more for rounding. At 2 units the flight is 0.0044 s and the limit 0.0333 s; at
        // 450 units the flight is 1 s and the limit 1.0167 s.
        EXPECT_LE(took, std::max(flight, frame) + frame + 1e-6) << distance;
        EXPECT_FLOAT_EQ(zone->arrivals[0].damage, rig.weapon().ammo.Damage);
        // Two more seconds outlast even the longest flight, so a repeated hit from the same shot
        // would show up in the list.
        rig.h().StepSeconds(2);
        EXPECT_EQ(zone->arrivals.size(), 1u) << distance << ": one bullet, one hit";
    }
}

TEST(WeaponShot, FlightTimeFollowsTheGameClock) {
    RecordingZone* zone = nullptr;
    Rig rig(kRifle, [&](pe::Scene& s) { zone = &PlaceZone(s, 225); });
    const double left = FireAndTimeTheBullet(rig);
    // Slowed only after the bullet has left, so the scale touches the flight alone: 225 / 450 =
    // 0.5 s of game time, which takes 0.5 / 0.25 = 2 s of unscaled time.
    rig.world().SetTimeScale(0.25f);
    const double realStart = rig.world().time().unscaledTime;
    ASSERT_TRUE(rig.h().StepUntil([&] { return !zone->arrivals.empty(); }, 1000));
    EXPECT_NEAR(zone->arrivals[0].gameTime - left, 0.5, 1.0 / 60);
    EXPECT_NEAR(rig.world().time().unscaledTime - realStart, 2.0, 0.1)
        << "0.5 s of game time at a quarter speed";

    // A paused game holds the next bullet where it is.
    rig.world().SetTimeScale(1);
    // The first shot's cycle must be over before the next, or the helper would wait for a round
    // that is not fired.
    ASSERT_TRUE(rig.StepUntilIdle());
    zone->arrivals.clear();
    FireAndTimeTheBullet(rig);
    rig.world().SetTimeScale(0);
    rig.h().StepSeconds(3);
    EXPECT_TRUE(zone->arrivals.empty());
    rig.world().SetTimeScale(1);
    // One second at normal speed covers the 0.5 s flight that the pause held up, so the hit must
    // have arrived by now.
    rig.h().StepSeconds(1);
    EXPECT_EQ(zone->arrivals.size(), 1u);
}

// The statistics in the preference store and the accuracy streak, for a hit, a shot into the ground and
// one into the empty sky.
TEST(WeaponShot, HitsMissesAndTheAccuracyStreak) {
    struct Case {
        std::string aim;
        int onhit;
        float streakAfter;  // the streak was 3 before the shot
        bool dust;
    };
    // Striking a zone lifts the streak from 3 to 4, striking anything else resets it to 0, and
    // striking nothing leaves it at 3. Only the solid box without a zone raises dust.
    for (const Case& c : {Case{"zone", 1, 4, false}, Case{"ground", 0, 0, true}, Case{"sky", 0, 3, false}}) {
        AchivementsControll* achievements = nullptr;
        Rig rig(kRifle, [&](pe::Scene& s) {
            if (c.aim == "zone") PlaceZone(s, 20);
            if (c.aim == "ground") PlaceBox(s, "Rock", 20);
            auto& a = s.Create("Achievements").AddComponent<AchivementsControll>();
            // The order matters: the checks below read the streak at index 0 and the shot counter
            // at index 1.
            a.achivements.push_back({.key = "accuracy", .count = 100});
            a.achivements.push_back({.key = "shotall", .count = 100});
            achievements = &a;
        });
        achievements->achivements[0].value = 3;
        const int shotsBefore = rig.h().prefs().GetInt("shot");
        FireAndTimeTheBullet(rig);
        // The box is 20 units away, a flight of about 0.044 s, so half a second leaves ample time
        // for the result to be booked.
        rig.h().StepSeconds(0.5);
        EXPECT_EQ(rig.h().prefs().GetInt("shot"), shotsBefore + 1) << c.aim;
        // Compared as an absolute count, unlike "shot": the ground case expects 0 right after the
        // zone case ended at 1, so each rig has to start with fresh preferences.
        EXPECT_EQ(rig.h().prefs().GetInt("onhit"), c.onhit) << c.aim;
        EXPECT_FLOAT_EQ(achievements->achivements[0].value, c.streakAfter) << c.aim;
        EXPECT_FLOAT_EQ(achievements->achivements[1].value, 1) << c.aim << ": every shot counts";
        EXPECT_EQ(rig.world().Find("ImpactDust") != nullptr, c.dust) << c.aim;
    }
}

TEST(WeaponShot, ShotEventTellsWhetherTheAimWasOnAHitZone) {
    for (bool onZone : {true, false}) {
        Rig rig(kCarbine, [&](pe::Scene& s) {
            if (onZone)
                PlaceZone(s, 30);
            else
                PlaceBox(s, "Rock", 30);
        });
        std::vector<bool> shots;
        struct Listener {
            std::vector<bool>* out;
            void On(bool v) { out->push_back(v); }
        } listener{&shots};
        // The event is static and outlives this scope while the listener is on the stack, so it
        // has to be removed again before the loop body ends.
        VnWeaponEventAggregator::weaponShotEvent.Add(&listener, &Listener::On);
        FireAndTimeTheBullet(rig);
        VnWeaponEventAggregator::weaponShotEvent.Remove(&listener, &Listener::On);
        // Comparing the whole list also checks that one shot raises the event exactly once.
        EXPECT_EQ(shots, std::vector<bool>{onZone});
    }
}

// An animal whose alarm is heard.
class AlarmedAnimal : public VnAnimalsLogic {
  public:
    int dangers = 0;
    // Counts without calling the base class, so the animal's own reaction to danger does not run
    // and cannot disturb the count.
    void Danger() override { ++dangers; }
};

TEST(WeaponShot, EveryAnimalTriggerAlongTheShotLineIsAlarmed) {
    std::vector<AlarmedAnimal*> animals;
    Rig rig(kRifle, [&](pe::Scene& s) {
        // Two animals on the line, one behind the other, and one well off it.
        for (float z : {40.0f, 80.0f, -1.0f}) {
            pe::Object& body = s.Create("Animal");
            // The negative z only marks the third animal, which stands at x = 30. Its alarm sphere
            // of radius 5 stays far from the shot line at x = 0.
            body.SetPosition(z > 0 ? weapon_test::kEye + pe::Vec3(0, 0, z) : pe::Vec3(30, 0, 30));
            animals.push_back(&body.AddComponent<AlarmedAnimal>());
            pe::Object& alarm = s.Create("Alarm", &body);
            auto& sphere = alarm.AddComponent<pe::SphereCollider>();
            sphere.SetRadius(5);
            sphere.SetTrigger(true);
            alarm.AddComponent<VnAnimalTrigger>();
        }
    });
    FireAndTimeTheBullet(rig);
    // The trigger passes the alarm on after its own delay; the extra 0.1 s keeps the check clear
    // of the exact frame.
    rig.h().StepSeconds(VnAnimalTrigger::kAlarmDelaySeconds + 0.1);
    EXPECT_EQ(animals[0]->dangers, 1);
    EXPECT_EQ(animals[1]->dangers, 1) << "the alarm is not stopped by the first trigger";
    EXPECT_EQ(animals[2]->dangers, 0);
}

TEST(WeaponShot, TriggerVolumesDoNotStopTheBullet) {
    RecordingZone* zone = nullptr;
    Rig rig(kRifle, [&](pe::Scene& s) {
        zone = &PlaceZone(s, 50);
        pe::Object& alarm = s.Create("Alarm");
        // Centred at 45 with a radius of 10, the trigger spans 35 to 55 along the line and covers
        // the zone's near face at 50. An aim ray that counted triggers would not report 50.
        alarm.SetPosition(weapon_test::kEye + pe::Vec3(0, 0, 45));
        auto& sphere = alarm.AddComponent<pe::SphereCollider>();
        sphere.SetRadius(10);
        sphere.SetTrigger(true);
    });
    rig.h().Step();
    EXPECT_NEAR(rig.weapon().hit.distance, 50, 1e-3);
    FireAndTimeTheBullet(rig);
    rig.h().StepSeconds(0.3);
    EXPECT_EQ(zone->arrivals.size(), 1u);
}

TEST(WeaponShot, AmmunitionTextAndReloadFlagEveryFrame) {
    struct Case {
        int magazine, reserve;
        bool hide;
        std::string text;
    };
    // With hideAmmoPack the label is the sum of both counts, 5 + 10 = 15; without it the magazine
    // and the reserve stand side by side.
    for (const Case& c : {Case{5, 10, true, "15"}, Case{5, 10, false, "5 / 10"}, Case{0, 0, false, "0 / 0"},
                          Case{3, 12, false, "3 / 12"}}) {
        Rig rig(kRifle);
        struct Listener {
            std::vector<std::string> texts;
            std::vector<bool> reload;
            void Text(const std::string& t) { texts.push_back(t); }
            void Reload(bool r) { reload.push_back(r); }
        } listener;
        VnWeaponEventAggregator::ammoWeaponEvent.Add(&listener, &Listener::Text);
        VnWeaponEventAggregator::weaponReloadEvent.Add(&listener, &Listener::Reload);
        WeaponController& w = rig.weapon();
        w.ammo.ammo = c.magazine;
        w.ammo.ClipSize = c.reserve;
        w.ammo.hideAmmoPack = c.hide;
        // Three frames must give exactly three entries in each list, which shows that both events
        // are raised every frame and not only on a change.
        rig.h().Step(3);
        VnWeaponEventAggregator::ammoWeaponEvent.Remove(&listener, &Listener::Text);
        VnWeaponEventAggregator::weaponReloadEvent.Remove(&listener, &Listener::Reload);
        EXPECT_EQ(w.ammoLabel, c.text);
        EXPECT_EQ(listener.texts, std::vector<std::string>(3, c.text));
        // The expected flag depends only on whether the magazine differs from its full size,
        // ammoPack; the reserve plays no part, so even 0 / 0 follows the same rule.
        EXPECT_EQ(listener.reload, std::vector<bool>(3, c.magazine != w.ammo.ammoPack)) << c.text;
    }
}

TEST(WeaponShot, ZoomEventCarriesThePreviousFlagOncePerChange) {
    Rig rig(kRifle);
    struct Listener {
        std::vector<bool> got;
        void On(bool v) { got.push_back(v); }
    } listener;
    VnWeaponEventAggregator::weaponZoomEvent.Add(&listener, &Listener::On);
    rig.holder().Zoom();
    EXPECT_TRUE(listener.got.empty()) << "raised in the physics step after the change";
    // Ten frames leave room for repeats, so a single entry proves that the event comes once per
    // change. Its value is the flag before the change: false on entering zoom, true on leaving.
    rig.h().Step(10);
    EXPECT_EQ(listener.got, std::vector<bool>{false});
    rig.holder().Zoom();
    rig.h().Step(10);
    VnWeaponEventAggregator::weaponZoomEvent.Remove(&listener, &Listener::On);
    EXPECT_EQ(listener.got, (std::vector<bool>{false, true}));
}

TEST(WeaponShot, ZoomStepsSetTheViewsFieldOfView) {
    Rig rig(kRifle);
    WeaponController& w = rig.weapon();
    // Fatal on a mismatch, because the angles expected below are these two steps.
    ASSERT_EQ(w.ZoomFOVLists, (std::vector<int32_t>{40, 30}));
    EXPECT_FLOAT_EQ(rig.view().fieldOfView, 60);
    rig.holder().Zoom();
    // The view is given 120 frames to settle on the new angle, and the comparison leaves 0.01 for
    // what remains of the approach.
    rig.h().Step(120);
    EXPECT_NEAR(rig.view().fieldOfView, 40, 0.01);
    rig.holder().ZoomAdjust(1);
    rig.h().Step(120);
    EXPECT_NEAR(rig.view().fieldOfView, 30, 0.01);
    rig.holder().ZoomAdjust(7);  // no such step: the last one holds
    rig.h().Step(30);
    EXPECT_NEAR(rig.view().fieldOfView, 30, 0.01);
    // Leaving zoom from the second step has to restore the full 60, not go back to the first
    // step's 40.
    rig.holder().Zoom();
    rig.h().Step(120);
    EXPECT_NEAR(rig.view().fieldOfView, 60, 0.01);
}

TEST(WeaponShot, WeaponCameraGoesToTheSightAndBackAtMostAStepAtATime) {
    Rig rig(kRifle);
    WeaponController& w = rig.weapon();
    pe::Object& camera = *rig.h().Find("WeaponCamera");
    pe::Object& rest = *rig.h().Find("NormalWeaponPosition");
    pe::Object& sight = *w.position.ZoomPos;
    rig.holder().Zoom();
    pe::Vec3 last = camera.position();
    const bool reached = rig.h().StepUntil(
        [&] {
            // The limit is two physics steps of 0.025 each, plus rounding. StepUntil asks before
            // every frame, so last holds the previous frame's position, and the first call
            // compares the position with itself.
            EXPECT_LE(glm::length(camera.position() - last), 0.025f * 2 + 1e-5f)
                << "one or two physics steps a frame";
            last = camera.position();
            return glm::length(camera.position() - sight.position()) < 1e-4f;
        },
        300);
    EXPECT_TRUE(reached);
    rig.holder().Zoom();
    // The way back must end exactly on the rest position, whereas the way out only has to come
    // within 1e-4 of the sight.
    EXPECT_TRUE(rig.h().StepUntil([&] { return camera.position() == rest.position(); }, 300));
}

TEST(WeaponShot, ScopeHidesTheWeaponCameraWhileAiming) {
    constexpr int kSniper = 4;
    Rig rig(kSniper);
    pe::Camera& weaponCamera = *rig.h().Find("WeaponCamera")->GetComponent<pe::Camera>();
    ASSERT_TRUE(rig.weapon().scope);
    rig.holder().Zoom();
    rig.h().StepSeconds(0.05);
    EXPECT_TRUE(weaponCamera.enabled()) << "the model goes 0.1 s after the view enters zoom";
    // The two checks lie on either side of the 0.1 s delay, at about 0.05 s and 0.15 s after
    // zooming in.
    rig.h().StepSeconds(0.1);
    EXPECT_FALSE(weaponCamera.enabled());
    // No frame runs between this call and the check, so the camera has to be switched on within
    // Zoom itself.
    rig.holder().Zoom();
    EXPECT_TRUE(weaponCamera.enabled()) << "and comes back as soon as zoom ends";

    // In and out again within the 0.1 s: the model must not vanish afterwards.
    rig.holder().Zoom();
    rig.h().StepSeconds(0.03);
    rig.holder().Zoom();
    // Long enough for a hide left over from the 0.03 s zoom to come due, had it not been dropped.
    rig.h().StepSeconds(0.3);
    EXPECT_TRUE(weaponCamera.enabled());
}

TEST(WeaponShot, ArmsGoUpAtAHitZoneWithinReach) {
    RecordingZone* zone = nullptr;
    Rig rig(kRifle, [&](pe::Scene& s) { zone = &PlaceZone(s, 100); });
    struct Listener {
        std::vector<bool> got;
        void On(bool v) { got.push_back(v); }
    } listener;
    // Added after the rig is built, because the rig's constructor clears this event.
    WeaponController::upArmsEvent.Add(&listener, &Listener::On);
    ASSERT_FALSE(rig.weapon().upArms) << "100 units is beyond the rifle's reach";
    // The box is 1 deep, so a centre at 30.5 puts its near face 30 units from the eye.
    zone->object().SetPosition(weapon_test::kEye + pe::Vec3(0, 0, 30.5f));
    rig.h().Step(2);
    EXPECT_TRUE(rig.weapon().upArms);
    // Shortening the reach to 10 leaves the target at 30 out of range without moving it.
    rig.weapon().AutoshotDistance = 10;
    rig.h().Step(2);
    EXPECT_FALSE(rig.weapon().upArms);
    WeaponController::upArmsEvent.Remove(&listener, &Listener::On);
    // Two entries over four frames: the event is raised when the flag changes, not on each frame.
    EXPECT_EQ(listener.got, (std::vector<bool>{true, false}));
}

// Switching skips the weapons the player does not own: owning 0 and 2 of 0 to 5 (the bow), 0 switches to 2
// and 2 back to 0.
TEST(WeaponHolder, SwitchingSkipsWeaponsNotOwned) {
    Rig rig(0);
    GunHanddle& holder = rig.holder();
    holder.ownershipMarks = {"gun0", "gun1", "gun2", "gun3", "gun4", "gun5"};
    VnGameSetting::SetBuyWeaponst("gun0", "unlock");
    VnGameSetting::SetBuyWeaponst("gun2", "unlock");
    // From 0 the search passes 1, which is not owned, and stops at 2. The next switch passes 3, 4
    // and 5 and wraps round to 0.
    holder.SwitchGun();
    EXPECT_EQ(holder.GunIndex, 2);
    holder.SwitchGun();
    EXPECT_EQ(holder.GunIndex, 0);
    VnGameSetting::SetBuyWeaponst("gun2", "");
    holder.SwitchGun();
    EXPECT_EQ(holder.GunIndex, 0) << "nothing else owned: the weapon stays";
}

TEST(WeaponHolder, ChoosesSwitchesAndCountsWeapons) {
    struct Listener {
        std::vector<int> got;
        void On(int32_t v) { got.push_back(v); }
    } listener;
    {
        AchivementsControll* achievements = nullptr;
        Rig rig(3, [&](pe::Scene& s) {
            auto& a = s.Create("Achievements").AddComponent<AchivementsControll>();
            a.achivements.push_back({.key = "allWeapons", .count = 100});
            achievements = &a;
        });
        // Added once the rig already holds weapon 3, so the list below starts with the first
        // switch, to 4.
        VnWeaponEventAggregator::chooseWeaponEvent.Add(&listener, &Listener::On);
        GunHanddle& holder = rig.holder();
        EXPECT_EQ(holder.GunIndex, 3);
        EXPECT_EQ(rig.weapon().object().parent(), rig.h().Find("WeaponControls"));
        EXPECT_EQ(rig.h().prefs().GetInt("3Gun"), 1) << "hunts played with weapon 3";
        EXPECT_EQ(rig.h().prefs().GetInt("3"), 1) << "the statistics' weapon counter";
        EXPECT_EQ(rig.h().prefs().GetInt("gun3IsUsed"), 1);
        EXPECT_FLOAT_EQ(achievements->achivements[0].value, 1);

        holder.SwitchGun();  // 4, the last firearm
        holder.SwitchGun();  // 5, the bow
        holder.SwitchGun();  // round to 0
        holder.SwitchGun();  // 1
        // The replaced weapons are counted only after a frame has run, which gives their removal
        // time to take effect.
        rig.h().Step();
        EXPECT_EQ(holder.GunIndex, 1);
        EXPECT_EQ(listener.got, (std::vector<int>{4, 5, 0, 1}));
        EXPECT_EQ(rig.world().FindObjectsOfType<WeaponController>().size(), 1u) << "the old weapons are gone";
        holder.GetWeapons(3);
        holder.GetWeapons(4);
        // Five different weapons have been held by now: 3, 4, 5, 0 and 1.
        EXPECT_FLOAT_EQ(achievements->achivements[0].value, 5) << "3 and 4 again count nothing";

        holder.GetWeapons(17);
        rig.h().Step();
        EXPECT_FALSE(holder.CurrentGun) << "an unknown number leaves the hands empty";
        // These calls have no expectation of their own: with empty hands they only need to return
        // without a crash, as does the frame after them.
        holder.Shoot();
        holder.Reload();
        holder.Zoom();
        rig.h().Step();
        VnWeaponEventAggregator::chooseWeaponEvent.Remove(&listener, &Listener::On);
    }
}

}  // namespace
