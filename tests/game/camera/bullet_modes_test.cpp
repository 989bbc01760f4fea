// The three flight modes on a rifle's bullet carrier, each started by hand.
#include <gtest/gtest.h>

#include "game/menus/n_game_menu.h"
#include "tests/game/weapons/weapon_fixture.h"

namespace {

using weapon_test::PlaceZone;
using weapon_test::Rig;
using Mode = Vn_Bullet::TypeAcktion;

// Handed to the Rig when a Flight is built, so every test here runs on the same weapon's bullet
// carrier.
constexpr int kRifle = 0;

// One weapon rig with a zone `distance` units away, stepped a single frame before a test uses it.
// Nothing is fired: each test calls Start or FlightBullets itself, so it also picks the mode.
struct Flight {
    // `extra` runs inside the same scene build, after the zone is placed, so what it adds is
    // present from the first frame. The pause test brings in its menu this way.
    explicit Flight(float distance, const std::function<void(pe::Scene&)>& extra = {})
        : rig(kRifle, [&](pe::Scene& s) {
              PlaceZone(s, distance);
              if (extra) extra(s);
          }) {
        rig.h().Step();
    }
    // Passes the weapon's current hit and its object unchanged. The result tells whether the
    // flight began; it is false while another one is still running.
    bool Start(Mode mode) {
        WeaponController& w = rig.weapon();
        return rig.carrier().FlightBullets(mode, w.hit, WeaponController::kBulletSpeed,
                                           w.position.WeaponCam.Get(), w.hit.object());
    }
    float scale() { return rig.world().time().timeScale; }
    // Measured to the weapon's hit point, read anew on each call.
    float distanceLeft() { return glm::length(rig.carrier().object().position() - rig.weapon().hit.point); }
    Rig rig;
};

// Each frame of the flight falls into one of two phases by its distance to the hit point, and each
// phase has its own time scale. The cap of 20000 frames makes a flight that never ends fail at the
// check on `fly` below instead of looping forever.
TEST(BulletModes, TrackingRidesAtDistanceOver1000ThenWatchesAtHalfSpeed) {
    Flight f(100);
    ASSERT_TRUE(f.Start(Mode::CameraTracking));
    pe::Object& camera = *f.rig.carrier().bulletCamera;
    EXPECT_TRUE(camera.activeSelf());
    int riding = 0, watching = 0;
    while (f.rig.carrier().fly && riding + watching < 20000) {
        f.rig.h().Step();
        // The step that ends the flight also puts the time scale back to 1, so that frame belongs
        // to neither phase and must not be checked as one.
        if (!f.rig.carrier().fly) break;
        // The limit of 50 is compared with the squared distance, so the change comes at about 7.07
        // units: at 8 units 64 is above 50 and the camera rides, at 7 units 49 is not and it
        // watches.
        if (f.distanceLeft() * f.distanceLeft() > 50) {
            ++riding;
            ASSERT_FLOAT_EQ(f.scale(), 0.1f) << f.distanceLeft() << " units out";
            EXPECT_LT(glm::length(camera.position() - f.rig.carrier().object().position()), 0.44f)
                << "the camera rides with the bullet";
        } else {
            ++watching;
            ASSERT_FLOAT_EQ(f.scale(), 0.5f) << f.distanceLeft() << " units out";
        }
    }
    // Guards the loop itself: without enough frames in both phases its checks would have proved
    // little.
    EXPECT_GT(riding, 10);
    EXPECT_GT(watching, 10);
    EXPECT_FALSE(f.rig.carrier().fly);
    EXPECT_FLOAT_EQ(f.scale(), 1);
    EXPECT_FALSE(camera.activeSelf());
}

TEST(BulletModes, FlyingPastWaitsNearTheTargetAndAlmostStopsTimeAsTheBulletPasses) {
    Flight f(100);
    ASSERT_TRUE(f.Start(Mode::FlyingPastTheCamera));
    Vn_Bullet& flight = f.rig.carrier();
    pe::Object& camera = *flight.bulletCamera;
    // A fifth of the way back from the target, within a quarter unit on each axis.
    const pe::Vec3 expected =
        f.rig.weapon().hit.point + 0.2f * (flight.object().position() - f.rig.weapon().hit.point);
    // Read before any further step, so the camera must already be placed when Start returns.
    const pe::Vec3 off = camera.position() - expected;
    EXPECT_LE(std::max({std::abs(off.x), std::abs(off.y), std::abs(off.z)}), 0.25f);

    float slowest = 1;
    double arrivedAt = -1;
    while (flight.fly && f.rig.now() < 100) {
        f.rig.h().Step();
        // The near stop lasts a short while at an unknown frame, so the lowest scale of the whole
        // flight is kept and compared at the end.
        slowest = std::min(slowest, f.scale());
        // A negative `arrivedAt` means not yet arrived, so the time is taken once, in the first
        // frame that reports arrival.
        if (arrivedAt < 0 && flight.Arrived()) {
            arrivedAt = f.rig.now();
            EXPECT_FALSE(flight.Model()->activeSelf()) << "the bullet went into the target";
        }
        // `fly` is asked again because the step above may have ended the flight and restored the
        // scale to 1.
        if (arrivedAt >= 0 && flight.fly) {
            EXPECT_FLOAT_EQ(f.scale(), 0.5f);
        }
    }
    EXPECT_LT(slowest, 0.001f);
    ASSERT_GE(arrivedAt, 0);
    EXPECT_NEAR(f.rig.now() - arrivedAt, Vn_Bullet::kWatchSeconds, 0.02) << "watches 2 game seconds after";
    EXPECT_FLOAT_EQ(f.scale(), 1);
}

TEST(BulletModes, SlowMotionKeepsThePlayersViewAndEndsWhenTimeIsBack) {
    Flight f(100);
    ASSERT_TRUE(f.Start(Mode::SlowMotion));
    Vn_Bullet& flight = f.rig.carrier();
    EXPECT_FALSE(flight.bulletCamera->activeSelf());
    EXPECT_TRUE(flight.Model()->activeSelf());
    f.rig.h().Step();
    EXPECT_FLOAT_EQ(f.scale(), 0.1f) << "0.75 down by at most 0.75 a frame, to 0.1";
    // Holds the scale of each frame from arrival on. The sample is taken after the step, so the
    // frame that ends the flight is included: 0.1 + 0.75 gives 0.85, and the next 0.75 is cut off
    // at 1.
    std::vector<float> after;
    while (flight.fly && after.size() < 20000) {
        f.rig.h().Step();
        if (flight.Arrived()) after.push_back(f.scale());
    }
    // Once arrived: 0.1, 0.85, then 1 and the end.
    EXPECT_EQ(after, (std::vector<float>{0.85f, 1.0f}));
    EXPECT_TRUE(f.rig.view().enabled());
}

TEST(BulletModes, OnlyHitsStrictlyInsideTheRangeStartAFlight) {
    struct Case {
        float distance;
        bool flies;
    };
    for (const Case& c :
         {Case{5, false}, Case{300, false}, Case{5.01f, true}, Case{299.9f, true}, Case{2, false}}) {
        // A fresh rig for each case, since a flight started by one case would make the carrier
        // refuse the next.
        Flight f(100);
        const Vn_Bullet::Bullets& b = f.rig.carrier().bullets[0];
        ASSERT_FLOAT_EQ(b.minimumDistanceOfDefeat, 5);
        ASSERT_FLOAT_EQ(b.maximumDistanceOfDefeat, 300);
        WeaponController& w = f.rig.weapon();
        // Only the distance in this copy changes while the point stays where it was, so the
        // outcome depends on `hit.distance` and not on a length measured in the scene.
        pe::RaycastHit hit = w.hit;
        hit.distance = c.distance;
        EXPECT_EQ(f.rig.carrier().FlightBullets(Mode::CameraTracking, hit, WeaponController::kBulletSpeed,
                                                w.position.WeaponCam.Get(), hit.object()),
                  c.flies)
            << c.distance;
        EXPECT_EQ(VnWeaponEventAggregator::state == VnWeaponEventAggregator::State::action, c.flies)
            << c.distance;
        EXPECT_FLOAT_EQ(f.scale(), c.flies ? 0.75f : 1.0f) << c.distance;
    }
}

TEST(BulletModes, PauseHoldsTimeAtZeroThroughTheFlight) {
    NGameMenu* menu = nullptr;
    Flight f(100, [&](pe::Scene& s) { menu = &s.Create("GameMenu").AddComponent<NGameMenu>(); });
    f.rig.h().Step();
    ASSERT_EQ(menu->State(), NGameMenuState::Normal);
    ASSERT_TRUE(f.Start(Mode::CameraTracking));
    f.rig.h().Step(5);
    menu->OnPauseButton_Click();
    const pe::Vec3 held = f.rig.carrier().object().position();
    // Checked on every frame, because a running flight sets time scales of its own and could lift
    // the pause later than the first frame.
    for (int i = 0; i < 30; ++i) {
        f.rig.h().Step();
        ASSERT_FLOAT_EQ(f.scale(), 0) << "frame " << i;
    }
    EXPECT_EQ(f.rig.carrier().object().position(), held);
    menu->OnPlayBackButton_Click();
    ASSERT_TRUE(f.rig.h().StepUntil([&] { return !f.rig.carrier().fly; }, 20000));
    EXPECT_FLOAT_EQ(f.scale(), 1);
    EXPECT_EQ(VnWeaponEventAggregator::state, VnWeaponEventAggregator::State::normal);
}

TEST(BulletModes, ASecondFlightDoesNotCutIntoARunningOne) {
    Flight f(100);
    ASSERT_TRUE(f.Start(Mode::CameraTracking));
    f.rig.h().Step(3);
    // Taken three frames into the flight, so a restart from the beginning would show up as a
    // changed position.
    const pe::Vec3 at = f.rig.carrier().object().position();
    EXPECT_FALSE(f.Start(Mode::SlowMotion));
    EXPECT_EQ(f.rig.carrier().typeAcktion, Mode::CameraTracking);
    EXPECT_EQ(f.rig.carrier().object().position(), at);
}

}  // namespace
