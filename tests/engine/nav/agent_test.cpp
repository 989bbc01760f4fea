/*
 * Walks navigation agents over small generated grounds and checks how they plan, steer, stop and
 * avoid each other. Each test gives a NavWorld its own temporary directory, loads a scene with
 * agents in it, sets destinations and then steps frames at 60 per second. Destinations come after
 * the load, when the agents can be put on the scene's mesh. Most outcomes are judged from
 * positions after a generous time limit, with tolerances for braking and mesh height.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/log.h"
#include "tests/engine/nav/nav_fixture.h"

using namespace navtest;
using pe::Vec3;

namespace {

// 100 x 100 m of ground with a wall across it from x = -50 to x = 30 at z = 0: the way from the south
// half to the north half goes round the wall's east end.
void WallScene(pe::Scene& s) {
    // The box spans z = -0.5 to 0.5 and stands 3 m high. A straight line from (-20, -40) to (-20,
    // 40) runs into it, while a path round its end at x = 30 is about 2 x 64 = 128 m long.
    AddGround(s);
    AddBox(s, Vec3(-10, 1.5f, 0), Vec3(80, 3, 1));
}

// An agent in the south half of the wall scene, 80 m from the goal behind the wall.
const Vec3 kBehindTheWall(-20, 0, 40);
// The returned reference points into the loaded scene, so it is good only while that scene stays
// loaded. The caller sets the destination itself.
pe::NavAgent& LoadWallWalker(NavWorld& t, float stoppingDistance) {
    pe::NavAgent* agent = nullptr;
    t.Load([&](pe::Scene& s) {
        WallScene(s);
        agent = &AddAgent(s, Vec3(-20, 0, -40));
        agent->speed = 6;
        agent->stoppingDistance = stoppingDistance;
    });
    return *agent;
}

TEST(NavAgent, ReachesAGoalBehindAWallByGoingRoundIt) {
    TempDir dir;
    NavWorld t(dir.path());
    pe::NavAgent* agent = &LoadWallWalker(t, 2);
    const Vec3 goal = kBehindTheWall;
    ASSERT_TRUE(agent->isOnNavMesh());
    ASSERT_TRUE(agent->SetDestination(goal));
    EXPECT_TRUE(agent->hasPath()) << "planned at once";
    EXPECT_EQ(agent->pathStatus(), pe::NavPathStatus::Complete);

    std::vector<float> remaining;  // twice a second once the whole path is known
    // NaN compares false with everything, so the check against x = 30 also fails if the agent
    // never crosses z = 0.
    float crossedAtX = std::numeric_limits<float>::quiet_NaN();
    Vec3 previous = agent->object().position();
    // Up to a minute is allowed; 128 m at 6 m/s takes about 21 s, which gives some 40 samples of
    // the remaining distance.
    for (int frame = 0; frame < 60 * 60; ++frame) {
        t.Step();
        const Vec3 p = agent->object().position();
        if (previous.z < 0 && p.z >= 0) crossedAtX = p.x;
        previous = p;
        if (frame % 30 == 0) remaining.push_back(agent->remainingDistance());
        // Both conditions matter: an agent just inside the stopping distance may still be rolling,
        // and the lower bound below would then be measured too early.
        if (agent->remainingDistance() <= agent->stoppingDistance && glm::length(agent->velocity()) < 0.05f)
            break;
    }
    const Vec3 stoppedAt = agent->object().position();
    // One more second at rest shows that it doesn't creep on or swing back after stopping.
    t.Step(60);

    EXPECT_GT(crossedAtX, 30.0f) << "it crossed z = 0 at x = " << crossedAtX << ", through the wall";
    ASSERT_GE(remaining.size(), 10u);
    EXPECT_GT(remaining.front(), 100.0f) << "the way round is longer than the 80 m straight line";
    // The remaining distance follows the path, so it must shrink even while the agent walks away
    // from the goal to reach the wall's end. The 0.1 m allows for small corrections when the path
    // is refined.
    for (std::size_t i = 1; i < remaining.size(); ++i)
        EXPECT_LE(remaining[i], remaining[i - 1] + 0.1f) << "sample " << i;
    EXPECT_LE(agent->remainingDistance(), agent->stoppingDistance + 0.05f);
    EXPECT_GT(agent->remainingDistance(), agent->stoppingDistance - 0.5f) << "it braked late and ran on";
    EXPECT_LT(Horizontal(agent->object().position(), goal), agent->stoppingDistance + 0.1f);
    EXPECT_NEAR(agent->object().position().y, 0, 0.11f) << "it stands on the ground";
    EXPECT_LT(Horizontal(agent->object().position(), stoppedAt), 0.05f) << "it stays stopped";
    EXPECT_TRUE(agent->hasPath());
    EXPECT_NEAR(glm::length(agent->desiredVelocity()), 0, 0.05f);
}

TEST(NavAgent, ACoarseAgentMovesEveryFourthFrameAndKeepsItsWayWhenItSwitches) {
    TempDir dir;
    NavWorld t(dir.path());
    // A stopping distance of 0 makes it walk right up to the goal; the loop ends at 0.5 m, before
    // the final slow approach could be mistaken for skipped moves.
    pe::NavAgent* agent = &LoadWallWalker(t, 0);
    const Vec3 goal = kBehindTheWall;
    ASSERT_TRUE(agent->SetDestination(goal));
    float crossedAtX = std::numeric_limits<float>::quiet_NaN();
    Vec3 previous = agent->object().position();
    int coarseFrames = 0, coarseMoves = 0, fineFrames = 0, fineMoves = 0;
    for (int frame = 0; frame < 60 * 60 && agent->remainingDistance() > 0.5f; ++frame) {
        // Fine for a second, coarse for two, and so on: each switch carries the way it walks.
        agent->coarseSteering = frame % 180 >= 60;
        t.Step();
        const Vec3 p = agent->object().position();
        const bool moved = Horizontal(p, previous) > 1e-4f;
        // Only frames 65 to 175 of each 180 count as coarse and 5 to 55 as fine. The frames next
        // to a switch are left out, since the change of rhythm may fall anywhere among them.
        if (frame % 180 > 64 && frame % 180 < 176) {
            ++coarseFrames;
            coarseMoves += moved;
        } else if (frame % 180 > 4 && frame % 180 < 56) {
            ++fineFrames;
            fineMoves += moved;
        }
        if (previous.z < 0 && p.z >= 0) crossedAtX = p.x;
        previous = p;
        // Checked on every frame, because a switch that dropped the path and planned it again
        // would show up for only a moment.
        EXPECT_EQ(agent->pathStatus(), pe::NavPathStatus::Complete) << "frame " << frame;
        EXPECT_TRUE(agent->hasPath()) << "frame " << frame;
    }
    EXPECT_LT(Horizontal(agent->object().position(), goal), 0.6f);
    EXPECT_GT(crossedAtX, 30.0f) << "it went through the wall";
    ASSERT_GT(coarseFrames, 100);
    // One full window has 111 coarse frames: a quarter is 27.75 moves, and the 5 % tolerance
    // allows about 5.5 either way.
    EXPECT_NEAR(coarseMoves, coarseFrames / 4.0, coarseFrames * 0.05)
        << "a coarse agent steps one frame in four";
    EXPECT_EQ(fineMoves, fineFrames) << "a fine agent steps every frame";
}

TEST(NavAgent, StopsWithinItsStoppingDistance) {
    struct Case {
        float stoppingDistance;
        bool autoBraking;
        float leastRemaining;  // how far short of the stopping distance it may end
    };
    // The third case brakes late by choice, so it may end anywhere from the goal to the stopping
    // distance, but it must still come to rest. With braking on and a distance of 3, it has to end
    // between 2.5 and 3.05 m.
    for (Case c : {Case{0, true, 0}, Case{3, true, 2.5f}, Case{3, false, 0}}) {
        TempDir dir;
        NavWorld t(dir.path());
        pe::NavAgent* agent = nullptr;
        t.Load([&](pe::Scene& s) {
            AddGround(s);
            agent = &AddAgent(s, Vec3(-20, 0, 0));
            agent->speed = 5;
            agent->stoppingDistance = c.stoppingDistance;
            agent->autoBraking = c.autoBraking;
        });
        ASSERT_TRUE(agent->SetDestination(Vec3(20, 0, 0)));
        // 40 m at 5 m/s take 8 s, which leaves several seconds to settle before the speed is read.
        t.Step(60 * 15);
        EXPECT_LE(agent->remainingDistance(), c.stoppingDistance + 0.05f)
            << "stopping " << c.stoppingDistance;
        EXPECT_GE(agent->remainingDistance(), c.leastRemaining) << "stopping " << c.stoppingDistance;
        EXPECT_LT(glm::length(agent->velocity()), 0.05f) << "stopping " << c.stoppingDistance;
    }
}

TEST(NavAgent, DisabledAgentStaysPut) {
    struct Case {
        const char* how;
        void (*disable)(pe::NavAgent&);
        void (*enable)(pe::NavAgent&);
    };
    // Lambdas without captures convert to plain function pointers, so both ways of switching off
    // share one test body.
    const Case cases[] = {
        {"component disabled", [](pe::NavAgent& a) { a.SetEnabled(false); },
         [](pe::NavAgent& a) { a.SetEnabled(true); }},
        {"object deactivated", [](pe::NavAgent& a) { a.object().SetActive(false); },
         [](pe::NavAgent& a) { a.object().SetActive(true); }},
    };
    for (const Case& c : cases) {
        TempDir dir;
        NavWorld t(dir.path());
        pe::NavAgent* agent = nullptr;
        t.Load([&](pe::Scene& s) {
            AddGround(s);
            agent = &AddAgent(s, Vec3(-20, 0, 0));
        });
        ASSERT_TRUE(agent->SetDestination(Vec3(20, 0, 0)));
        t.Step(60);
        const Vec3 at = agent->object().position();
        ASSERT_GT(at.x, -18.0f) << c.how << ": it should be under way";

        c.disable(*agent);
        t.Step(120);
        // Exact equality is meant: a disabled agent must not be written to at all, not even by a
        // tiny height correction.
        EXPECT_EQ(agent->object().position(), at) << c.how;
        EXPECT_FALSE(agent->hasPath()) << c.how;
        EXPECT_FALSE(agent->SetDestination(Vec3(20, 0, 10))) << c.how;

        c.enable(*agent);
        EXPECT_FALSE(agent->hasPath()) << c.how << ": disabling drops the path";
        // The old goal has to be given again, because enabling does not bring back the dropped
        // path.
        ASSERT_TRUE(agent->SetDestination(Vec3(20, 0, 0))) << c.how;
        t.Step(60);
        EXPECT_GT(agent->object().position().x, at.x + 2) << c.how << ": walks on once enabled";
    }
}

TEST(NavAgent, KeepsItsSpeedFacesWhereItGoesAndCanBeStopped) {
    TempDir dir;
    NavWorld t(dir.path());
    pe::NavAgent* agent = nullptr;
    t.Load([&](pe::Scene& s) {
        AddGround(s);
        agent = &AddAgent(s, Vec3(-40, 0, 0));
        agent->speed = 4;
        agent->object().SetRotation(pe::EulerDegrees(0, -90, 0));  // facing away from the goal
    });
    const Vec3 goal(40, 0, 0);
    ASSERT_TRUE(agent->SetDestination(goal));
    // Two seconds give it time to reach full speed and turn round. It covers at most 8 of the 80
    // m, so braking near the goal doesn't disturb the readings.
    t.Step(120);
    EXPECT_NEAR(glm::length(agent->velocity()), 4, 0.2f);
    EXPECT_NEAR(glm::length(agent->desiredVelocity()), 4, 0.2f);
    // A dot product of 0.99 means within about 8 degrees of the goal's direction.
    EXPECT_GT(glm::dot(agent->object().forward(), Vec3(1, 0, 0)), 0.99f) << "it turned to face the goal";
    EXPECT_LT(Horizontal(agent->steeringTarget(), goal), 0.1f) << "open ground: the next corner is the goal";

    agent->SetStopped(true);
    t.Step(60);
    EXPECT_LT(glm::length(agent->velocity()), 0.05f);
    EXPECT_TRUE(agent->hasPath()) << "stopping keeps the path";
    const float stoppedX = agent->object().position().x;
    // No new destination is given: the agent must pick up the path it kept.
    agent->SetStopped(false);
    t.Step(60);
    EXPECT_GT(agent->object().position().x, stoppedX + 2);

    agent->speed = 0;
    // The first second lets it slow down; only the second one must show no movement.
    t.Step(60);
    const float heldX = agent->object().position().x;
    t.Step(60);
    EXPECT_NEAR(agent->object().position().x, heldX, 0.01f) << "speed 0 stands still";
}

TEST(NavAgent, TurnsNoFasterThanItsAngularSpeed) {
    TempDir dir;
    NavWorld t(dir.path());
    pe::NavAgent* agent = nullptr;
    t.Load([&](pe::Scene& s) {
        AddGround(s);
        agent = &AddAgent(s, Vec3(0, 0, 0));
        agent->angularSpeed = 90;
        agent->object().SetRotation(pe::EulerDegrees(0, 180, 0));  // facing -Z
    });
    ASSERT_TRUE(agent->SetDestination(Vec3(0, 0, 30)));  // behind it
    t.Step(30);                                          // half a second: at most 45 degrees
    // Rounding can push the dot product of two unit vectors just past 1, where acos returns NaN,
    // hence the clamp. The angle has no sign, so turning left or right is equally accepted.
    const float turned =
        std::acos(std::clamp(glm::dot(agent->object().forward(), Vec3(0, 0, -1)), -1.0f, 1.0f));
    // The lower bound of 40 shows that it really uses its turning rate, where the upper one alone
    // would pass for an agent that never turns.
    EXPECT_LE(turned * pe::kRadToDeg, 45.5f);
    EXPECT_GE(turned * pe::kRadToDeg, 40.0f);
}

TEST(NavAgent, WithoutUpdatePositionOnlyTheAgentMoves) {
    TempDir dir;
    NavWorld t(dir.path());
    pe::NavAgent* agent = nullptr;
    t.Load([&](pe::Scene& s) {
        AddGround(s);
        agent = &AddAgent(s, Vec3(-20, 0, 0));
        agent->updatePosition = false;
    });
    const Vec3 objectAt = agent->object().position();
    ASSERT_TRUE(agent->SetDestination(Vec3(20, 0, 0)));
    t.Step(60);
    EXPECT_EQ(agent->object().position(), objectAt);
    // The simulated agent has walked over 2 m while its object stayed behind, so game code can
    // read nextPosition() and move the object itself.
    EXPECT_GT(agent->nextPosition().x, -18.0f);
}

TEST(NavAgent, WarpMovesAtOnceAndPlansAgain) {
    TempDir dir;
    NavWorld t(dir.path());
    pe::NavAgent* agent = nullptr;
    t.Load([&](pe::Scene& s) {
        WallScene(s);
        agent = &AddAgent(s, Vec3(-20, 0, -40));
    });
    const Vec3 goal(-20, 0, 40);
    ASSERT_TRUE(agent->SetDestination(goal));
    t.Step(10);

    // The first path leads round the wall's east end. If the agent kept it after the warp, it
    // would turn away from a goal that is now straight ahead.
    ASSERT_TRUE(agent->Warp(Vec3(-20, 0, 30)));  // past the wall, 10 m from the goal
    EXPECT_LT(Horizontal(agent->object().position(), Vec3(-20, 0, 30)), 0.01f);
    EXPECT_TRUE(agent->hasPath());
    EXPECT_TRUE(t.StepUntil([&] { return Horizontal(agent->object().position(), goal) < 0.3f; }, 5))
        << "10 m at 3.5 m/s: the new path leads straight there";

    const Vec3 at = agent->object().position();
    // A refused warp must leave the agent where it was, not at the nearest edge of the mesh.
    EXPECT_FALSE(agent->Warp(Vec3(500, 0, 0))) << "no mesh out there";
    EXPECT_EQ(agent->object().position(), at);
}

TEST(NavAgent, FollowsItsObjectWhenGameCodeMovesIt) {
    TempDir dir;
    NavWorld t(dir.path());
    pe::NavAgent* agent = nullptr;
    t.Load([&](pe::Scene& s) {
        AddGround(s);
        agent = &AddAgent(s, Vec3(-20, 0, 0));
    });
    const Vec3 goal(-20, 0, 20);
    ASSERT_TRUE(agent->SetDestination(goal));
    t.Step(10);
    agent->object().SetPosition(Vec3(10, 0, 20));  // a teleport by game code, 30 m east of the goal
    // The agent notices the move during the next frame, so its own position is compared only after
    // a step.
    t.Step();
    EXPECT_LT(Horizontal(agent->nextPosition(), Vec3(10, 0, 20)), 0.3f);
    // The destination set before the teleport still holds. 30 m at 3.5 m/s take about 8.6 s.
    EXPECT_TRUE(t.StepUntil([&] { return Horizontal(agent->object().position(), goal) < 0.3f; }, 15));
}

TEST(NavAgent, FollowsADestinationThatMovesEveryFrame) {
    TempDir dir;
    NavWorld t(dir.path());
    pe::NavAgent* dog = nullptr;
    t.Load([&](pe::Scene& s) {
        WallScene(s);
        dog = &AddAgent(s, Vec3(-20, 0, -30), "dog");
        dog->speed = 6;
    });
    // The hunter walks east along the wall's south side at 2 m/s; the dog is told where he is every frame.
    Vec3 hunter(-20, 0, -5);
    // In 15 s the hunter walks 30 m, from x = -20 to 10. The dog starts 25 m away and gains on
    // him, which fails if a new destination each frame resets its speed or its path.
    for (int frame = 0; frame < 60 * 15; ++frame) {
        hunter.x = std::min(hunter.x + 2.0f / 60, 20.0f);
        ASSERT_TRUE(dog->SetDestination(hunter));
        t.Step();
    }
    EXPECT_LT(Horizontal(dog->destination(), hunter), 0.3f);
    EXPECT_LT(Horizontal(dog->object().position(), hunter), 1.0f);
}

TEST(NavAgent, AgentsWalkingAtEachOtherKeepApart) {
    // Fine steering sees the other coming and swerves early; coarse steering samples fewer ways round and
    // looks only at near neighbours, but still keeps apart. Head on and crossing at right angles, both
    // reaching the middle at once.
    struct Case {
        bool coarse;
        bool crossing;
        float minGapRadii;  // the closest the centres come, in sums of the two radii
    };
    for (Case c : {Case{false, false, 1.5f}, Case{false, true, 1.5f}, Case{true, false, 0.9f},
                   Case{true, true, 0.9f}}) {
        SCOPED_TRACE(std::string(c.coarse ? "coarse" : "fine") + (c.crossing ? ", crossing" : ", head on"));
        TempDir dir;
        NavWorld t(dir.path());
        pe::NavAgent* a = nullptr;
        pe::NavAgent* b = nullptr;
        // The 0.2 m keeps the pair from being exactly symmetrical. Since b's goal is its start
        // mirrored through the origin, its straight line still passes through the middle, where a
        // arrives at the same moment.
        const Vec3 bFrom = c.crossing ? Vec3(0.2f, 0, -15) : Vec3(15, 0, 0.2f);
        t.Load([&](pe::Scene& s) {
            AddGround(s);
            a = &AddAgent(s, Vec3(-15, 0, 0), "a");
            b = &AddAgent(s, bFrom, "b");
        });
        a->coarseSteering = b->coarseSteering = c.coarse;
        ASSERT_TRUE(a->SetDestination(Vec3(15, 0, 0)));
        ASSERT_TRUE(b->SetDestination(Vec3(-bFrom.x, 0, -bFrom.z)));
        // Tracked over the whole walk, as the closest moment is brief and the final positions say
        // nothing about it.
        float closest = 1e9f;
        for (int frame = 0; frame < 60 * 15; ++frame) {
            t.Step();
            closest = std::min(closest, Horizontal(a->object().position(), b->object().position()));
        }
        // A factor of 1 would mean the two circles just touch. Fine steering must leave half of
        // that sum as a gap; coarse steering may overlap by a tenth of it.
        EXPECT_GT(closest, (a->radius + b->radius) * c.minGapRadii);
        // Keeping apart is not enough: both must also get past each other and arrive.
        EXPECT_LT(a->remainingDistance(), 0.5f);
        EXPECT_LT(b->remainingDistance(), 0.5f);
    }
}

TEST(NavAgent, StaysPutWhereThereIsNoMesh) {
    TempDir dir;
    NavWorld t(dir.path());
    // Created before the load so that it catches warnings given while the scene starts.
    pe::LogCapture log;
    pe::NavAgent* lost = nullptr;
    pe::NavAgent* meshless = nullptr;
    t.Load([&](pe::Scene& s) {
        AddGround(s);
        lost = &AddAgent(s, Vec3(300, 0, 0), "lost");
    });
    EXPECT_FALSE(lost->isOnNavMesh());
    EXPECT_FALSE(lost->SetDestination(Vec3(0, 0, 0)));
    t.Step(120);
    EXPECT_EQ(lost->object().position(), Vec3(300, 0, 0));
    // The failed SetDestination and the 120 frames must add no further warnings, or a lost agent
    // would flood the log.
    EXPECT_EQ(log.Count("'lost' at (300, 0, 0) is not on the navigation mesh"), 1) << "warned once";

    t.Load([&](pe::Scene& s) { meshless = &AddAgent(s, Vec3(1, 0, 1), "meshless"); }, "empty");
    EXPECT_FALSE(t.nav.hasMesh());
    EXPECT_FALSE(meshless->SetDestination(Vec3(5, 0, 5)));
    t.Step(30);
    EXPECT_EQ(meshless->object().position(), Vec3(1, 0, 1));
    // Zero here does not mean arrived: without a path there is no distance to report, so callers
    // should look at hasPath() too.
    EXPECT_EQ(meshless->remainingDistance(), 0);
}

}  // namespace

namespace {

TEST(NavAgent, AnAgentKeptAcrossScenesWalksOnTheNextScenesMesh) {
    TempDir dir;
    NavWorld t(dir.path());
    pe::NavAgent* dog = nullptr;
    t.Load([&](pe::Scene& s) {
        AddGround(s, 40);
        dog = &AddAgent(s, Vec3(0, 0, 0), "dog");
    });
    t.world.KeepAcrossScenes(dog->object());
    // The new ground lies at height 3 while the kept agent stands at height 0, so it has to be
    // lifted onto the new mesh as well as registered with it.
    t.Load([](pe::Scene& s) { AddGround(s, 60, 2, [](float, float) { return 3.0f; }); }, "next");
    ASSERT_TRUE(dog->isOnNavMesh());
    EXPECT_NEAR(dog->object().position().y, 3, 0.11f) << "put on the new ground";
    ASSERT_TRUE(dog->SetDestination(Vec3(25, 3, 0)));
    t.Step(60 * 10);
    EXPECT_LT(dog->remainingDistance(), 0.3f);
}

TEST(NavAgent, APausedWorldHoldsItsAgents) {
    TempDir dir;
    NavWorld t(dir.path());
    pe::NavAgent* agent = nullptr;
    t.Load([&](pe::Scene& s) {
        AddGround(s);
        agent = &AddAgent(s, Vec3(-20, 0, 0));
    });
    ASSERT_TRUE(agent->SetDestination(Vec3(20, 0, 0)));
    t.Step(30);
    t.world.SetTimeScale(0);
    const Vec3 at = agent->object().position();
    t.Step(60);
    EXPECT_EQ(agent->object().position(), at);
    // The path survives the pause, so the agent walks on without a new destination.
    t.world.SetTimeScale(1);
    t.Step(30);
    EXPECT_GT(agent->object().position().x, at.x + 1);
}

TEST(NavAgent, DestroyedAgentsLeaveTheCrowdToTheOthers) {
    TempDir dir;
    NavWorld t(dir.path());
    std::vector<pe::NavAgent*> herd;
    t.Load([&](pe::Scene& s) {
        AddGround(s);
        // Lanes 4 m apart, from z = -10 to 10, leave the agents little reason to steer round each
        // other.
        for (int i = 0; i < 6; ++i) herd.push_back(&AddAgent(s, Vec3(-30, 0, -10.0f + 4 * i)));
    });
    for (pe::NavAgent* a : herd) ASSERT_TRUE(a->SetDestination(a->object().position() + Vec3(60, 0, 0)));
    t.Step(30);
    // Destroying agents from the middle of the herd shows whether the others keep their own places
    // in the crowd. These three pointers are not used again.
    for (int i : {1, 3, 4}) t.world.Destroy(herd[static_cast<std::size_t>(i)]->object());
    t.Step(30);
    pe::NavAgent& late = AddAgent(t.world.activeScene(), Vec3(-30, 0, 20), "late");  // takes a freed place
    ASSERT_TRUE(late.SetDestination(Vec3(30, 0, 20)));
    // 60 m at 3.5 m/s take about 17 s, so 20 s are enough even for the late starter.
    t.Step(60 * 20);
    for (int i : {0, 2, 5}) EXPECT_LT(herd[static_cast<std::size_t>(i)]->remainingDistance(), 0.3f) << i;
    EXPECT_LT(Horizontal(late.object().position(), Vec3(30, 0, 20)), 0.3f);
}

}  // namespace
