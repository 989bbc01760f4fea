/*
 * Flies an arrow down a headless physics range and checks its path, its single hit report and its
 * lifetime. Range builds the scene and launches the arrow; each test steps the world in fixed 1/60
 * s frames and reads the arrow's state. A hit is observed twice: Zone stores it as a component on
 * the struck wall, and bindingCalls counts the arrow's own onHit event.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/kits/projectile.h"
#include "tests/engine/kits/kits_fixture.h"

using namespace kittest;
using pe::Vec3;

namespace {

// A game-side hit zone: records what reaches it.
class Zone : public pe::Component, public pe::ProjectileReceiver {
  public:
    std::vector<pe::ProjectileHit> hits;
    void OnProjectileHit(const pe::ProjectileHit& hit) override { hits.push_back(hit); }
};

// A shooter at the origin (its own capsule around it), a trigger halfway and a tall wall `distance` ahead
// carrying a zone; an arrow starts at eye height flying along +z.
struct Range : KitWorld {
    pe::Object* shooter = nullptr;
    pe::Object* wall = nullptr;
    Zone* zone = nullptr;
    pe::Projectile* arrow = nullptr;
    int bindingCalls = 0;

    // The handler added to onHit captures this, so a Range must stay where it was constructed.
    explicit Range(float distance, float speed) {
        Build([&](pe::Scene& s) {
            shooter = &Place(s, "shooter", {0, 0, 0});
            shooter->AddComponent<pe::CapsuleCollider>().SetHeight(1.8f);
            AddBox(Place(s, "alarm", {0, 1.5f, distance / 2}), {4, 4, 1}).SetTrigger(true);
            wall = &Place(s, "wall", {0, 0, distance});
            AddBox(*wall, {10, 40, 0.5f});
            zone = &wall->AddComponent<Zone>();
            pe::Object& a = Place(s, "arrow", {0, 1.5f, 0});
            arrow = &a.AddComponent<pe::Projectile>();
            arrow->speedMetresPerSecond = speed;
            arrow->damage = 42;
            arrow->ignore = shooter;
            arrow->onHit.Add([this](const pe::ProjectileHit&) { ++bindingCalls; });
        });
    }
};

TEST(Projectile, FliesUnderGravityAndReportsItsHitToTheStruckZone) {
    // The wall's near face is at z = 29.75, reached after 29.75 / 30 = 0.99 s. The steps below add
    // up to 73 frames, about 1.22 s, so the flight is over by the last group of checks.
    Range r(30, 30);  // about one second of flight
    r.Step();
    EXPECT_GT(r.arrow->object().position().z, 0.4f) << "flies along its forward";
    r.Seconds(0.5f);
    EXPECT_TRUE(r.arrow->flying());
    EXPECT_LT(r.arrow->velocity().y, -4) << "falling";
    EXPECT_LT(r.arrow->object().forward().y, -0.1f) << "faces the way it goes";
    r.Seconds(0.7f);
    ASSERT_TRUE(r.arrow->struck());
    ASSERT_EQ(r.zone->hits.size(), 1u) << "the trigger and the shooter are passed through";
    EXPECT_EQ(r.bindingCalls, 1);
    const pe::ProjectileHit& hit = r.zone->hits[0];
    EXPECT_FLOAT_EQ(hit.damage, 42);
    EXPECT_EQ(hit.projectile, &r.arrow->object());
    EXPECT_EQ(hit.hit.object(), r.wall);
    // With t = 0.99 the drop is about 4.8 m, so the hit is near y = -3.3; the wall spans y = -20
    // to 20 to catch it.
    const float t = (30 - 0.25f) / 30;
    EXPECT_NEAR(hit.hit.point.y, 1.5f - 0.5f * 9.81f * t * t, 0.05f) << "dropped under gravity";
    EXPECT_LT(hit.direction.y, -0.2f);
    EXPECT_NEAR(glm::length(hit.direction), 1, 1e-4f);

    // It hangs on what it struck and reports nothing more.
    EXPECT_EQ(r.arrow->object().parent(), r.wall);
    r.wall->SetPosition({5, 0, 30});
    r.Step(10);
    EXPECT_NEAR(r.arrow->object().position().x, 5, 1e-3f);
    EXPECT_EQ(r.zone->hits.size(), 1u);
}

TEST(Projectile, HoldsStillWhilePausedAndGoesAwayAfterItsLifetime) {
    // At 20 m/s the wall is 50 s away, so only the lifetime can end this flight.
    Range r(1000, 20);
    r.arrow->lifetimeSeconds = 2;
    pe::Ref<pe::Object> arrow = &r.arrow->object();
    r.Step(10);
    r.world.SetTimeScale(0);
    const Vec3 at = arrow->position();
    // These 60 frames must not count towards the lifetime: 10 + 90 running frames are 1.67 s,
    // still under 2, but with the pause they would be 2.67 s.
    r.Step(60);
    EXPECT_EQ(arrow->position(), at);
    r.world.SetTimeScale(1);
    r.Seconds(1.5f);
    EXPECT_TRUE(arrow) << "still flying";
    r.Seconds(0.5f);
    EXPECT_FALSE(arrow) << "destroyed after its lifetime";
}

}  // namespace
