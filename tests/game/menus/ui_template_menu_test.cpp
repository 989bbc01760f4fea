// The quick hunt's template menu, as the shipped scene builds it: what each state shows, the way back
// through the steps, the checks before a hunt starts, and the level it starts.
#include <gtest/gtest.h>

#include <string>

#include "content/menus/template_menus.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/core/vn_game_setting.h"
#include "game/menus/ui_template_menu.h"
#include "tests/support/harness.h"

namespace {

using State = UITemplateMenu::UITemplateMenuState;

// Each QuickHunt brings its own harness and runs two frames before a test touches the menu. Tests
// that loop over cases build a new one per case, so a widget opened for one case cannot show up in
// the next.
struct QuickHunt {
    support::Harness h;
    QuickHunt() {
        EXPECT_TRUE(h.LoadScene(content::kQuickHuntScene));
        h.Step(2);
    }
    // Searches the active scene on each call and dereferences the result unchecked, so call it
    // only while the quick hunt scene is active.
    UITemplateMenu& menu() { return *h.world().activeScene().FindObjectOfType<UITemplateMenu>(); }
    // An unset reference counts as not shown. Only the object's own flag is read, so an object
    // switched on under a hidden parent still counts as shown.
    bool Shown(const pe::Ref<pe::Object>& o) { return o && o->activeSelf(); }
    std::string Scene() { return h.world().activeScene().name(); }
};

TEST(UITemplateMenu, EachStateShowsItsButtonsAndItsWidget) {
    struct Case {
        State state;
        bool play, setting, back, logo;
        const char* widget;  // the one widget shown, or null
    };
    for (Case c : {Case{State::Normal, true, true, true, true, nullptr},
                   Case{State::Settings, false, false, true, false, "SettingWidget"},
                   Case{State::ChooseLevel, false, false, true, false, "LevelWidget"},
                   Case{State::ChooseMission, false, false, true, false, "MissionWidget"},
                   Case{State::ChooseWeapon, false, false, true, false, "WeaponWidget"}}) {
        QuickHunt q;
        UITemplateMenu& m = q.menu();
        m.SetState(c.state);
        const char* name = UITemplateMenuStateName(c.state);
        EXPECT_EQ(q.Shown(m.templateButtons.playButton), c.play) << name;
        EXPECT_EQ(q.Shown(m.templateButtons.settingButton), c.setting) << name;
        EXPECT_EQ(q.Shown(m.templateButtons.backButton), c.back) << name;
        EXPECT_EQ(q.Shown(m.templateWidgets.logo), c.logo) << name;
        // Each of the four widgets is compared by name with the one the case expects. For Settings
        // that makes SettingWidget true and the other three false; for Normal the null name ends
        // the condition early, and all four must be hidden.
        for (const pe::Ref<pe::Object>* w : {&m.templateWidgets.setting, &m.templateWidgets.level,
                                             &m.templateWidgets.mission, &m.templateWidgets.weapon})
            EXPECT_EQ(q.Shown(*w), c.widget && (*w)->name == c.widget) << name << " " << (*w)->name;
    }
}

TEST(UITemplateMenu, BackStepsThroughTheChoiceToTheTitle) {
    QuickHunt q;
    UITemplateMenu& m = q.menu();
    m.SetState(State::ChooseWeapon);
    for (State expected : {State::ChooseMission, State::ChooseLevel, State::Normal}) {
        m.OnBackButton_Click();
        EXPECT_EQ(m.State(), expected);
    }
    // Settings lies outside the chain of choices: one step back leads to Normal, and a further one
    // leaves for the scene named menu, which gets up to 300 frames to become active.
    m.SetState(State::Settings);
    m.OnBackButton_Click();
    EXPECT_EQ(m.State(), State::Normal);
    m.OnBackButton_Click();
    EXPECT_TRUE(q.h.StepUntil([&] { return q.Scene() == "menu"; }, 300));
}

// Loading starts the chosen level of the chosen location; a level of another location (left by another
// screen) gives way to the location's first level, never to a level indexed by the location's number.
TEST(UITemplateMenu, LoadingStartsTheChosenLevelsScene) {
    struct Case {
        int map, level;
        const char* scene;
        int levelAfter;
    };
    for (Case c : {Case{1, 7, "Location2_Hunt", 7}, Case{2, 1, "Location3_Hunt", 1}}) {
        QuickHunt q;
        // Written after the scene is up and before Loading is set, so that the menu's start cannot
        // replace them. Maps count from 0: map 1 leads to Location2_Hunt and map 2 to
        // Location3_Hunt.
        VnGameSetting::SetMap(c.map);
        VnGameSetting::SetThisLevel(c.level);
        UITemplateMenu& m = q.menu();
        m.choices.clear();
        m.SetState(State::Loading);
        EXPECT_TRUE(q.h.StepUntil([&] { return q.Scene() == c.scene; }, 600)) << c.map << "/" << c.level;
        EXPECT_EQ(VnGameSetting::ThisLevel(), c.levelAfter);
    }
}

TEST(UITemplateMenu, PlayWithSomethingMissingSaysWhatAndStays) {
    QuickHunt q;
    // Place and level are filled in so that the weapon is the one thing missing and the message
    // must be about it.
    VnGameSetting::SetMap(0);
    VnGameSetting::SetThisLevel(2);
    VnGameSetting::SetGun(4);  // not owned in a fresh store
    q.menu().SetState(State::ChooseWeapon);
    q.menu().OnPlayButton_Click();
    q.h.Step(30);
    EXPECT_EQ(q.Scene(), content::kQuickHuntScene);
    EXPECT_EQ(q.menu().State(), State::ChooseWeapon);
    EXPECT_EQ(q.h.Text("QuickMessage").value_or(""), "Buy this weapon first");
}

TEST(UITemplateMenu, WithoutALevelListItSaysSoAndStartsNothing) {
    support::Harness h({.development = true});
    // Set up before the scene is built, so that a message logged while the menu starts is caught.
    pe::LogCapture log;
    UITemplateMenu* menu = nullptr;
    h.Build("bare", [&](pe::Scene& scene) { menu = &scene.Create("Menu").AddComponent<UITemplateMenu>(); });
    h.Step(2);
    EXPECT_TRUE(log.Contains("I can not find the level controller"));
    menu->OnPlayButton_Click();
    h.Step(30);
    EXPECT_EQ(h.world().activeScene().name(), "bare");
}

}  // namespace
