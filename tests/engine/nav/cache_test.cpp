/*
 * Checks when a navigation mesh is built and when it comes from a file on disk. A test points a
 * world at a temporary directory, usually loads a scene more than once, and reads the running
 * counters builds and cacheLoads together with the .nav files in the directory. The counters
 * belong to one world and add up over its loads, so the expected values depend on the order of the
 * loads. Where the mesh itself matters, a path around a wall shows that it is usable.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "tests/engine/nav/nav_fixture.h"

using namespace navtest;
using pe::Vec3;
namespace fs = std::filesystem;

namespace {

// The wall spans x from -50 to 30 on ground that reaches from -50 to 50, so it closes one side and
// leaves a 20 m gap at the other. A path across z = 0 has to go round the end at x = 30.
void WallLevel(pe::Scene& s) {
    AddGround(s);
    AddBox(s, Vec3(-10, 1.5f, 0), Vec3(80, 3, 1));
}

// The error_code overload makes a directory that does not exist yield an empty list instead of an
// exception. The order of the files is whatever the file system gives.
std::vector<fs::path> CacheFiles(const std::string& dir) {
    std::vector<fs::path> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.path().extension() == ".nav") out.push_back(e.path());
    return out;
}

// Straight across would be 80 m; round the wall's end at x = 30 it is about 2 * 64 = 128 m. A
// result over 100 therefore shows that the wall is in the mesh.
float PathLengthAcross(pe::NavigationWorld& nav) {
    pe::NavPath path;
    EXPECT_TRUE(nav.CalculatePath(Vec3(-20, 0, -40), Vec3(-20, 0, 40), path));
    EXPECT_EQ(path.status, pe::NavPathStatus::Complete);
    return path.Length();
}

TEST(NavCache, ASecondLoadOfTheSameSceneSkipsTheBuild) {
    TempDir dir;
    pe::LogCapture log;
    float firstLength = 0;
    {
        NavWorld t(dir.path());
        t.world.AddToBuildList("level", WallLevel);
        t.world.LoadScene("level");
        t.Step();
        EXPECT_EQ(t.nav.stats().builds, 1);
        EXPECT_EQ(t.nav.stats().cacheLoads, 0);
        EXPECT_EQ(CacheFiles(dir.path()).size(), 1u);
        firstLength = PathLengthAcross(t.nav);

        t.world.LoadScene("level");
        t.Step();
        EXPECT_EQ(t.nav.stats().builds, 1) << "the mesh was built again";
        EXPECT_EQ(t.nav.stats().cacheLoads, 1);
        EXPECT_EQ(log.Count("loaded the navigation mesh of scene 'level' from the cache"), 1);
        EXPECT_NEAR(PathLengthAcross(t.nav), firstLength, 0.01f);
    }
    // The cache outlives the run: a new world (the next start of the game) reads it too.
    NavWorld next(dir.path());
    pe::NavAgent* agent = nullptr;
    // The agent is extra to WallLevel, and the builds count of 0 below requires that it does not
    // count as changed geometry.
    next.Load(
        [&](pe::Scene& s) {
            WallLevel(s);
            agent = &AddAgent(s, Vec3(-20, 0, -40));
        },
        "level");
    EXPECT_EQ(next.nav.stats().builds, 0);
    EXPECT_EQ(next.nav.stats().cacheLoads, 1);
    EXPECT_NEAR(PathLengthAcross(next.nav), firstLength, 0.01f);
    ASSERT_TRUE(agent->SetDestination(Vec3(-20, 0, 40)));
    next.Step(60);
    EXPECT_GT(glm::length(agent->velocity()), 3.0f) << "agents walk on a mesh from the cache";
}

TEST(NavCache, ChangedGeometryIsBuiltAfresh) {
    TempDir dir;
    NavWorld t(dir.path());
    t.Load(WallLevel);
    t.Load([](pe::Scene& s) {
        AddGround(s);
        AddBox(s, Vec3(-5, 1.5f, 0), Vec3(80, 3, 1));  // the wall moved 5 m
    });
    // Both meshes keep a file of their own: the moved wall does not overwrite the first one.
    EXPECT_EQ(t.nav.stats().builds, 2);
    EXPECT_EQ(t.nav.stats().cacheLoads, 0);
    EXPECT_EQ(CacheFiles(dir.path()).size(), 2u);
}

TEST(NavCache, RebuildIgnoresTheCache) {
    TempDir dir;
    NavWorld t(dir.path());
    t.Load(WallLevel);
    ASSERT_TRUE(t.nav.Rebuild(t.world));
    EXPECT_EQ(t.nav.stats().builds, 2);
    // Build, unlike Rebuild, looks in the cache first, and it finds a file for the unchanged
    // scene.
    ASSERT_TRUE(t.nav.Build(t.world));
    EXPECT_EQ(t.nav.stats().cacheLoads, 1);
}

TEST(NavCache, AnUnusableFileIsReplacedByABuild) {
    struct Case {
        const char* damage;
        void (*apply)(const fs::path& file, const fs::path& other);
    };
    const Case cases[] = {
        {"cut in half", [](const fs::path& f, const fs::path&) { fs::resize_file(f, fs::file_size(f) / 2); }},
        {"one byte changed",
         [](const fs::path& f, const fs::path&) {
             std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
             // Opening for both in and out does not truncate, so the file keeps its size and is
             // touched in the middle.
             io.seekp(static_cast<std::streamoff>(fs::file_size(f) / 2));
             io.put('\x5a');
         }},
        {"empty", [](const fs::path& f, const fs::path&) { fs::resize_file(f, 0); }},
        {"another mesh's file",
         [](const fs::path& f, const fs::path& other) {
             // This file is intact but holds the mesh of other geometry, so checking for damage
             // alone would accept it.
             fs::copy_file(other, f, fs::copy_options::overwrite_existing);
         }},
    };
    for (const Case& c : cases) {
        TempDir dir;
        NavWorld t(dir.path());
        t.Load([](pe::Scene& s) { AddGround(s, 30); }, "other");
        const fs::path other = CacheFiles(dir.path()).at(0);
        t.Load(WallLevel, "level");
        // Directory order is unspecified, so the file of "level" is found as the one that is not
        // other.
        const fs::path file = CacheFiles(dir.path()).at(0) == other ? CacheFiles(dir.path()).at(1)
                                                                    : CacheFiles(dir.path()).at(0);
        c.apply(file, other);

        pe::LogCapture log;
        t.Load(WallLevel, "level");
        EXPECT_TRUE(log.Contains("cannot be used")) << c.damage;
        // One build for other, one for level and one to replace the damaged file.
        EXPECT_EQ(t.nav.stats().builds, 3) << c.damage;
        EXPECT_GT(PathLengthAcross(t.nav), 100.0f) << c.damage;

        t.Load(WallLevel, "level");
        EXPECT_EQ(t.nav.stats().cacheLoads, 1) << c.damage << ": the rebuilt file is good again";
    }
}

TEST(NavCache, AnUnwritableCacheIsReportedAndPlayGoesOn) {
    TempDir dir;
    const std::string blocked = (dir / "not-a-directory").string();
    std::ofstream(blocked) << "a file where the cache directory should be";
    // No directory can be created below a regular file, so writing the cache has to fail.
    NavWorld t(blocked + "/nav");
    pe::LogCapture log;
    t.Load(WallLevel);
    EXPECT_TRUE(log.Contains("cannot write the navigation cache"));
    EXPECT_TRUE(t.nav.hasMesh());
    EXPECT_GT(PathLengthAcross(t.nav), 100.0f);
}

TEST(NavCache, SwitchedOffTheCacheWritesNothing) {
    TempDir dir;
    pe::NavigationOptions options;
    options.useCache = false;
    NavWorld t(dir.path(), options);
    t.Load(WallLevel);
    t.Load(WallLevel);
    EXPECT_EQ(t.nav.stats().builds, 2);
    EXPECT_TRUE(CacheFiles(dir.path()).empty());
}

TEST(NavCache, OnlyTheNewestFilesAreKept) {
    TempDir dir;
    pe::NavigationOptions options;
    options.maxCacheFiles = 2;
    NavWorld t(dir.path(), options);
    for (float size : {20.0f, 30.0f, 40.0f}) {
        t.Load([&](pe::Scene& s) { AddGround(s, size); });
        // File times are coarse on some file systems; age the older files so the order is clear.
        for (const fs::path& f : CacheFiles(dir.path()))
            fs::last_write_time(f, fs::last_write_time(f) - std::chrono::seconds(10));
    }
    // Three different grounds were built and stored, and the limit of 2 has removed one file.
    EXPECT_EQ(CacheFiles(dir.path()).size(), 2u);
    t.Load([](pe::Scene& s) { AddGround(s, 40); });
    EXPECT_EQ(t.nav.stats().cacheLoads, 1) << "the newest is among them";
}

TEST(NavCache, WithoutADirectoryOfItsOwnItCachesUnderThePlatformsNameOrNowhere) {
    TempDir cacheHome;
    for (const std::string product : {"sim", ""}) {
        pe::HeadlessPlatform platform({.productName = product}, {.cacheHome = cacheHome.path()});
        pe::World world(platform, {.fixedDeltaTime = 1.0f / 60});
        auto& nav = world.AddService(std::make_unique<pe::NavigationWorld>());
        world.LoadSceneNow("test", WallLevel);
        world.LoadSceneNow("test", WallLevel);
        if (product.empty()) {
            EXPECT_EQ(nav.cacheDirectory(world), "");
            EXPECT_EQ(nav.stats().builds, 2) << "a nameless platform has no cache";
        } else {
            EXPECT_EQ(nav.cacheDirectory(world), (fs::path(cacheHome.path()) / "sim" / "nav").string());
            EXPECT_EQ(CacheFiles(nav.cacheDirectory(world)).size(), 1u);
            EXPECT_EQ(nav.stats().cacheLoads, 1);
        }
    }
    // Both runs share cacheHome, so the one regular file is that of the named run; directories add
    // 0.
    int filesWritten = 0;
    for (const auto& e : fs::recursive_directory_iterator(cacheHome.path()))
        filesWritten += e.is_regular_file();
    EXPECT_EQ(filesWritten, 1) << "the nameless run wrote nothing";
}

}  // namespace
