// The hunter's eye kept out of solid things: raised into a low ceiling it is drawn back below it by the
// near plane's reach, and it returns to its place once the way is clear.
#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "game/camera/eye_guard.h"
#include "tests/game/player/hunt_fixture.h"

namespace {

TEST(EyeGuard, DrawsTheEyeBackFromWhatItWouldEnter) {
    player_test::Hunt hunt;
    pe::World& w = hunt.h.world();
    pe::Object* eye = w.Find("FPSCamera");
    ASSERT_NE(eye, nullptr);
    auto* guard = eye->GetComponent<EyeGuard>();
    ASSERT_NE(guard, nullptr) << "the hunter's template carries no eye guard";
    // A taller stance puts the eye above the body's capsule (1.8 m), into a slab from 2 m up.
    eye->SetLocalPosition({0, 2.3f, 0});
    pe::Object& slab = hunt.h.world().activeScene().Create("Slab");
    slab.SetPosition(hunt.player->position() + pe::Vec3(0, 2.5f, 0));
    auto& ceiling = slab.AddComponent<pe::BoxCollider>();
    ceiling.SetSize({3, 1, 3});
    hunt.h.Step(2);
    auto* physics = w.Service<pe::PhysicsWorld>();
    const float slabBottom = slab.position().y - 0.5f;
    EXPECT_LE(eye->position().y, slabBottom - guard->NearReachM() + 1e-3f);
    for (pe::Collider* c : physics->OverlapSphere(eye->position(), guard->NearReachM() * 0.9f))
        EXPECT_NE(c, &ceiling) << "the near plane reaches into the slab";

    w.Destroy(slab);
    hunt.h.Step(2);
    EXPECT_NEAR(eye->localPosition().y, 2.3f, 1e-3f) << "the eye did not return";
    EXPECT_EQ(guard->offset(), pe::Vec3(0));
}

}  // namespace
