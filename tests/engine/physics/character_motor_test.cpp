/*
 * Drives a character over small scenes and checks where it ends up. Walk builds the scene once: a
 * terrain, then the player with its motor, then whatever the test adds through extra. A test sets
 * an input with Move, which stays in force until the next Move, lets simulated time pass with
 * Seconds or Step, and reads position, velocity and isGrounded. Many expected places follow from
 * the default speed of 3 m/s and the start at z = 2.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/physics/physics_fixture.h"

using namespace phystest;
using pe::Vec3;

namespace {

// A player on a terrain that is flat for z < 10 and then rises at `slopeDegrees` (capped at 20 m).
struct Walk : PhysicsTest {
    // Set while the scene is built, so they are valid once the constructor returns.
    pe::CharacterMotor* motor = nullptr;
    pe::Object* player = nullptr;
    pe::TerrainCollider* terrain = nullptr;

    explicit Walk(float slopeDegrees, const std::function<void(pe::Scene&)>& extra = nullptr,
                  Vec3 start = {0, 0.05f, 2}) {
        Build([&](pe::Scene& s) {
            float rise = std::tan(slopeDegrees * pe::kDegToRad);
            // The field's corner lies at z = -20, so local z = 30 is world z = 10, the foot of the
            // slope. At 30 degrees, world z = 14 lies 4 * 0.577 = 2.3 m up.
            terrain = &AddTerrain(Place(s, "ground", {-20, 0, -20}), 40, 60, 0.5f, [&](float, float z) {
                return std::min(std::max(z - 30, 0.0f) * rise, 20.0f);
            });
            player = &Place(s, "player", start);
            player->tag = "Player";
            motor = &player->AddComponent<pe::CharacterMotor>();
            if (extra) extra(s);
        });
    }
};

TEST(CharacterMotor, ClimbsGentleSlopesButNotSteepOnes) {
    struct Case {
        float degrees;
        bool climbs;
    };
    for (Case c : {Case{10, true}, Case{30, true}, Case{60, false}, Case{80, false}}) {
        Walk t(c.degrees);
        t.motor->Move(Vec3(0, 0, 1));
        t.Seconds(8);
        Vec3 p = t.player->position();
        float ground = t.terrain->SampleHeight(p);
        if (c.climbs) {
            EXPECT_GT(p.z, 14) << c.degrees << " degrees: it walks on up";
            EXPECT_NEAR(p.y, ground, 0.1f) << c.degrees << " degrees: feet on the slope";
            EXPECT_TRUE(t.motor->isGrounded()) << c.degrees;
        } else {
            EXPECT_LT(p.z, 10.6f) << c.degrees << " degrees: it stops at the foot";
            EXPECT_LT(p.y, 0.4f) << c.degrees << " degrees: no higher than a step";
        }
    }
}

TEST(CharacterMotor, IsStoppedByAWallAndSlidesAlongIt) {
    Walk t(0, [](pe::Scene& s) { AddBox(Place(s, "wall", {0, 1.5f, 6}), Vec3(20, 3, 0.5f)); });
    t.motor->Move(Vec3(0, 0, 1));
    t.Seconds(3);
    // The wall is 0.5 m thick around z = 6, so its near face is at 5.75 and the player's centre
    // stops one radius before it.
    EXPECT_NEAR(t.player->position().z, 6 - 0.25f - t.motor->radius(), 0.05f) << "stands against the wall";
    EXPECT_NEAR(t.player->position().y, 0, 0.05f) << "and does not climb it";
    EXPECT_NEAR(t.motor->velocity().z, 0, 0.05f);
    // Walking diagonally into it slides along it.
    float x = t.player->position().x;
    t.motor->Move(Vec3(1, 0, 1));
    t.Seconds(1);
    EXPECT_GT(t.player->position().x, x + 1.5f);
    EXPECT_LT(t.player->position().z, 6 - 0.25f);
}

TEST(CharacterMotor, StepsOverLowLedgesOnly) {
    struct Case {
        float height;
        bool steps;
    };
    for (Case c : {Case{0.2f, true}, Case{0.3f, true}, Case{0.6f, false}}) {
        Walk t(0, [&](pe::Scene& s) {
            // Centred at half its height, the box rests on the ground with its top at c.height. It
            // runs from z = 5 to 13, so after 2 s, at about z = 8, the player is still on it.
            AddBox(Place(s, "ledge", {0, c.height / 2, 9}), Vec3(4, c.height, 8));
        });
        t.motor->Move(Vec3(0, 0, 1));
        t.Seconds(2);
        if (c.steps) {
            EXPECT_NEAR(t.player->position().y, c.height, 0.05f) << c.height << " m: up on the ledge";
            EXPECT_GT(t.player->position().z, 6) << c.height;
        } else {
            EXPECT_NEAR(t.player->position().y, 0, 0.05f) << c.height << " m: higher than a step";
            EXPECT_NEAR(t.player->position().z, 5 - t.motor->radius(), 0.05f) << c.height;
        }
    }
}

TEST(CharacterMotor, FallsUnderGravityAndLandsAfterADrop) {
    Walk t(0, nullptr, Vec3(0, 5, 2));
    t.Step();
    EXPECT_FALSE(t.motor->isGrounded());
    t.Seconds(0.5f);
    EXPECT_LT(t.motor->velocity().y, -3) << "picks up speed as it falls";
    // A 5 m drop takes about 1 s at 9.81 m/s per second, and 1.5 s have passed by the end of this.
    t.Seconds(1);
    EXPECT_TRUE(t.motor->isGrounded());
    EXPECT_NEAR(t.player->position().y, 0, 0.05f);
    EXPECT_FLOAT_EQ(t.motor->velocity().y, 0);
    // Walking off a ledge starts a fall.
    Walk ledge(
        0,
        [](pe::Scene& s) {
            // The top is at y = 2 and ends at z = 3, so walking 2 s from z = 2 leads well past the
            // edge.
            AddBox(Place(s, "table", {0, 1, 2}), Vec3(2, 2, 2));
        },
        Vec3(0, 2.05f, 2));
    ledge.Step(20);
    EXPECT_TRUE(ledge.motor->isGrounded());
    EXPECT_NEAR(ledge.player->position().y, 2, 0.05f);
    ledge.motor->Move(Vec3(0, 0, 1));
    ledge.Seconds(2);
    EXPECT_TRUE(ledge.motor->isGrounded());
    EXPECT_NEAR(ledge.player->position().y, 0, 0.05f) << "came down on the far side";
    EXPECT_GT(ledge.player->position().z, 4);
}

// A player left standing on a table meets every change around it: the table lowered, taken away or
// switched off, a crate put into it, a moving body pushed into it.
TEST(CharacterMotor, StandingStillItFollowsWhatChangesAroundIt) {
    struct Case {
        const char* change;
        std::function<void(pe::World&)> apply;
        float feetY;  // where the feet come to rest
        float awayZ;  // how far the player is pushed along z, at least
    };
    // Looked up at the time of the change, because the table belongs to a world made later, one
    // per case.
    auto table = [](pe::World& w) { return w.Find("table"); };
    const Case cases[] = {
        {"lowered", [&](pe::World& w) { table(w)->SetPosition(Vec3(0, 0.75f, 2)); }, 1.75f, 0},
        {"taken away", [&](pe::World& w) { table(w)->SetPosition(Vec3(30, 1, 2)); }, 0, 0},
        {"switched off", [&](pe::World& w) { table(w)->GetComponent<pe::BoxCollider>()->SetEnabled(false); },
         0, 0},
        {"a crate put into it",
         [](pe::World& w) {
             // The crate fills z from 2.2 to 2.8 and y from 2.4 to 3.4, beside the axis of the
             // player at z = 2, so the shorter way out is towards -z. Its underside clears the
             // table top by 0.4 m.
             AddBox(Place(w.activeScene(), "crate", {0, 2.9f, 2.5f}), Vec3(2, 1, 0.6f));
         },
         2, 0.2f},
        {"a body pushed into it",
         [](pe::World& w) {
             auto& cart = Place(w.activeScene(), "cart", {0, 2.9f, 2.5f});
             // Kinematic, so gravity does not pull it down onto the table.
             cart.AddComponent<pe::Rigidbody>().SetKinematic(true);
             AddBox(cart, Vec3(2, 1, 0.6f));
         },
         2, 0.2f},
    };
    for (const Case& c : cases) {
        Walk t(
            0,
            [](pe::Scene& s) {
                AddBox(Place(s, "table", {0, 1, 2}), Vec3(4, 2, 4));
            },
            Vec3(0, 2.05f, 2));
        t.Seconds(1);
        ASSERT_TRUE(t.motor->isGrounded()) << c.change;
        ASSERT_NEAR(t.player->position().y, 2, 0.05f) << c.change;
        c.apply(t.world);
        t.Seconds(2);
        EXPECT_TRUE(t.motor->isGrounded()) << c.change;
        EXPECT_NEAR(t.player->position().y, c.feetY, 0.05f) << c.change;
        EXPECT_GE(2 - t.player->position().z, c.awayZ) << c.change << ": pushed out of it";
    }
}

TEST(CharacterMotor, WalksAtItsSpeedTimesTheMultiplierInTheDirectionItFaces) {
    Walk t(0);
    t.player->SetRotation(pe::EulerDegrees(0, 90, 0));  // facing +X
    t.motor->Move(Vec3(0, 0, 1));
    t.Seconds(1);
    EXPECT_NEAR(t.motor->velocity().x, 3, 0.01f);
    EXPECT_NEAR(t.motor->velocity().z, 0, 0.01f);
    t.motor->speedMultiplier = 1.6f;
    t.Seconds(1);
    EXPECT_NEAR(glm::length(t.motor->velocity()), 4.8f, 0.01f);
    t.motor->SetSpeed(5);
    t.motor->speedMultiplier = 1;
    t.motor->Move(Vec3(-1, 0, 0));  // strafe left: towards +Z when facing +X
    t.Seconds(2);
    EXPECT_NEAR(t.motor->velocity().z, 5, 0.01f);
    // SetSpeed sets these two along with the forward speed.
    EXPECT_EQ(t.motor->backwardSpeed, 5);
    EXPECT_EQ(t.motor->groundAcceleration, 5);
    t.motor->Move(Vec3(0));
    t.Seconds(2);
    EXPECT_NEAR(glm::length(t.motor->velocity()), 0, 1e-3);
}

TEST(CharacterMotor, OpensDoorTriggersAndIsFoundByQueries) {
    // Declared before Walk: the Recorder in its scene keeps a reference to this vector, which has
    // to outlive it.
    std::vector<std::string> log;
    Walk t(0, [&](pe::Scene& s) {
        auto& door = Place(s, "door", {0, 1, 8});
        AddBox(door, Vec3(3, 2, 1)).SetTrigger(true);
        door.AddComponent<Recorder>(log);
    });
    t.motor->Move(Vec3(0, 0, 1));
    t.Seconds(4);
    EXPECT_THAT(log, ::testing::ElementsAre("door enter:player", "door exit:player"));
    // The sphere's centre is 2 m ahead of the player, so its radius of 2.5 m reaches 0.5 m past
    // the player's axis. The motor itself is listed as a collider.
    auto near = t.physics.OverlapSphere(t.player->position() + Vec3(0, 1, 2), 2.5f);
    ASSERT_THAT(near, ::testing::Contains(t.motor));
}

}  // namespace
