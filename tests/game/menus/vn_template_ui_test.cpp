// The hunt's screen over the in-game menu, in the shipped mission and rifle-hunt scenes: the next mission's
// star requirement, the last mission's switched-off button, the buttons that leave the hunt, and the rifle
// hunts' way on through their level list.
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/hunt_scenes.h"
#include "engine/core/object.h"
#include "engine/core/prefs.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "game/core/vn_game_setting.h"
#include "game/menus/n_game_menu.h"
#include "game/menus/vn_template_ui.h"
#include "tests/support/harness.h"

namespace {

std::string StarsKey(int mission) { return "stars_location0_mission" + std::to_string(mission); }

struct MissionRun {
    support::Harness h;
    explicit MissionRun(int mission, int starsEarnedBefore = 0) {
        VnGameSetting::SetMap(0);
        VnGameSetting::SetThisLevel(mission);
        VnGameSetting::SetStarsName(StarsKey(mission));
        // Earlier missions' stars, all on the first.
        if (starsEarnedBefore > 0) VnGameSetting::SetStars(StarsKey(0), starsEarnedBefore);
        EXPECT_TRUE(h.LoadScene(content::kMissionSceneNames[0]));
        h.Step(2);
    }
    VnTemplateUI& screen() { return *VnTemplateUI::instance.Get(); }
    pe::Object& next() { return *screen().nextLevelButton; }
};

// Three stars per mission played before this one open the next; fewer keep it shut and say why.
TEST(VnTemplateUI, TheNextMissionNeedsThreeStarsPerMissionBefore) {
    struct Case {
        int mission, stars;
        bool opens;
    };
    for (Case c :
         {Case{0, 0, true}, Case{1, 2, false}, Case{1, 3, true}, Case{2, 5, false}, Case{2, 6, true}}) {
        MissionRun run(c.mission, c.stars);
        run.screen().ActivateNextLevel();
        EXPECT_EQ(run.next().GetComponent<pe::Button>()->interactable, c.opens)
            << c.mission << " / " << c.stars;
        EXPECT_EQ(run.screen().needMoreStarsFlag->activeSelf(), !c.opens) << c.mission << " / " << c.stars;
    }
}

// After the last mission of a place there is no next one: the button shows nothing and takes no click.
TEST(VnTemplateUI, TheLastMissionsNextButtonIsSwitchedOff) {
    MissionRun run(VnTemplateUI::kLastMission);
    pe::Object& next = run.next();
    EXPECT_FALSE(next.GetComponent<pe::Image>()->enabled());
    EXPECT_FALSE(next.GetComponent<pe::Button>()->enabled());
    for (pe::Label* label : next.GetComponentsInChildren<pe::Label>(true)) EXPECT_EQ(label->color.w, 0);
    run.screen().OnNextLevelButton_Click(VnTemplateUI::kLastMission);
    run.h.Step(3);
    EXPECT_EQ(VnGameSetting::ThisLevel(), VnTemplateUI::kLastMission)
        << "called anyway, it leads to the menu";
}

// However fast the player clicks, one button leaves the hunt once: the first click's load stands.
TEST(VnTemplateUI, ADoubleClickLeavesOnce) {
    MissionRun run(0);
    NGameMenu::Instance->OnWon();
    run.h.Step();
    run.screen().OnNextLevelButton_Click(0);
    run.screen().OnNextLevelButton_Click(1);
    EXPECT_EQ(VnGameSetting::ThisLevel(), 1) << "the second click did not move on to mission 3";
    EXPECT_EQ(VnGameSetting::GetStarsName(), StarsKey(1));
}

// A rifle hunt's win leads to the following level of the list, also into the next location once that is
// owned (held back until then, saying so), and to the shop after the last level.
TEST(VnTemplateUI, ARifleHuntsNextButtonLeadsThroughTheLevelList) {
    struct Case {
        int level;
        const char* ownedMark;  // a location bought before the hunt, or none
        bool opens;
        int nextLevel, nextMap;
        const char* scene;  // where the click leads
    };
    for (Case c :
         {Case{3, nullptr, true, 4, 0, "Location1_Hunt"}, Case{4, nullptr, false, 4, 0, "Location1_Hunt"},
          Case{4, "map_RedCanyon", true, 5, 1, "Location2_Hunt"},
          Case{9, "map_RedCanyon", false, 9, 1, "Location2_Hunt"},
          Case{9, "map_MistyMarsh", true, 10, 2, "Location3_Hunt"},
          Case{14, nullptr, true, 14, 2, "Store"}}) {
        support::Harness h;
        if (c.ownedMark) pe::Prefs::Main().SetString(c.ownedMark, "unlock");
        VnGameSetting::SetMap(c.level / 5);
        VnGameSetting::SetThisLevel(c.level);
        ASSERT_TRUE(h.LoadScene(content::kHuntSceneNames[c.level / 5]));
        h.Step(2);
        VnTemplateUI& screen = *VnTemplateUI::instance.Get();
        NGameMenu::Instance->OnWon();
        screen.WinEnabled();
        EXPECT_EQ(screen.nextLevelButton->GetComponent<pe::Button>()->interactable, c.opens) << c.level;
        EXPECT_EQ(screen.needLocationFlag->activeSelf(), !c.opens) << c.level;
        screen.OnNextRifleLevel_Click();
        h.StepSeconds(3);
        EXPECT_EQ(VnGameSetting::ThisLevel(), c.nextLevel) << c.level;
        EXPECT_EQ(VnGameSetting::Map(), c.nextMap) << c.level;
        EXPECT_EQ(h.world().activeScene().name(), c.scene) << c.level;
    }
}

}  // namespace
