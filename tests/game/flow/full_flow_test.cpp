// The way into a hunt as a player takes it, scripted: the game starts in the loading scene, reaches the
// title menu, goes on to the main menu, chooses the first mission, reads its briefing while the hunt loads
// and starts it with Return.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "game/core/vn_game_setting.h"
#include "game/level/vn_level_info.h"
#include "tests/game/flow/flow_fixture.h"
#include "tests/support/script.h"

namespace {

using flow_test::FlowRun;

TEST(SceneFlow, FromTheLoadingSceneThroughTheMenusAndTheBriefingIntoTheHunt) {
    FlowRun run;
    flow_test::RegisterStandInHunt(run.world(), "Location1_Mission");
    run.Start();
    std::ostringstream out, err;
    support::ScriptRunner script(run.h, out, err);
    const int rc = script.RunText(R"(
frames 30
expect-scene menu
expect-text UI/TemplateWidget/PlayButton/Caption Play
click PlayButton
frames 30
expect-scene Selection
expect-centred LocationCarousel Location0
click ToMissionsButton
frames 30
expect-centred MissionCarousel Mission0
click ToWeaponsButton
frames 30
click PlayHuntButton
frames 2
expect-scene loadingInfo
expect-text BriefingTitle Mission 1
expect-active GoalTriceratops true
expect-active GoalDiplodocus false
expect-active GoalNoMiss true
expect-text Award 300
expect-active ProgressBar true
expect-active NextButton false
frames 90
expect-scene Location1_Mission
expect-active ProgressBar false
expect-active NextButton true
expect-text Briefing/BriefingPanel/NextButton/Caption Press Enter to start the game
)",
                                  "flow");
    ASSERT_EQ(rc, 0) << err.str();
    EXPECT_EQ(run.TimeScale(), CustomInfoLevelLoader::kBriefingTimeScale)
        << "the hunt waits behind the briefing";
    EXPECT_EQ(run.h.Find("Controll"), nullptr) << "its controls are hidden";
    auto* fill = run.h.Find("Briefing/BriefingPanel/ProgressBar/Fill");
    EXPECT_EQ(fill, nullptr) << "the bar is hidden once full";

    ASSERT_EQ(
        script.RunText("key Return\nframes 2\nexpect-scene Location1_Mission\nexpect-active Briefing false\n"
                       "expect-active Controll true\n",
                       "start"),
        0)
        << err.str();
    EXPECT_EQ(run.TimeScale(), 1);
    ASSERT_TRUE(NGameMenu::Instance);
    EXPECT_EQ(NGameMenu::Instance->State(), NGameMenuState::Normal);
    EXPECT_EQ(VnGameSetting::Map(), 0);
    EXPECT_EQ(VnGameSetting::ThisLevel(), 0);
    EXPECT_TRUE(VnGameSetting::InfinityEnergy());
}

// The menu the hunts lead back to: its chooser starts a mission of a location the player owns and whose
// stars have opened it, and refuses the rest.
TEST(SceneFlow, TheMainMenuChoosesAnOpenMissionOfAnOwnedLocation) {
    FlowRun run;
    flow_test::RegisterStandInHunt(run.world(), "Location2_Mission");
    run.Start();
    ASSERT_TRUE(run.StepUntilScene("menu"));
    std::ostringstream out, err;
    support::ScriptRunner script(run.h, out, err);
    ASSERT_EQ(script.RunText(R"(
frames 2
click PlayButton
frames 30
expect-scene Selection
load-scene MainMenu
frames 30
click PlayButton
click NextLocationButton
expect-text LocationName Red Canyon
click StartHuntButton
expect-text MissionName Buy this location first
set-pref string map_RedCanyon unlock
set-pref int stars_location1_mission0 2
click NextMissionButton
click NextMissionButton
click StartHuntButton
expect-text MissionName This mission is still locked
click PrevMissionButton
expect-text MissionName Mission 2
click StartHuntButton
frames 2
expect-text BriefingTitle Mission 2
frames 90
expect-scene Location2_Mission
)",
                             "choose"),
              0)
        << err.str();
    EXPECT_EQ(VnGameSetting::Map(), 1);
    EXPECT_EQ(VnGameSetting::ThisLevel(), 1);
    ASSERT_TRUE(VnLevelInfo::CurrentMission());
}

// How long it takes on the machine's clock is bench/flow_bench.cpp's to measure.
TEST(SceneFlow, TheLoadingSceneReachesTheMenuInUnderASecond) {
    FlowRun run;
    run.Start();
    const bool reached = run.h.StepUntil(
        [&] { return NMenu::Instance && NMenu::Instance->State() == NMenu::NMenuState::Normal; }, 600);
    ASSERT_TRUE(reached);
    EXPECT_EQ(run.Scene(), "menu");
    EXPECT_LT(run.world().time().unscaledTime, 1.0) << "the run's own clock";
}

}  // namespace
