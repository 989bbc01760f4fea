/*
 * Checks what objects are told when they meet: enter and exit for triggers, hits for solid
 * contacts, and silence for query-only colliders. Crossing sends a ball through a trigger box, by
 * velocity or by transform, while a Recorder on each of the two appends what it receives to one
 * shared log. Tests advance the world in fixed steps and compare the log in order, clearing it
 * where the next comparison should cover new calls alone. A change such as disabling a collider
 * needs a step before its callbacks can be read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/physics/physics_fixture.h"

using namespace phystest;
using pe::Vec3;
using ::testing::ElementsAre;

namespace {

// A trigger box at z = 5 and a ball that will cross it along +Z at 6 m/s without gravity.
struct Crossing : PhysicsTest {
    std::vector<std::string> log;
    pe::Object* zone = nullptr;
    pe::Object* ball = nullptr;
    pe::Rigidbody* body = nullptr;
    bool kinematic;

    explicit Crossing(bool moveByTransform = false) : kinematic(moveByTransform) {
        Build([&](pe::Scene& s) {
            zone = &Place(s, "zone", {0, 0, 5});
            // Spans z = 4 to 6. The ball's radius is 0.5, so overlap starts with its centre at 3.5
            // and ends at 6.5.
            AddBox(*zone, Vec3(2)).SetTrigger(true);
            zone->AddComponent<Recorder>(log);
            ball = &Place(s, "ball", {0, 0, 0});
            ball->AddComponent<pe::SphereCollider>().SetRadius(0.5f);
            body = &ball->AddComponent<pe::Rigidbody>();
            body->SetUseGravity(false);
            body->SetKinematic(kinematic);
            if (!kinematic) body->SetVelocity(Vec3(0, 0, 6));
            ball->AddComponent<Recorder>(log);
        });
    }
    void Advance(float seconds) {
        // The cast drops any fraction, so a quotient just under 60 gives 59 steps. Each step is
        // 0.1 m, and the checks for z = 12 allow 0.2 m.
        for (int i = 0; i < static_cast<int>(seconds / kStep); ++i) {
            if (kinematic) ball->Translate(Vec3(0, 0, 6 * kStep), true);
            Step();
        }
    }
};

TEST(Trigger, ABodyPassingThroughReportsEnterOnceAndExitOnceToBothObjects) {
    for (bool kinematic : {false, true}) {
        Crossing t(kinematic);
        t.Advance(1.0f);
        // After a second the centre is near z = 6, past 3.5 but short of 6.5. The many steps spent
        // overlapping add nothing to the log.
        EXPECT_THAT(t.log, ElementsAre("zone enter:ball", "ball enter:zone")) << "kinematic " << kinematic;
        EXPECT_GT(t.ball->position().z, 3.5f);
        t.log.clear();
        t.Advance(1.0f);
        EXPECT_THAT(t.log, ElementsAre("zone exit:ball", "ball exit:zone")) << "kinematic " << kinematic;
        EXPECT_NEAR(t.ball->position().z, 12, 0.2f) << "a trigger does not slow the body";
    }
}

TEST(Trigger, ADisabledColliderReportsExitAndADestroyedOneVanishes) {
    Crossing t;
    // Puts the centre near z = 4.5. The next two steps move it 0.1 m each, so the exit and enter
    // below come from switching the collider, not from leaving the zone.
    t.Advance(0.75f);
    ASSERT_EQ(t.log.size(), 2u);
    t.log.clear();
    auto* sphere = t.ball->GetComponent<pe::SphereCollider>();
    sphere->SetEnabled(false);
    t.Step();
    EXPECT_THAT(t.log, ElementsAre("zone exit:ball", "ball exit:zone"));
    t.log.clear();
    sphere->SetEnabled(true);
    t.Step();
    EXPECT_THAT(t.log, ElementsAre("zone enter:ball", "ball enter:zone"));
    t.log.clear();

    // Destroyed inside the zone: no call ever names it again.
    t.world.Destroy(*t.ball);
    t.Step(30);
    EXPECT_TRUE(t.log.empty());
    EXPECT_EQ(t.physics.stats().bodies, 0);
}

TEST(Trigger, ACallbackMayDestroyWhatEnteredIt) {
    // Pick-ups destroy themselves when collected; the pair must go quietly.
    struct Collect : pe::Component {
        int collected = 0;
        // Uses the collider after asking for its object's destruction, so it relies on both
        // staying valid until the callback returns.
        void OnTriggerEnter(pe::Collider& other) override {
            ++collected;
            world().Destroy(other.object());
            other.SetEnabled(false);
        }
    };
    Crossing t;
    auto& collect = t.zone->AddComponent<Collect>();
    // This Crossing is not kinematic, so Advance leaves t.ball alone once it is destroyed. With
    // true it would go on translating a dead object.
    t.Advance(2.0f);
    EXPECT_EQ(collect.collected, 1);
    EXPECT_EQ(t.world.Find("ball"), nullptr);
    // The ball still hears of its own entry although a component on the zone destroys it on entry,
    // and no exit follows.
    EXPECT_THAT(t.log, ElementsAre("zone enter:ball", "ball enter:zone"));
}

TEST(QueryOnly, AQueryOnlyColliderIsFoundByQueriesButTouchesAndReportsNothing) {
    enum class Kind { Trigger, Solid, Body };
    // One round for each way of being query-only: the flag on a trigger collider, on a solid
    // collider, or on the body carrying a solid one.
    for (Kind kind : {Kind::Trigger, Kind::Solid, Kind::Body}) {
        const bool trigger = kind == Kind::Trigger;
        SCOPED_TRACE(trigger               ? "a query-only trigger"
                     : kind == Kind::Solid ? "a query-only solid"
                                           : "a query-only body");
        Crossing t;
        auto* box = t.zone->GetComponent<pe::BoxCollider>();
        // Crossing made the box a trigger, so the two solid kinds have to undo that here.
        box->SetTrigger(trigger);
        pe::Rigidbody* zoneBody = nullptr;
        if (kind == Kind::Body) {
            // A body with gravity, not kinematic: being query-only alone keeps it where its object is.
            zoneBody = &t.zone->AddComponent<pe::Rigidbody>();
            zoneBody->SetQueryOnly(true);
        } else {
            box->SetQueryOnly(true);
        }
        t.Advance(2.0f);
        EXPECT_TRUE(t.log.empty()) << "no overlap and no contact is reported";
        EXPECT_NEAR(t.ball->position().z, 12, 0.2f) << "the ball passes through unslowed";
        EXPECT_EQ(t.zone->position(), Vec3(0, 0, 5)) << "nothing moves it but its transform";

        // Queries see it as what it is, where its object now stands.
        t.zone->SetPosition(Vec3(40, 0, 0));
        t.Step();
        const auto hits = pe::QueryTriggers::Hit, skips = pe::QueryTriggers::Ignore;
        auto down = [&](pe::QueryTriggers triggers) {
            return t.physics.Raycast(Vec3(40, 10, 0), Vec3(0, -1, 0), 20, pe::LayerMask::kEverything,
                                     triggers);
        };
        auto hit = down(hits);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider, box);
        EXPECT_NEAR(hit->distance, 9, 1e-3f);
        EXPECT_EQ(down(skips).has_value(), !trigger) << "the trigger choice applies to it";
        EXPECT_THAT(t.physics.OverlapSphere(Vec3(40, 0, 0), 0.1f, pe::LayerMask::kEverything, hits),
                    ElementsAre(box));
        // The ball is near z = 12 by now, so a result here could come just from the box's old
        // place.
        EXPECT_TRUE(t.physics.OverlapSphere(Vec3(0, 0, 5), 0.1f, pe::LayerMask::kEverything, hits).empty())
            << "nor where it was";
        auto swept =
            t.physics.SphereCast(Vec3(30, 0, 0), 0.2f, Vec3(1, 0, 0), 20, pe::LayerMask::kEverything, hits);
        ASSERT_TRUE(swept);
        EXPECT_EQ(swept->collider, box);

        // Switched off, it is gone from queries too.
        box->SetEnabled(false);
        t.Step();
        EXPECT_FALSE(down(hits));
        if (!zoneBody) continue;

        // No longer query-only, the body falls and stops the ball like any other.
        box->SetEnabled(true);
        zoneBody->SetQueryOnly(false);
        t.zone->SetPosition(Vec3(0, 0, 14));
        // The box now spans z = 13 to 15. The ball is a little past 12 and touches once its centre
        // reaches 12.5, a few steps on, before the box has fallen out of its way.
        t.Seconds(0.5f);
        EXPECT_LT(t.zone->position().y, -0.5f) << "simulated again";
        EXPECT_FALSE(t.log.empty()) << "contacts are reported again";
    }
}

TEST(QueryOnly, AQueryOnlyBodyCarriesItsTriggersAsPartsThatQueriesTellApart) {
    PhysicsTest t;
    pe::Object *root = nullptr, *alarm = nullptr;
    pe::Rigidbody* body = nullptr;
    t.Build([&](pe::Scene& s) {
        root = &Place(s, "animal", {0, 0, 0});
        AddBox(*root, Vec3(1));
        body = &root->AddComponent<pe::Rigidbody>();
        body->SetQueryOnly(true);
        // The child has no body of its own, so its sphere attaches to the animal's body.
        alarm = &s.Create("alarm", root);
        auto& sphere = alarm->AddComponent<pe::SphereCollider>();
        sphere.SetRadius(4);
        sphere.SetTrigger(true);
    });
    t.Step();
    auto* box = root->GetComponent<pe::BoxCollider>();
    auto* sphere = alarm->GetComponent<pe::SphereCollider>();
    EXPECT_EQ(sphere->attachedRigidbody(), body) << "a part of the body";
    // Like the rest of the body, the trigger meets nothing in the step.
    std::vector<std::string> log;
    alarm->AddComponent<Recorder>(log);
    pe::Object& ball = Place(t.world.activeScene(), "ball", {-10, 0, 0});
    ball.AddComponent<pe::SphereCollider>().SetRadius(0.2f);
    auto& ballBody = ball.AddComponent<pe::Rigidbody>();
    ballBody.SetUseGravity(false);
    // The path passes the origin at about 1.96 m: inside the alarm's 4 m radius but clear of the 1
    // m box, so the trigger is the one shape it could set off.
    ballBody.SetVelocity(Vec3(10, 0, 2));
    t.Seconds(2);
    EXPECT_TRUE(log.empty()) << "no overlap is reported";
    EXPECT_GT(ball.position().x, 5) << "the ball went through";
    t.world.Destroy(ball);
    auto down = [&](pe::QueryTriggers triggers) {
        return t.physics.Raycast(root->position() + Vec3(0, 10, 0), Vec3(0, -1, 0), 20,
                                 pe::LayerMask::kEverything, triggers);
    };
    for (const Vec3& at : {Vec3(0), Vec3(30, 0, 5)}) {
        SCOPED_TRACE(at.x);
        root->SetPosition(at);
        t.Step();
        // The alarm's top is 4 m above the root and the box's 0.5 m, so a ray from 10 m up meets
        // them at 6 and 9.5.
        auto withTriggers = down(pe::QueryTriggers::Hit), solidOnly = down(pe::QueryTriggers::Ignore);
        ASSERT_TRUE(withTriggers && solidOnly);
        EXPECT_EQ(withTriggers->collider, sphere);
        EXPECT_NEAR(withTriggers->distance, 6, 1e-3f);
        EXPECT_EQ(solidOnly->collider, box);
        EXPECT_NEAR(solidOnly->distance, 9.5f, 1e-3f);
    }

    // No longer query-only, the body is an ordinary one again: the trigger goes back to being its own.
    body->SetQueryOnly(false);
    // Keeps the body from falling now that it is simulated again.
    body->SetKinematic(true);
    t.Step();
    EXPECT_EQ(t.physics.stats().bodies, 1);
    EXPECT_EQ(t.physics.stats().colliders, 2);
    auto withTriggers = down(pe::QueryTriggers::Hit), solidOnly = down(pe::QueryTriggers::Ignore);
    ASSERT_TRUE(withTriggers && solidOnly);
    EXPECT_EQ(withTriggers->collider, sphere);
    EXPECT_EQ(solidOnly->collider, box);
}

TEST(Collision, EnterReachesBothObjectsOnceWithTheContactAsEachSeesIt) {
    PhysicsTest t;
    std::vector<std::string> log;
    Recorder* ballSide = nullptr;
    Recorder* groundSide = nullptr;
    t.Build([&](pe::Scene& s) {
        auto& ground = Place(s, "ground", {0, -0.5f, 0});
        AddBox(ground, Vec3(10, 1, 10));
        groundSide = &ground.AddComponent<Recorder>(log);
        auto& ball = Place(s, "ball", {0, 2, 0});
        ball.AddComponent<pe::SphereCollider>().SetRadius(0.5f);
        ball.AddComponent<pe::Rigidbody>().SetMass(2);
        ballSide = &ball.AddComponent<Recorder>(log);
    });
    t.Seconds(2);
    EXPECT_THAT(log, ElementsAre("ball hit:ground", "ground hit:ball")) << "resting contact reports no more";
    ASSERT_EQ(ballSide->collisions.size(), 1u);
    const pe::Collision& onBall = ballSide->collisions[0];
    EXPECT_NEAR(onBall.normal.y, 1, 1e-3) << "points from the ground towards the ball";
    EXPECT_NEAR(onBall.point.y, 0, 0.05f);
    // Fell 1.5 m: about 5.4 m/s at impact; the ground rises towards the ball.
    EXPECT_NEAR(onBall.relativeVelocity.y, 5.4f, 0.3f);
    // Each side is given the other's body: the ground has none, the ball has one.
    EXPECT_FALSE(onBall.rigidbody);
    const pe::Collision& onGround = groundSide->collisions[0];
    EXPECT_NEAR(onGround.normal.y, -1, 1e-3);
    EXPECT_NEAR(onGround.relativeVelocity.y, -5.4f, 0.3f);
    EXPECT_TRUE(onGround.rigidbody);
}

}  // namespace
