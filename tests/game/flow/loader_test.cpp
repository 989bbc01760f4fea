// The plain loader: which scene it loads, when it counts a load as the same scene, and the work of its
// pass through the loading scene.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/prefs.h"
#include "engine/core/resources.h"
#include "game/core/vn_game_setting.h"
#include "tests/game/flow/flow_fixture.h"

namespace {

using flow_test::FlowRun;

TEST(CustomLevelLoader, LoadsTheTargetByNameOrIndexAndTheStartSceneWithoutOne) {
    struct Case {
        const char* what;
        std::function<void(pe::World&)> load;  // empty: the run starts in the loading scene
        std::string loaderName;                // the target the loader chose
        bool loaderIndex;                      // ... and whether it chose the index of "MainMenu"
        std::string expectedScene;
    };
    const Case cases[] = {
        {"first start", {}, "menu", false, "menu"},
        {"by name", [](pe::World&) { CustomLevelLoader::LoadLevel("MainMenu"); }, "MainMenu", false,
         "MainMenu"},
        {"by index", [](pe::World& w) { CustomLevelLoader::LoadLevel(w.BuildIndexOf("MainMenu")); }, "", true,
         "MainMenu"},
        // A target the build list does not hold would leave the player on the loading screen.
        {"unknown name", [](pe::World&) { CustomLevelLoader::LoadLevel("NoSuchScene"); }, "NoSuchScene",
         false, "menu"},
        {"unknown index", [](pe::World&) { CustomLevelLoader::LoadLevel(999); }, "", false, "menu"},
    };
    for (const Case& c : cases) {
        FlowRun run;
        run.h.Build("Somewhere", [](pe::Scene&) {});
        if (c.load)
            c.load(run.world());
        else
            run.Start();
        ASSERT_TRUE(run.StepUntilScene("loading", 3)) << c.what;
        ASSERT_TRUE(CustomLevelLoader::Instance) << c.what;
        EXPECT_EQ(CustomLevelLoader::Instance->SceneName, c.loaderName) << c.what;
        if (c.loaderIndex) {
            EXPECT_EQ(CustomLevelLoader::Instance->SceneIndex, run.world().BuildIndexOf("MainMenu"))
                << c.what;
        }
        EXPECT_TRUE(run.StepUntilScene(c.expectedScene)) << c.what << ": stuck in " << run.Scene();
        EXPECT_EQ(run.log.Contains("is not in the build list; loading \"menu\" instead"),
                  std::string(c.what).starts_with("unknown"))
            << c.what;
    }
}

TEST(CustomLevelLoader, IsSameSceneWhenTheTargetIsTheSceneLoadedNowForEachLoad) {
    struct Case {
        const char* from;  // built as the active scene
        std::function<void(pe::World&)> load;
        bool same;
    };
    const Case cases[] = {
        {"MainMenu", [](pe::World&) { CustomLevelLoader::LoadLevel("MainMenu"); }, true},
        {"MainMenu", [](pe::World& w) { CustomLevelLoader::LoadLevel(w.BuildIndexOf("MainMenu")); }, true},
        {"MainMenu", [](pe::World&) { CustomLevelLoader::LoadLevel("menu"); }, false},
        {"MainMenu", [](pe::World& w) { CustomLevelLoader::LoadLevel(w.BuildIndexOf("menu")); }, false},
        // A scene outside the build list has index -1, which a name target must not match.
        {"OffTheList", [](pe::World&) { CustomLevelLoader::LoadLevel("menu"); }, false},
    };
    for (const Case& c : cases) {
        FlowRun run;
        if (run.world().CanLoad(c.from))
            run.h.LoadScene(c.from);
        else
            run.h.Build(c.from, [](pe::Scene&) {});
        c.load(run.world());
        EXPECT_EQ(CustomLevelLoader::IsSameScene, c.same) << "from " << c.from;
        // The next load decides again: "menu" is never the scene loaded now here.
        CustomLevelLoader::LoadLevel("menu");
        run.h.Step();
        EXPECT_FALSE(CustomLevelLoader::IsSameScene) << "from " << c.from;
    }
}

// A resource made on first load, to see whether a pass through the loading scene releases it.
struct Blob {};

TEST(CustomLevelLoader, ReleasesUnusedResourcesUnlessTheSceneIsReloaded) {
    for (bool sameScene : {false, true}) {
        FlowRun run;
        run.world().resources().Register<Blob>("Test/Blob", [] { return std::make_shared<Blob>(); });
        run.h.LoadScene("MainMenu");
        // Loaded, and held by nothing but the registry.
        std::weak_ptr<Blob> blob = run.world().resources().Load<Blob>("Test/Blob");
        CustomLevelLoader::LoadLevel(sameScene ? "MainMenu" : "menu");
        ASSERT_TRUE(run.StepUntilScene(sameScene ? "loading" : "menu"));
        if (sameScene) {
            ASSERT_TRUE(run.StepUntilScene("MainMenu"));
        }
        EXPECT_EQ(blob.expired(), !sameScene) << "same scene " << sameScene;
    }
}

// A restart keeps what the scene holds; a later load of another scene still waits for the release.
TEST(CustomLevelLoader, AfterARestartTheNextLoadStillReleasesUnusedResources) {
    FlowRun run;
    run.world().resources().Register<Blob>("Test/Blob", [] { return std::make_shared<Blob>(); });
    run.h.LoadScene("MainMenu");
    CustomLevelLoader::LoadLevel("MainMenu");
    ASSERT_TRUE(run.StepUntilScene("loading"));
    ASSERT_TRUE(run.StepUntilScene("MainMenu"));
    std::weak_ptr<Blob> blob = run.world().resources().Load<Blob>("Test/Blob");
    CustomLevelLoader::LoadLevel("menu");
    ASSERT_TRUE(run.StepUntilScene("menu"));
    EXPECT_TRUE(blob.expired());
}

TEST(CustomLevelLoader, ThePassLoadsTheTableMarksStartUpAndSwitchesEnergyAndTimeOn) {
    FlowRun run;
    CustomLevelLoader::NeedPause = CustomLevelLoader::AppPause = true;
    run.world().SetTimeScale(0);  // a paused hunt left it here
    ASSERT_FALSE(Localizator::isInited);
    run.Start();
    EXPECT_EQ(run.TimeScale(), 1);
    EXPECT_FALSE(CustomLevelLoader::NeedPause);
    EXPECT_FALSE(CustomLevelLoader::AppPause);
    EXPECT_TRUE(Localizator::isInited);
    EXPECT_TRUE(Localizator::HasString("play"));
    EXPECT_TRUE(NMenu::InitComplete);
    EXPECT_TRUE(VnGameSetting::InfinityEnergy());
    EXPECT_EQ(pe::Prefs::Main().GetInt("infinityEnergy"), 1);

    // The load waits a tenth of a second of game time, then asks for one interstitial.
    run.h.StepSeconds(0.05);
    EXPECT_EQ(run.log.Count("showInteractionAD"), 0);
    ASSERT_TRUE(run.StepUntilScene("menu"));
    EXPECT_EQ(run.log.Count("showInteractionAD"), 1);
    EXPECT_FALSE(CustomLevelLoader::Instance) << "the loader lives only in the loading scene";
}

TEST(CustomLevelLoader, ALoadedTableIsNotLoadedAgain) {
    FlowRun run;
    Localizator::Init();
    Localizator::AddString("only_here", "kept", SystemLanguage::English);
    run.Start();
    EXPECT_EQ(Localizator::GetString("only_here", SystemLanguage::English), "kept");
}

TEST(CustomLevelLoader, LoadsReachOnlyTheirOwnWorld) {
    FlowRun run;
    EXPECT_EQ(CustomLevelLoader::BoundWorld(), &run.world());
    support::Harness other({.installContent = false});
    EXPECT_EQ(CustomLevelLoader::BoundWorld(), nullptr) << "the binding belongs to the world with the menus";
    pe::LogCapture log;
    CustomLevelLoader::LoadLevel("menu");
    CustomInfoLevelLoader::LoadLevel("menu");
    EXPECT_TRUE(log.Contains("CustomLevelLoader: no world is bound; the load is dropped"));
    EXPECT_TRUE(log.Contains("CustomInfoLevelLoader: no world is bound; the load is dropped"));
}

}  // namespace
