// The briefing loader: the hunt loads behind the briefing at 1 % speed with its controls hidden, the bar
// fills, and Return (or the next button) hands the hunt to the player.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "game/core/vn_game_setting.h"
#include "tests/game/flow/flow_fixture.h"

namespace {

using flow_test::FlowRun;

// Drives the briefing loader through the load of a small hunt scene and checks the hand-over to
// the player. A run starts in an empty scene, LoadLevel leads to the briefing scene, and the hunt
// then becomes the active scene while the briefing object stays until Return or Next removes it.
// The tests step frame by frame and wait for the next button, because input counts only once it
// shows. They reach the loader through its static instance, which is empty again after the
// hand-over.
constexpr const char* kHunt = "StandInHunt";

struct BriefingRun : FlowRun {
    BriefingRun() {
        // Of the eight build steps the first makes the objects and the other seven do nothing;
        // they stretch the load over enough frames to watch it under way.
        flow_test::RegisterStandInHunt(world(), kHunt, 8);
        h.Build("Selection", [](pe::Scene&) {});
    }
    CustomInfoLevelLoader* Loader() { return CustomInfoLevelLoader::instance.Get(); }
    pe::Object* Controls() {
        // Searches the scene's own list because the harness's Find passes over inactive objects,
        // and the controls are inactive while the briefing is up.
        for (pe::Object* o : world().activeScene().Objects())
            if (o->name == CustomInfoLevelLoader::kControlsObject) return o;
        return nullptr;
    }
};

TEST(CustomInfoLevelLoader, LoadsTheHuntBehindTheBriefingAndStartsItOnReturn) {
    BriefingRun run;
    CustomInfoLevelLoader::LoadLevel(kHunt);
    ASSERT_TRUE(run.StepUntilScene("loadingInfo", 3));
    run.h.Step();  // its first frame
    CustomInfoLevelLoader* loader = run.Loader();
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->fill->fillAmount(), 0);
    EXPECT_TRUE(loader->progressBar->activeSelf());
    EXPECT_FALSE(loader->nextButton->activeSelf());

    // Fill and time scale, frame by frame, until the bar is full.
    std::vector<float> fills;
    bool slowedWhileLoading = true;
    // Gives up after 600 frames, so a bar that never fills fails the assertion below instead of
    // hanging the test.
    while (loader->fill->fillAmount() < 1 && fills.size() < 600) {
        run.h.Step();
        // The slow speed is required only while a load operation is held, and a single frame at
        // another speed turns the flag false for good.
        if (loader->async) slowedWhileLoading &= run.TimeScale() == CustomInfoLevelLoader::kBriefingTimeScale;
        fills.push_back(loader->fill->fillAmount());
    }
    ASSERT_EQ(loader->fill->fillAmount(), 1) << "the bar never filled";
    EXPECT_TRUE(slowedWhileLoading);
    EXPECT_TRUE(std::is_sorted(fills.begin(), fills.end())) << "the bar only rises";
    EXPECT_EQ(run.Scene(), kHunt);
    EXPECT_FALSE(loader->progressBar->activeSelf());
    EXPECT_TRUE(loader->nextButton->activeSelf());
    ASSERT_NE(run.Controls(), nullptr);
    EXPECT_FALSE(run.Controls()->activeSelf()) << "the hunt's controls stay hidden behind the briefing";
    EXPECT_EQ(run.log.Count("showInteractionAD"), 1);

    // The briefing waits on top of the hunt for as long as the player reads.
    run.h.Step(30);
    EXPECT_NE(run.h.Find("Briefing"), nullptr);
    EXPECT_EQ(run.TimeScale(), CustomInfoLevelLoader::kBriefingTimeScale);

    run.h.PressKey(pe::Key::Return);
    run.h.Step(2);
    EXPECT_EQ(run.h.Find("Briefing"), nullptr);
    EXPECT_FALSE(CustomInfoLevelLoader::instance);
    EXPECT_EQ(run.TimeScale(), 1);
    EXPECT_TRUE(run.Controls()->activeSelf());
    ASSERT_TRUE(NGameMenu::Instance);
    EXPECT_EQ(NGameMenu::Instance->State(), NGameMenuState::Normal);
}

TEST(CustomInfoLevelLoader, NextResumesAHuntThatStartedPaused) {
    BriefingRun run;
    CustomInfoLevelLoader::LoadLevel(kHunt);
    ASSERT_TRUE(run.StepUntilScene(kHunt));
    ASSERT_TRUE(NGameMenu::Instance);
    // Pausing while the briefing is still up means that Next has to bring back both the menu's
    // Normal state and full speed.
    NGameMenu::Instance->OnPauseButton_Click();
    ASSERT_TRUE(run.h.StepUntil([&] { return run.Loader()->nextButton->activeSelf(); }, 600));
    run.Loader()->Next();
    EXPECT_EQ(NGameMenu::Instance->State(), NGameMenuState::Normal);
    EXPECT_EQ(run.TimeScale(), 1);
}

// Return or Next before the next button shows (in the briefing's first frame, before its load has
// started, or while the hunt is still being built) is ignored: the hunt arrives and waits for the player.
TEST(CustomInfoLevelLoader, ReturnBeforeTheNextButtonShowsIsIgnoredAndTheHuntStillArrives) {
    for (int framesIn : {0, 12}) {
        BriefingRun run;
        CustomInfoLevelLoader::LoadLevel(kHunt);
        ASSERT_TRUE(run.StepUntilScene("loadingInfo", 3));
        run.h.Step(framesIn);
        run.h.PressKey(pe::Key::Return);
        // The key and the direct call are tried together, so both routes have to respect the
        // hidden button.
        run.Loader()->Next();
        run.h.Step();
        ASSERT_NE(run.h.Find("Briefing"), nullptr) << framesIn;
        ASSERT_TRUE(run.StepUntilScene(kHunt)) << framesIn;
        // Reaching the hunt scene is not enough: Return is heard only once the button is active,
        // so the test waits for that as well.
        ASSERT_TRUE(run.h.StepUntil([&] { return run.Loader()->nextButton->activeSelf(); }, 600));
        EXPECT_FALSE(run.Controls()->activeSelf());
        run.h.PressKey(pe::Key::Return);
        run.h.Step(2);
        EXPECT_EQ(run.h.Find("Briefing"), nullptr);
        EXPECT_TRUE(run.Controls()->activeSelf());
        EXPECT_EQ(run.TimeScale(), 1);
    }
}

TEST(CustomInfoLevelLoader, StartsItsLoadWhenEnteredFromAPausedHunt) {
    BriefingRun run;
    // At time scale 0 game time stands still, so a wait counted in game time would hold the load
    // up for ever; the hunt must still arrive within 120 frames.
    run.world().SetTimeScale(0);
    CustomInfoLevelLoader::LoadLevel(kHunt);
    EXPECT_TRUE(run.StepUntilScene(kHunt, 120));
}

TEST(CustomInfoLevelLoader, TakesAnIndexTargetAndSendsAnUnknownOneBackToTheMenus) {
    {
        // The braces end this run before the next one is built, since both work on the same
        // process-wide loader.
        BriefingRun run;
        CustomInfoLevelLoader::LoadLevel(run.world().BuildIndexOf(kHunt));
        EXPECT_TRUE(run.StepUntilScene(kHunt, 120));
    }
    BriefingRun run;
    CustomInfoLevelLoader::LoadLevel("NoSuchHunt");
    ASSERT_TRUE(run.StepUntilScene("menu", 300)) << "stuck in " << run.Scene();
    EXPECT_TRUE(
        run.log.Contains("CustomInfoLevelLoader: hunt scene \"NoSuchHunt\" is not in the build list"));
    // A refused target must leave neither the briefing nor its slow speed behind in the menus.
    EXPECT_EQ(run.h.Find("Briefing"), nullptr);
    EXPECT_EQ(run.TimeScale(), 1);
}

TEST(CustomInfoLevelLoader, ASecondInfoLoaderRemovesItsWholeObject) {
    BriefingRun run;
    CustomInfoLevelLoader::LoadLevel(kHunt);
    ASSERT_TRUE(run.StepUntilScene("loadingInfo", 3));
    CustomInfoLevelLoader* first = run.Loader();
    pe::Object* second = nullptr;
    run.world().activeScene().Create("SecondBriefing");
    second = run.h.Find("SecondBriefing");
    // The child is there to show that the whole object goes; if only the component were removed,
    // SecondBriefing would still be found.
    run.world().activeScene().Create("Row", second);
    second->AddComponent<CustomInfoLevelLoader>();
    run.h.Step();
    EXPECT_EQ(run.h.Find("SecondBriefing"), nullptr);
    EXPECT_EQ(run.Loader(), first);
    EXPECT_TRUE(run.StepUntilScene(kHunt));
}

}  // namespace
