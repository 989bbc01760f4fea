/*
 * Checks jointed bodies: a ragdoll made from capsule parts, and a hinged door. BuildAnimal makes
 * the parts kinematic, JointRagdoll then links them, and SetRagdollKinematic with false hands them
 * to the solver. The ragdoll tests read positions and the counts of bodies, joints and colliders;
 * the hinge test pushes a door and keeps the worst drift, tilt and angle seen over two seconds.
 */
#include <gtest/gtest.h>

#include "tests/engine/physics/physics_fixture.h"

using namespace phystest;
using pe::Vec3;

namespace {

// A small animal lying along +Z: hips, a spine and a head in front, a tail behind; each part a capsule
// on a kinematic body, as an animated model carries them while alive.
pe::Object& BuildAnimal(pe::Scene& s, const Vec3& at) {
    auto part = [&](const std::string& name, pe::Object* parent, float z) -> pe::Object& {
        auto& o = s.Create(name, parent);
        // A world position, so z is measured from the hips and not from the parent. Capsules are
        // 0.8 m long and set 0.8 m apart, so neighbours meet end to end.
        o.SetPosition(at + Vec3(0, 0, z));
        auto& c = o.AddComponent<pe::CapsuleCollider>();
        c.SetRadius(0.2f);
        c.SetHeight(0.8f);
        c.SetDirection(pe::Axis::Z);
        auto& rb = o.AddComponent<pe::Rigidbody>();
        rb.SetMass(10);
        rb.SetKinematic(true);
        return o;
    };
    auto& hips = part("hips", nullptr, 0);
    auto& spine = part("spine", &hips, 0.8f);
    part("head", &spine, 1.6f);
    part("tail", &hips, -0.8f);
    return hips;
}

TEST(Ragdoll, PartsFollowTheAnimationThenFallTogetherAndRestOnTheGround) {
    PhysicsTest t;
    pe::Object* hips = nullptr;
    t.Build([&](pe::Scene& s) {
        AddBox(Place(s, "ground", {0, -0.5f, 0}), Vec3(30, 1, 30));
        hips = &BuildAnimal(s, Vec3(0, 2, 0));
    });
    // Four parts make three joints, one for each part that has a parent.
    EXPECT_EQ(pe::JointRagdoll(*hips), 3);
    EXPECT_EQ(pe::JointRagdoll(*hips), 0) << "parts that have a joint keep it";
    pe::Object* head = hips->FindChild("spine/head");
    ASSERT_NE(head, nullptr);

    // Alive: the model walks and the kinematic parts go with it.
    for (int i = 0; i < 60; ++i) {
        // Moving the root carries the children: 60 steps of 0.05 m end at x = 3.
        hips->Translate(Vec3(0.05f, 0, 0), true);
        t.Step();
    }
    EXPECT_NEAR(head->position().x, 3, 1e-3);
    EXPECT_NEAR(head->position().z, 1.6f, 1e-3);
    EXPECT_EQ(t.physics.stats().joints, 3);
    auto hit = t.physics.Raycast(Vec3(3, 10, 1.6f), Vec3(0, -1, 0));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object(), head);

    // Death: limp.
    pe::SetRagdollKinematic(*hips, false);
    t.Seconds(5);
    for (pe::Object* p : {hips, hips->FindChild("spine"), head, hips->FindChild("tail")}) {
        // The ground's top is at y = 0, so a lying capsule rests at its radius, 0.2.
        EXPECT_NEAR(p->position().y, 0.2f, 0.05f) << p->name << " lies on the ground, not in it";
        EXPECT_TRUE(p->GetComponent<pe::Rigidbody>()->IsSleeping()) << p->name;
    }
    // Joints keep the parts where their bones meet: each part's origin stays 0.8 m from its parent's.
    EXPECT_NEAR(glm::distance(hips->FindChild("spine")->position(), hips->position()), 0.8f, 0.08f);
    EXPECT_NEAR(glm::distance(head->position(), hips->FindChild("spine")->position()), 0.8f, 0.08f);
    EXPECT_NEAR(glm::distance(hips->FindChild("tail")->position(), hips->position()), 0.8f, 0.08f);
    // The walk ran at 3 m/s and the fall of about 1.8 m takes some 0.6 s, so parts that kept that
    // speed would land about 1.8 m further on and fail this.
    EXPECT_LT(glm::distance(hips->position(), Vec3(3, 0.2f, 0)), 1.0f) << "fell where it stood";
}

TEST(Ragdoll, DestroyingTheModelRemovesEveryBodyAndJoint) {
    PhysicsTest t;
    pe::Object* hips = nullptr;
    t.Build([&](pe::Scene& s) {
        AddBox(Place(s, "ground", {0, -0.5f, 0}), Vec3(30, 1, 30));
        hips = &BuildAnimal(s, Vec3(0, 2, 0));
        pe::JointRagdoll(*hips);
    });
    pe::SetRagdollKinematic(*hips, false);
    t.Seconds(0.3f);
    EXPECT_EQ(t.physics.stats().bodies, 4);
    t.world.Destroy(*hips);
    t.Step();
    auto s = t.physics.stats();
    EXPECT_EQ(s.bodies, 0);
    EXPECT_EQ(s.joints, 0);
    // The ground's box is what remains.
    EXPECT_EQ(s.colliders, 1);
    // Further steps show that the world runs on with the parts gone.
    t.Seconds(0.5f);
}

}  // namespace

namespace {

TEST(Joint, AHingeKeepsItsPivotAndTurnsOnlyAboutItsAxisWithinItsLimits) {
    PhysicsTest t;
    pe::Object* door = nullptr;
    pe::HingeJoint* hinge = nullptr;
    t.Build([&](pe::Scene& s) {
        // A door 2 m wide hung on the world at its left edge (x = 0), turning about +Y.
        door = &Place(s, "door", {1, 1, 0});
        AddBox(*door, Vec3(2, 2, 0.1f));
        auto& rb = door->AddComponent<pe::Rigidbody>();
        rb.SetUseGravity(false);
        hinge = &door->AddComponent<pe::HingeJoint>();
        // In the door's own space: (1, 1, 0) + (-1, 0, 0) puts the pivot at (0, 1, 0), the point
        // drift is measured from.
        hinge->anchor = Vec3(-1, 0, 0);
        hinge->axis = Vec3(0, 1, 0);
        hinge->useLimits = true;
        hinge->minAngleDegrees = -60;
        hinge->maxAngleDegrees = 60;
    });
    t.Step();
    EXPECT_TRUE(hinge->IsConnected());
    auto& rb = *door->GetComponent<pe::Rigidbody>();
    // A push towards +Z turns the door's right side from +X to +Z, a negative angle about +Y. So
    // widest keeps the minimum, and the limit at -60 is the one tested.
    rb.AddForce(Vec3(0, 0, 4), pe::ForceMode::VelocityChange);
    rb.AddForce(Vec3(0, 3, 0), pe::ForceMode::VelocityChange);  // the hinge takes the lift
    float widest = 0, drift = 0, tilt = 0;
    for (int i = 0; i < 120; ++i) {
        t.Step();
        drift = std::max(drift, glm::distance(door->TransformPoint(Vec3(-1, 0, 0)), Vec3(0, 1, 0)));
        tilt = std::max(tilt, std::abs(door->up().x) + std::abs(door->up().z));
        widest = std::min(widest, std::atan2(-door->right().z, door->right().x) * pe::kRadToDeg);
    }
    EXPECT_LT(drift, 0.05f) << "the hinge edge stays put";
    EXPECT_LT(tilt, 0.02f) << "it turns about its axis only";
    EXPECT_LT(widest, -45) << "it swung open";
    EXPECT_GT(widest, -66) << "but no further than its limit";
}

}  // namespace
