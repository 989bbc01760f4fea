/*
 * Takes a world through scene switches and resource loads one frame at a time, comparing what can
 * be seen before and after each step. Scenes come from the build list or from a builder passed on
 * the spot. Queued loads take effect inside a later Step, whereas LoadSceneNow has switched by the
 * time it returns. Journals and update counters show which objects woke, ran or went away. The
 * resource test steps no frames: it works on the world's registry directly and counts how often
 * its factories run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "engine/core/log.h"
#include "tests/engine/core/test_world.h"

using coretest::Journal;
using coretest::TestWorld;

namespace {

struct Ticker : pe::Component {
    int updates = 0;
    void OnUpdate() override { ++updates; }
};

// Puts "first" at build index 0 and "big" at index 1. Each step of "big" makes one object, so 3
// steps give part0 to part2 and a background load has several units to report progress on.
void AddScenes(pe::World& w, int steps) {
    w.AddToBuildList("first", [](pe::Scene& s) { s.Create("in-first"); });
    pe::SceneDef big{"big", {}};
    // The lambda below copies the index, because the steps run long after this loop variable is
    // gone.
    for (int i = 0; i < steps; ++i)
        big.steps.push_back([i](pe::Scene& s) { s.Create("part" + std::to_string(i)); });
    w.AddToBuildList(std::move(big));
}

TEST(Scenes, BuildListAndLoadingAtTheEndOfTheFrame) {
    TestWorld t;
    AddScenes(t.world, 3);
    EXPECT_TRUE(t.world.CanLoad("big"));
    EXPECT_TRUE(t.world.CanLoad(1));
    EXPECT_FALSE(t.world.CanLoad("nowhere"));
    EXPECT_FALSE(t.world.CanLoad(2));
    EXPECT_EQ(t.world.BuildIndexOf("first"), 0);
    EXPECT_EQ(t.world.SceneNameAt(1), "big");

    t.world.LoadScene("first");
    EXPECT_EQ(t.world.activeScene().name(), "") << "the switch waits for the end of the frame";
    t.Step();
    EXPECT_EQ(t.world.activeScene().name(), "first");
    EXPECT_EQ(t.world.activeScene().buildIndex(), 0);
    EXPECT_NE(t.world.Find("in-first"), nullptr);

    // The capture has to exist before the load is processed to see its message. An unlisted name
    // leaves the current scene running.
    pe::LogCapture log;
    t.world.LoadScene("nowhere");
    t.Step();
    EXPECT_EQ(t.world.activeScene().name(), "first");
    EXPECT_TRUE(log.Contains("\"nowhere\" is not in the build list"));
}

TEST(Scenes, BackgroundLoadReportsRisingProgressAndKeepsKeptObjectsAlive) {
    TestWorld t;
    AddScenes(t.world, 4);
    t.world.LoadScene("first");
    t.Step();
    Ticker* kept = nullptr;
    Ticker* old = nullptr;
    {
        auto& s = t.world.activeScene();
        auto& k = s.Create("kept");
        kept = &k.AddComponent<Ticker>();
        t.world.KeepAcrossScenes(k);
        old = &s.Create("old").AddComponent<Ticker>();
    }
    // The Ref reads as empty once its component is gone, so it can still be asked after the
    // switch, when the raw pointer must no longer be followed.
    pe::Ref<Ticker> oldRef(old);
    auto op = t.world.LoadSceneAsync("big");
    ASSERT_TRUE(op);
    // Set before the first Step, so the finished build parks at 0.9 instead of switching scenes.
    op->allowSceneActivation = false;
    std::vector<float> progress;
    for (int i = 0; i < 8; ++i) {
        t.Step();
        progress.push_back(op->progress);
    }
    // Equal neighbours count as sorted, which allows the value to rest at 0.9 for several frames.
    // The next check demands a real rise between the first two.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_GT(progress[1], progress[0]);
    EXPECT_FLOAT_EQ(progress.back(), 0.9f) << "waits for activation";
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(t.world.activeScene().name(), "first") << "the old scene runs while the new one builds";
    // At least one update for each of the eight steps shows that the held load never paused the
    // old scene.
    EXPECT_GE(old->updates, 8);
    op->allowSceneActivation = true;
    int keptBefore = kept->updates;
    t.Step();
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_EQ(t.world.activeScene().name(), "big");
    EXPECT_NE(t.world.Find("part3"), nullptr);
    EXPECT_FALSE(oldRef);
    t.Step();
    EXPECT_GT(kept->updates, keptBefore) << "kept objects live on in the new scene";
}

TEST(Scenes, StagedSceneWakesOnlyOnActivation) {
    // Declared before the world so that it is destroyed after it: journals keep a reference to
    // this vector.
    std::vector<std::string> log;
    TestWorld t;
    t.world.AddToBuildList("staged", [&](pe::Scene& s) { s.Create("j").AddComponent<Journal>(log, "j"); });
    auto op = t.world.LoadSceneAsync("staged");
    op->allowSceneActivation = false;
    t.Step(3);
    EXPECT_TRUE(log.empty()) << "built but held back: nothing wakes";
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    op->allowSceneActivation = true;
    t.Step();
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(t.world.activeScene().name(), "staged");
    ASSERT_FALSE(log.empty());
    // The log was empty up to the activation, so this Create belongs to the frame that made the
    // scene active.
    EXPECT_EQ(log.front(), "j.Create");
}

TEST(Scenes, ASceneChangeSaysFarewellToEveryObjectOnceAndKeepsKeptOnes) {
    std::vector<std::string> log;
    TestWorld t;
    pe::Ref<pe::Object> child, made;
    t.Build([&](pe::Scene& s) {
        pe::Object& root = s.Create("root");
        root.AddComponent<Journal>(log, "root");
        pe::Object& c = s.Create("child");
        c.SetParent(&root);
        c.AddComponent<Journal>(log, "child");
        child = pe::Ref<pe::Object>(&c);
        pe::Object& kept = s.Create("kept");
        kept.AddComponent<Journal>(log, "kept");
        t.world.KeepAcrossScenes(kept);
    });
    t.Step();
    // An object made while the scene runs goes with it too.
    auto& leaving = *t.world.Find("root")->GetComponent<Journal>();
    leaving.onUpdate = [&] {
        made = pe::Ref<pe::Object>(&t.world.activeScene().Create("late"));
        // Makes the hook a one-off, so a single "late" object is created. OnUpdate calls a copy,
        // so the running lambda is not destroyed by this assignment.
        leaving.onUpdate = nullptr;
    };
    t.Step();
    ASSERT_TRUE(made.Get());
    // Cleared so that only the hooks caused by the switch itself are compared below.
    log.clear();
    t.world.LoadSceneNow("next", [](pe::Scene&) {});
    // Four entries and no more: one Disable and one Destroy each for root and child, none for
    // kept. A child torn down once with its parent and once by itself would show up twice. The
    // order is left open.
    EXPECT_THAT(log, ::testing::UnorderedElementsAre("root.Disable", "child.Disable", "root.Destroy",
                                                     "child.Destroy"));
    EXPECT_EQ(child.Get(), nullptr);
    EXPECT_EQ(made.Get(), nullptr);
    EXPECT_NE(t.world.Find("kept"), nullptr);
    t.Step();
    EXPECT_THAT(log, ::testing::Contains("kept.Update"));
}

TEST(Resources, LoadAllUnloadUnusedAndTextOverride) {
    TestWorld t;
    auto& r = t.world.resources();
    // Counts factory runs. LoadAll brings it to 2, the later Load of the rifle adds nothing, and
    // remaking the musket gives 3.
    int made = 0;
    r.Register<int>("Prefabs/Weapon/Rifle", [&] {
        ++made;
        return std::make_shared<int>(1);
    });
    r.Register<int>("Prefabs/Weapon/Old/Musket", [&] {
        ++made;
        return std::make_shared<int>(2);
    });
    r.Add<int>("Prefabs/Player/Hunter", std::make_shared<int>(3));
    r.AddText("loc", "<built-in/>");
    // Takes in nested paths too, while the hunter lies outside the prefix. Results are ordered by
    // path: "Old/Musket" precedes "Rifle" although it was registered second.
    auto weapons = r.LoadAll<int>("Prefabs/Weapon");
    ASSERT_EQ(weapons.size(), 2u);
    EXPECT_EQ(weapons[0].first, "Prefabs/Weapon/Old/Musket");
    EXPECT_EQ(r.Load<std::string>("Prefabs/Weapon/Rifle"), nullptr) << "a wrong type reads as absent";
    EXPECT_TRUE(r.Exists("loc"));
    EXPECT_FALSE(r.Exists("Prefabs/Weapon/Bow"));

    // With this pointer held and the vector cleared, the musket is the only factory-made entry
    // that nobody uses.
    auto held = r.Load<int>("Prefabs/Weapon/Rifle");
    weapons.clear();
    auto op = r.UnloadUnused();
    EXPECT_TRUE(op->isDone) << "the release is done when the call returns";
    EXPECT_EQ(r.LoadedCount(), 2) << "the held rifle and the added hunter stay";
    r.Load<int>("Prefabs/Weapon/Old/Musket");
    EXPECT_EQ(made, 3) << "the released musket is made again";

    // The process id keeps test runs that share the temporary directory apart.
    auto dir = std::filesystem::temp_directory_path() / ("primeval-res-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    { std::ofstream(dir / "loc.xml") << "<override/>"; }
    // The file is already written and closed here, but built-in text is used until the directory
    // is set. The name "loc" then finds loc.xml.
    EXPECT_EQ(r.LoadText("loc"), "<built-in/>");
    r.SetOverrideDirectory(dir);
    EXPECT_EQ(r.LoadText("loc"), "<override/>");
    EXPECT_EQ(r.LoadText("missing"), std::nullopt);
    std::filesystem::remove_all(dir);
}

}  // namespace
