/*
 * Runs small scenes through the physics step and checks how rigid bodies fall, rest, follow their
 * transforms and lose their colliders. The tests share one pattern: Build fills the scene and
 * leaves pointers behind, Step or Seconds moves time on, and positions, velocities, rays and stats
 * are then read. One step is 1/60 s, which the expected speeds depend on.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/physics/physics_fixture.h"

using namespace phystest;
using pe::Vec3;

namespace {

// Stays within 1.5 + 1.0 = 2.5 of zero. The terrain scales it by 0.1, so its heights differ from
// zero by at most 0.25 and shapes can settle on it.
float Hills(float x, float z) { return 1.5f * std::sin(x * 0.2f) + 1.0f * std::cos(z * 0.15f); }

TEST(Rigidbody, DroppedAboveTheTerrainComesToRestOnIt) {
    struct Case {
        const char* shape;
        Vec3 at;
        float restHeight;  // of the object's origin above the ground under it
    };
    // Both rest heights are half the shape's size: the sphere's radius of 0.5, and half of a box
    // edge of 1.
    for (Case c : {Case{"sphere", {3, 8, 4}, 0.5f}, Case{"box", {-6, 6, -2}, 0.5f}}) {
        PhysicsTest t;
        pe::Object* body = nullptr;
        pe::TerrainCollider* terrain = nullptr;
        t.Build([&](pe::Scene& s) {
            terrain = &AddTerrain(Place(s, "ground", {-32, 0, -32}), 64, 64, 1,
                                  [](float x, float z) { return Hills(x - 32, z - 32) * 0.1f; });
            body = &Place(s, c.shape, c.at);
            if (std::string(c.shape) == "sphere")
                body->AddComponent<pe::SphereCollider>().SetRadius(0.5f);
            else
                AddBox(*body, Vec3(1));
            body->AddComponent<pe::Rigidbody>().SetMass(40);
        });
        t.Seconds(6);
        auto& rb = *body->GetComponent<pe::Rigidbody>();
        Vec3 p = body->position();
        float ground = terrain->SampleHeight(p);
        EXPECT_NEAR(p.y - ground, c.restHeight, 0.08f) << c.shape;
        EXPECT_LT(glm::length(rb.velocity()), 0.05f) << c.shape;
        EXPECT_TRUE(rb.IsSleeping()) << c.shape << " should settle and sleep";
        EXPECT_LT(std::abs(p.x - c.at.x) + std::abs(p.z - c.at.z), 6.0f)
            << c.shape << " stays near where it fell";
    }
}

TEST(Rigidbody, KinematicFollowsItsTransformUntilSwitchedToDynamic) {
    PhysicsTest t;
    pe::Object* crate = nullptr;
    pe::Rigidbody* rb = nullptr;
    t.Build([&](pe::Scene& s) {
        // Centred at y = -0.5 with height 1, the ground has its top at y = 0, so a crate of edge 1
        // rests at y = 0.5.
        AddBox(Place(s, "ground", {0, -0.5f, 0}), Vec3(20, 1, 20));
        crate = &Place(s, "crate", {0, 5, 0});
        AddBox(*crate, Vec3(1));
        rb = &crate->AddComponent<pe::Rigidbody>();
        rb->SetKinematic(true);
    });
    t.Seconds(1);
    EXPECT_FLOAT_EQ(crate->position().y, 5) << "a kinematic body does not fall";
    // 30 steps of 0.1 move the crate 3 units along x; 0.1 per 1/60 s is the speed of 6 expected
    // below.
    for (int i = 0; i < 30; ++i) {
        crate->Translate(Vec3(0.1f, 0, 0), true);
        t.Step();
    }
    EXPECT_NEAR(rb->velocity().x, 6, 0.01f) << "its velocity is the speed its transform moves at";
    // The ray falls at the crate's new x of 3. Had the collider stayed at x = 0, the ray would
    // miss it and hit the ground.
    auto hit = t.physics.Raycast(Vec3(3, 10, 0), Vec3(0, -1, 0));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object(), crate);

    rb->SetKinematic(false);
    // Clears the speed of 6 left from the moves, which could otherwise carry the crate away from x
    // = 3 as it falls.
    rb->SetVelocity(Vec3(0));
    t.Seconds(3);
    EXPECT_NEAR(crate->position().y, 0.5f, 0.05f) << "now it falls and lands";
    EXPECT_NEAR(crate->position().x, 3, 0.05f);
}

TEST(Rigidbody, ForcesVelocityAndSleep) {
    PhysicsTest t;
    pe::Rigidbody* rb = nullptr;
    t.Build([&](pe::Scene& s) {
        auto& o = Place(s, "shell", {0, 0, 0});
        o.AddComponent<pe::SphereCollider>().SetRadius(0.1f);
        rb = &o.AddComponent<pe::Rigidbody>();
        rb->SetMass(2);
        // With no gravity or angular drag, the velocity read after a step comes from the push just
        // applied. Each linear push also uses its own axis.
        rb->SetUseGravity(false);
        rb->SetAngularDrag(0);
    });
    rb->AddForce(Vec3(4, 0, 0), pe::ForceMode::Impulse);
    t.Step();
    EXPECT_NEAR(rb->velocity().x, 2, 1e-4) << "an impulse divides by the mass";
    rb->AddForce(Vec3(0, 3, 0), pe::ForceMode::VelocityChange);
    t.Step();
    EXPECT_NEAR(rb->velocity().y, 3, 1e-4);
    // 120 / 2 = 60 units per second squared, and 1/60 s of that gives 1.
    rb->AddForce(Vec3(0, 0, 120), pe::ForceMode::Force);
    t.Step();
    EXPECT_NEAR(rb->velocity().z, 1, 1e-3) << "120 N on 2 kg for one 1/60 s step";
    rb->AddTorque(Vec3(0, 5, 0), pe::ForceMode::VelocityChange);
    t.Step();
    EXPECT_NEAR(rb->angularVelocity().y, 5, 1e-3);

    rb->Sleep();
    Vec3 at = rb->object().position();
    t.Seconds(1);
    EXPECT_TRUE(rb->IsSleeping());
    EXPECT_EQ(rb->object().position(), at) << "a sleeping body stays put";
    rb->WakeUp();
    rb->SetVelocity(Vec3(1, 0, 0));
    t.Seconds(1);
    EXPECT_FALSE(rb->IsSleeping());
    EXPECT_NEAR(rb->object().position().x, at.x + 1, 0.02f);
}

TEST(Rigidbody, CollidersOnChildrenRideTheBodyAndLeaveItWhenItGoes) {
    PhysicsTest t;
    pe::Object* body = nullptr;
    pe::Object* head = nullptr;
    t.Build([&](pe::Scene& s) {
        AddBox(Place(s, "ground", {0, -0.5f, 0}), Vec3(20, 1, 20));
        body = &Place(s, "body", {0, 3, 0});
        AddBox(*body, Vec3(2, 1, 1));
        head = &Place(s, "head", {1.5f, 3.5f, 0});
        head->SetParent(body);
        head->AddComponent<pe::SphereCollider>().SetRadius(0.5f);
        // Added last, when both colliders exist, so the body has to pick up its own box and the
        // sphere on its child.
        body->AddComponent<pe::Rigidbody>();
    });
    EXPECT_EQ(head->GetComponent<pe::SphereCollider>()->attachedRigidbody(),
              body->GetComponent<pe::Rigidbody>());
    t.Seconds(4);
    // The head tips the body over onto its head side; both rest on the ground together.
    EXPECT_LT(head->position().y, 1.0f) << "the child came down with the body";
    auto hit = t.physics.Raycast(head->position() + Vec3(0, 5, 0), Vec3(0, -1, 0));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object(), head) << "rays name the child's collider";
    EXPECT_EQ(hit->rigidbody(), body->GetComponent<pe::Rigidbody>());

    // Destroys the component alone; the object, its child and their colliders remain. The 3
    // colliders counted are ground, box and sphere.
    t.world.Destroy(*body->GetComponent<pe::Rigidbody>());
    t.Step();
    EXPECT_EQ(t.physics.stats().bodies, 0);
    EXPECT_EQ(t.physics.stats().colliders, 3) << "the colliders stay, now static";
    EXPECT_EQ(head->GetComponent<pe::SphereCollider>()->attachedRigidbody(), nullptr);
    Vec3 at = head->position();
    t.Seconds(1);
    EXPECT_EQ(head->position(), at);
    // Destroying the object takes its child along: 3 colliders less box and sphere leave the
    // ground.
    t.world.Destroy(*body);
    t.Step();
    EXPECT_EQ(t.physics.stats().colliders, 1);
}

}  // namespace
