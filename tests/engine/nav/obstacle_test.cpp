/*
 * Checks how obstacles cut the navigation mesh, either carved at run time or baked in when it is
 * built. Carving follows in a frame, so the tests call Step after adding, moving or switching such
 * an obstacle and before querying. Baked obstacles belong to the build input and so change its
 * hash. A path of two corners stands for an open straight way and a longer list for a detour,
 * while a sample with a small radius tells whether a point has been cut out.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"
#include "tests/engine/nav/nav_fixture.h"

using namespace navtest;
using pe::Vec3;

namespace {

// Compares x and z only and takes no account of rotation; a point exactly on the edge counts as
// outside.
bool Inside(const Vec3& p, const Vec3& center, const Vec3& halfExtents) {
    return std::abs(p.x - center.x) < halfExtents.x && std::abs(p.z - center.z) < halfExtents.z;
}

TEST(NavObstacle, AnObstacleSwitchedOnInTheWayIsWalkedRound) {
    TempDir dir;
    NavWorld t(dir.path());
    pe::NavAgent* agent = nullptr;
    pe::NavMeshObstacle* carcass = nullptr;
    t.Load([&](pe::Scene& s) {
        AddGround(s);
        agent = &AddAgent(s, Vec3(-30, 0, 0));
        agent->speed = 5;
        // A carcass-to-be: its obstacle stays off until the animal dies.
        carcass = &AddObstacle(s, Vec3(0, 0, 0), Vec3(6, 2, 6));
        carcass->SetEnabled(false);
    });
    const Vec3 goal(30, 0, 0);
    ASSERT_TRUE(agent->SetDestination(goal));
    // One second at 5 m/s takes the agent to x = -25 at the furthest, so it is already following a
    // straight path when the obstacle appears ahead of it.
    t.Step(60);
    ASSERT_LT(agent->object().position().x, -20.0f) << "still well short of the carcass";
    EXPECT_FALSE(carcass->isCarving());

    carcass->SetEnabled(true);
    t.Step();
    EXPECT_TRUE(carcass->isCarving());
    bool entered = false;
    const bool arrived = t.StepUntil(
        [&] {
            // StepUntil calls this before each frame, so the flag covers the walk up to arrival.
            // The half extent of 3 leaves out the agent radius: only the agent's centre entering
            // the box itself counts.
            entered |= Inside(agent->object().position(), Vec3(0), Vec3(3));
            return Horizontal(agent->object().position(), goal) < 0.3f;
        },
        30);
    EXPECT_TRUE(arrived);
    EXPECT_FALSE(entered) << "it walked through the carcass";
}

TEST(NavObstacle, SwitchingOffOrMovingAnObstacleReopensTheWay) {
    TempDir dir;
    NavWorld t(dir.path());
    pe::NavMeshObstacle* rock = nullptr;
    t.Load([&](pe::Scene& s) {
        AddGround(s);
        rock = &AddObstacle(s, Vec3(0, 0, 0), Vec3(6, 2, 6));
    });
    t.Step();
    pe::NavPath path;
    auto cornersAcross = [&] {
        EXPECT_TRUE(t.nav.CalculatePath(Vec3(-20, 0, 0), Vec3(20, 0, 0), path));
        return path.corners.size();
    };
    EXPECT_GT(cornersAcross(), 2u) << "round the rock";
    EXPECT_FALSE(t.nav.SamplePosition(Vec3(0, 0, 0), 2)) << "3 m from the centre to the edge, and 0.5 more";

    rock->object().SetPosition(Vec3(0, 0, 20));
    t.Step();
    EXPECT_EQ(cornersAcross(), 2u) << "the rock has moved out of the way";
    EXPECT_TRUE(t.nav.SamplePosition(Vec3(0, 0, 0), 0.1f));
    EXPECT_FALSE(t.nav.SamplePosition(Vec3(0, 0, 20), 2)) << "and is carved where it now is";

    // Blocks the way again first, so that the straight path at the end can only come from
    // switching the obstacle off.
    rock->object().SetPosition(Vec3(0, 0, 0));
    t.Step();
    EXPECT_GT(cornersAcross(), 2u);
    rock->SetEnabled(false);
    t.Step();
    EXPECT_EQ(cornersAcross(), 2u) << "switched off";
}

TEST(NavObstacle, FootprintsTurnWithTheirObject) {
    // A 10 x 2 m box turned 90 degrees lies along z: (0, 4) is inside it, (4, 0) is not.
    for (bool baked : {true, false}) {
        TempDir dir;
        NavWorld t(dir.path());
        t.Load([&](pe::Scene& s) {
            AddGround(s, 40);
            pe::NavMeshObstacle& wall = AddObstacle(s, Vec3(0), Vec3(10, 2, 2), baked);
            // Turned, the box spans z from -5 to 5 and x from -1 to 1, or 1.5 with the agent
            // radius. The mesh nearest to (0, 4) is then 1.5 m away, out of reach of the 0.3 m
            // search.
            wall.object().SetRotation(pe::EulerDegrees(0, 90, 0));
        });
        t.Step();
        const char* kind = baked ? "baked" : "carving";
        EXPECT_FALSE(t.nav.SamplePosition(Vec3(0, 0, 4), 0.3f)) << kind;
        EXPECT_TRUE(t.nav.SamplePosition(Vec3(4, 0, 0), 0.1f)) << kind;
    }
}

TEST(NavObstacle, BakedObstaclesAreCutOutAtBuildAndChangeTheCacheKey) {
    TempDir dir;
    NavWorld t(dir.path());
    t.Load([](pe::Scene& s) { AddGround(s, 40); });
    const uint64_t bare = t.nav.stats().inputHash;
    EXPECT_TRUE(t.nav.SamplePosition(Vec3(5, 0, 5), 0.1f));

    pe::NavMeshObstacle* tree = nullptr;
    t.Load([&](pe::Scene& s) {
        AddGround(s, 40);
        tree = &AddObstacle(s, Vec3(5, 0, 5), Vec3(1), true, "tree");
        tree->shape = pe::NavMeshObstacle::Shape::Cylinder;
        tree->radius = 1;
        tree->height = 4;
    });
    EXPECT_NE(t.nav.stats().inputHash, bare);
    // Both loads share one cache directory; with a different hash the first mesh cannot stand in
    // for the second, so two builds are counted.
    EXPECT_EQ(t.nav.stats().builds, 2);
    const auto near = t.nav.SamplePosition(Vec3(5, 0, 5), 3);
    ASSERT_TRUE(near);
    EXPECT_NEAR(Horizontal(*near, Vec3(5, 0, 5)), 1.5f, 0.35f) << "trunk radius and agent radius";
    EXPECT_FALSE(tree->isCarving()) << "it is part of the mesh, not carved at run time";
}

TEST(NavObstacle, MoreCarvingObstaclesThanAllowedAreReported) {
    TempDir dir;
    pe::NavigationOptions options;
    options.maxObstacles = 1;
    NavWorld t(dir.path(), options);
    pe::LogCapture log;
    pe::NavMeshObstacle* second = nullptr;
    t.Load([&](pe::Scene& s) {
        AddGround(s, 40);
        AddObstacle(s, Vec3(-10, 0, 0), Vec3(2), false, "first");
        second = &AddObstacle(s, Vec3(10, 0, 0), Vec3(2), false, "second");
    });
    t.Step(3);
    EXPECT_FALSE(second->isCarving());
    // Three frames have run but one message is expected: the refusal is logged once, not per
    // frame.
    EXPECT_EQ(log.Count("obstacle 'second' is not carved"), 1);
    // The first box reaches 1 m from its centre and the agent radius adds 0.5, beyond the 1 m
    // search; the second spot is still mesh.
    EXPECT_FALSE(t.nav.SamplePosition(Vec3(-10, 0, 0), 1));
    EXPECT_TRUE(t.nav.SamplePosition(Vec3(10, 0, 0), 0.1f));
}

}  // namespace
