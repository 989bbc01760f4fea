/*
 * Builds small worlds out of height fields and boxes and checks the navigation mesh made from them
 * through point sampling, path finding, ray casts, build statistics and log text. Each case makes
 * a TempDir first and a NavWorld after it, so the cache directory outlives the world that uses it.
 * Geometry goes in through the callback given to Load, and the mesh can be queried as soon as Load
 * returns, with no frame stepped. Expected positions are worked out from the geometry and the 0.5
 * m agent radius, with a tolerance for the coarseness of the mesh.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/log.h"
#include "tests/engine/nav/nav_fixture.h"

using namespace navtest;
using pe::Vec3;

namespace {

TEST(NavMesh, SamplePositionFindsTheNearestPointWithinTheRadius) {
    TempDir dir;
    NavWorld t(dir.path());
    t.Load([](pe::Scene& s) { AddGround(s, 40); });  // x and z from -20 to 20
    ASSERT_TRUE(t.nav.hasMesh());
    // The mesh keeps the agent radius (0.5 m) from the ground's edge, so it ends at 19.5.
    struct Case {
        Vec3 point;
        float radius;
        std::optional<Vec3> expected;
    };
    const Case cases[] = {
        {{3, 0, 4}, 1, Vec3(3, 0, 4)},       // on the ground
        {{3, 1.5f, 4}, 2, Vec3(3, 0, 4)},    // above it: dropped onto it
        {{22, 0, 0}, 3, Vec3(19.5f, 0, 0)},  // off the edge: the edge
        {{22, 0, 0}, 2, std::nullopt},       // too far off the edge
        {{3, 6, 4}, 5, std::nullopt},        // too far above
    };
    for (const Case& c : cases) {
        const auto hit = t.nav.SamplePosition(c.point, c.radius);
        ASSERT_EQ(hit.has_value(), c.expected.has_value())
            << c.point.x << ", " << c.point.y << " r " << c.radius;
        // Both sides agree on has_value() by now, so a filled hit means that expected may be
        // dereferenced too.
        if (!hit) continue;
        EXPECT_NEAR(hit->x, c.expected->x, 0.35f);
        EXPECT_NEAR(hit->y, c.expected->y, 0.11f);
        EXPECT_NEAR(hit->z, c.expected->z, 0.35f);
    }
}

TEST(NavMesh, FollowsTheHeightOfTheTerrain) {
    TempDir dir;
    NavWorld t(dir.path());
    // The peak is 4 m at the origin; at (5, -3) the height is 4 * exp(-34 / 200), about 3.37 m.
    auto hill = [](float x, float z) { return 4.0f * std::exp(-(x * x + z * z) / 200.0f); };
    pe::NavAgent* walker = nullptr;
    t.Load([&](pe::Scene& s) {
        AddGround(s, 60, 1, hill);
        // Starts at y = 0 although the hill is already about 0.17 m high here (4 * exp(-626 /
        // 200)), which still fits the 0.3 m limit checked below.
        walker = &AddAgent(s, Vec3(-25, 0, 1));
    });
    for (Vec3 p : {Vec3(0, 0, 0), Vec3(5, 0, -3), Vec3(-12, 0, 8), Vec3(20, 0, 20)}) {
        // The query point hangs 1 m above the slope, so a height that matches the hill has to come
        // from the mesh and not from the point passed in.
        const auto hit = t.nav.SamplePosition(Vec3(p.x, hill(p.x, p.z) + 1, p.z), 2);
        ASSERT_TRUE(hit) << p.x << ", " << p.z;
        EXPECT_NEAR(hit->y, hill(p.x, p.z), 0.25f) << p.x << ", " << p.z;
    }
    // An agent walking over the hilltop keeps its feet on the ground all the way.
    ASSERT_TRUE(walker->SetDestination(Vec3(25, 0, 1)));
    float worst = 0;
    // Twenty simulated seconds; getting from x = -25 past 24 in that time takes an average of
    // about 2.5 m/s.
    for (int frame = 0; frame < 60 * 20; ++frame) {
        t.Step();
        const Vec3 p = walker->object().position();
        worst = std::max(worst, std::abs(p.y - hill(p.x, p.z)));
    }
    EXPECT_GT(walker->object().position().x, 24.0f);
    EXPECT_LT(worst, 0.3f);
}

TEST(NavMesh, CalculatePathGoesRoundWalls) {
    TempDir dir;
    NavWorld t(dir.path());
    t.Load([](pe::Scene& s) {
        AddGround(s);
        // The wall covers x from -50 to 30, flush with the ground's west edge, so the east end is
        // the only way past.
        AddBox(s, Vec3(-10, 1.5f, 0), Vec3(80, 3, 1));
    });
    pe::NavPath path;
    ASSERT_TRUE(t.nav.CalculatePath(Vec3(-20, 0, -40), Vec3(-20, 0, 40), path));
    EXPECT_EQ(path.status, pe::NavPathStatus::Complete);
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_LT(Horizontal(path.corners.front(), Vec3(-20, 0, -40)), 0.01f);
    EXPECT_LT(Horizontal(path.corners.back(), Vec3(-20, 0, 40)), 0.01f);
    // Round the east end of the wall (x = 30), keeping the agent radius from it.
    bool rounded = false;
    // The wall's end plus the radius is x = 30.5, and its half thickness plus the radius is 1.0 m
    // in z; both limits leave a little slack.
    for (const Vec3& c : path.corners) rounded |= c.x >= 30.4f && std::abs(c.z) < 1.2f;
    EXPECT_TRUE(rounded);
    // Two equal legs, each 50.5 m in x and 40 m in z, make about 128.8 m, against 80 m straight
    // through the wall.
    EXPECT_NEAR(path.Length(), 2 * std::hypot(50.5f, 40.0f), 3.0f);
}

TEST(NavMesh, AnUnreachableTargetGivesAPartialPath) {
    TempDir dir;
    NavWorld t(dir.path());
    t.Load([](pe::Scene& s) {
        AddGround(s);
        // A closed pen of four walls round (20, 20): its inside is walkable but cannot be reached.
        AddBox(s, Vec3(20, 1.5f, 14), Vec3(13, 3, 1), "south");
        AddBox(s, Vec3(20, 1.5f, 26), Vec3(13, 3, 1), "north");
        AddBox(s, Vec3(14, 1.5f, 20), Vec3(1, 3, 13), "west");
        AddBox(s, Vec3(26, 1.5f, 20), Vec3(1, 3, 13), "east");
    });
    pe::NavPath path;
    ASSERT_TRUE(t.nav.CalculatePath(Vec3(-30, 0, -30), Vec3(20, 0, 20), path));
    EXPECT_EQ(path.status, pe::NavPathStatus::Partial);
    const Vec3 end = path.corners.back();
    EXPECT_LT(Horizontal(end, Vec3(20, 0, 20)), 8.0f) << "ends next to the pen";
    // Inside the pen the mesh reaches 5 m from the centre (5.5 m to the wall faces less the
    // radius) and outside it starts at 7 m, so 6 m tells the two apart.
    EXPECT_TRUE(std::abs(end.x - 20) > 6 || std::abs(end.z - 20) > 6) << "and outside it";

    // The same path object still holds the partial result, so this also shows that a failed call
    // clears the old corners.
    EXPECT_FALSE(t.nav.CalculatePath(Vec3(-30, 0, -30), Vec3(300, 0, 0), path)) << "an end off the mesh";
    EXPECT_EQ(path.status, pe::NavPathStatus::Invalid);
    EXPECT_TRUE(path.corners.empty());
}

TEST(NavMesh, RaycastStopsAtTheFirstEdge) {
    TempDir dir;
    NavWorld t(dir.path());
    t.Load([](pe::Scene& s) {
        AddGround(s);
        AddBox(s, Vec3(0, 1.5f, 10), Vec3(20, 3, 1));
    });
    const pe::NavRaycastHit blocked = t.nav.Raycast(Vec3(0, 0, 0), Vec3(0, 0, 20));
    EXPECT_TRUE(blocked.blocked);
    // The wall's south face is at z = 9.5 and the mesh keeps 0.5 m from it.
    EXPECT_NEAR(blocked.position.z, 9.0f, 0.35f);
    EXPECT_NEAR(blocked.distance, 9.0f, 0.35f);
    EXPECT_LT(blocked.normal.z, -0.9f) << "the edge faces back at the ray";

    const pe::NavRaycastHit clear = t.nav.Raycast(Vec3(0, 0, 0), Vec3(20, 0, 0));
    EXPECT_FALSE(clear.blocked);
    EXPECT_LT(Horizontal(clear.position, Vec3(20, 0, 0)), 0.01f);
    EXPECT_NEAR(clear.distance, 20, 0.05f);
}

TEST(NavMesh, SourcesDecideWhatIsWalkable) {
    struct Case {
        const char* what;
        bool walkable;
        Vec3 scale;
        bool topWalkable;
    };
    for (Case c : {Case{"walkable platform", true, {1, 1, 1}, true},
                   Case{"platform that only blocks", false, {1, 1, 1}, false},
                   Case{"mirrored platform", true, {-1, 1, 1}, true}}) {
        TempDir dir;
        NavWorld t(dir.path());
        t.Load([&](pe::Scene& s) {
            AddGround(s, 40);
            // Taller than a step: a lower one that only blocks would still be walked over like a kerb.
            pe::Object& platform = AddBox(s, Vec3(0, 0.5f, 0), Vec3(10, 1, 10), "platform");
            // A negative scale on one axis reverses the winding of triangles, so the mirrored case
            // shows that the top still counts as facing up.
            platform.SetLocalScale(c.scale);
            platform.GetComponent<pe::NavMeshSource>()->walkable = c.walkable;
        });
        // The 0.4 m radius reaches down to y = 0.7, so a hit can only be the platform's top at 1.0
        // and not the ground at 0.
        const auto onTop = t.nav.SamplePosition(Vec3(0, 1.1f, 0), 0.4f);
        EXPECT_EQ(onTop.has_value(), c.topWalkable) << c.what;
        if (onTop) {
            EXPECT_NEAR(onTop->y, 1.0f, 0.11f) << c.what;
        }
    }
}

TEST(NavMesh, BadGeometryIsReportedAndLeftOut) {
    TempDir dir;
    NavWorld t(dir.path());
    // Capturing has to start before Load, because the bad data is handed over inside it.
    pe::LogCapture log;
    pe::NavMeshSource* grid = nullptr;
    pe::NavMeshSource* mesh = nullptr;
    t.Load([&](pe::Scene& s) {
        grid = &s.Create("grid").AddComponent<pe::NavMeshSource>();
        // A 3 x 3 grid needs 9 heights and gets 4; the mesh below has two vertices, so its highest
        // valid index is 1.
        grid->SetHeightField(3, 3, 1, 1, {0, 0, 0, 0});
        mesh = &s.Create("mesh").AddComponent<pe::NavMeshSource>();
        mesh->SetMesh({Vec3(0), Vec3(1, 0, 0)}, {0, 1, 2});
    });
    EXPECT_TRUE(log.Contains("height field 3 x 3 with 4 heights"));
    EXPECT_TRUE(log.Contains("mesh index 2 is past its 2 vertices"));
    EXPECT_EQ(grid->kind(), pe::NavMeshSource::Kind::None);
    EXPECT_EQ(mesh->kind(), pe::NavMeshSource::Kind::None);
    // With both sources refused there is no geometry left, so no mesh exists and even a 10 m
    // search finds nothing.
    EXPECT_FALSE(t.nav.hasMesh());
    EXPECT_FALSE(t.nav.SamplePosition(Vec3(0), 10));
}

TEST(NavMesh, UnusableSettingsFailTheBuildWithAReason) {
    TempDir dir;
    pe::NavigationOptions options;
    options.build.tileSizeCells = 400;
    NavWorld t(dir.path(), options);
    pe::LogCapture log;
    // The options are accepted when the world is made; the refusal comes in the build during Load,
    // and the message carries Load's default scene name.
    t.Load([](pe::Scene& s) { AddGround(s, 20); });
    EXPECT_FALSE(t.nav.hasMesh());
    EXPECT_TRUE(log.Contains("cannot build the navigation mesh of scene 'test' (tile size 400 cells"));
}

TEST(NavMesh, ATerrainLargerThanOneTileJoinsUp) {
    TempDir dir;
    NavWorld t(dir.path());
    t.Load([](pe::Scene& s) { AddGround(s, 120, 4); });  // 19.2 m tiles: 7 x 7 of them
    // 120 / 19.2 is 6.25, hence 7 tiles a side; the limit of 36 (6 x 6) is looser than that.
    EXPECT_GE(t.nav.stats().tiles, 36);
    pe::NavPath path;
    ASSERT_TRUE(t.nav.CalculatePath(Vec3(-55, 0, -55), Vec3(55, 0, 55), path));
    EXPECT_EQ(path.status, pe::NavPathStatus::Complete);
    EXPECT_EQ(path.corners.size(), 2u) << "open ground is one straight leg across every tile seam";
}

}  // namespace
