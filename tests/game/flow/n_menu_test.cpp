// The main menu's state machine: its screens, its transitions, the wait for the localization table, the
// play button's loads and the level marks.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/core/object.h"
#include "engine/core/prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"
#include "game/core/user_settings.h"
#include "tests/game/flow/flow_fixture.h"

namespace {

using flow_test::FlowRun;
using S = NMenu::NMenuState;

// A menu scene with every button and panel the menu drives, each a named object.
struct MenuRun : FlowRun {
    // Owned by the scene, like the objects in the map below, so these pointers are good only until
    // another scene replaces "menu".
    NMenu* menu = nullptr;
    // Keyed by object name; the same names make up the sets that Shown returns.
    std::map<std::string, pe::Object*> o;

    // With tableReady false the run stands for a game that starts in this menu, without a pass
    // through the loading scene; with true, the table is loaded and the menu marked as initialised
    // beforehand. The options go straight to the harness.
    explicit MenuRun(const std::function<void(NMenu&)>& configure = {}, bool tableReady = true,
                     support::HarnessOptions options = {})
        : FlowRun(std::move(options)) {
        if (tableReady) {
            Localizator::Init();
            NMenu::InitComplete = true;
        }
        // Built under the name of the title menu, so the play button's next scene is the main menu.
        h.Build("menu", [&](pe::Scene& s) {
            pe::Object& ui = s.Create("UI");
            ui.AddComponent<pe::UIRoot>();
            menu = &ui.AddComponent<NMenu>();
            // Neither widget is assigned to the menu here: it has to find TemplateWidget and
            // UserWidget by itself, which the lookup test relies on.
            pe::Object& tw = s.Create("TemplateWidget", &ui);
            tw.AddComponent<pe::Widget>();
            pe::Object& uw = s.Create("UserWidget", &ui);
            uw.AddComponent<pe::Widget>();
            for (const char* name :
                 {"playButton", "exitButton", "backButton", "settingsButton", "soundEnabledButton",
                  "soundDisabledButton", "musicEnabledButton", "musicDisabledButton", "LoadingLabel",
                  "SettingsPanel", "SelectLevelPanel", "StatisticButton", "StatisticPanel"})
                o[name] = &s.Create(name, &tw);
            o["exitButton"]->SetActive(false);  // shown only by menus that let it take part
            menu->playButton = o["playButton"];
            menu->exitButton = o["exitButton"];
            menu->backButton = o["backButton"];
            menu->settingsButton = o["settingsButton"];
            menu->soundEnabledButton = o["soundEnabledButton"];
            menu->soundDisabledButton = o["soundDisabledButton"];
            menu->musicEnabledButton = o["musicEnabledButton"];
            menu->musicDisabledButton = o["musicDisabledButton"];
            menu->LoadingLabel = o["LoadingLabel"];
            menu->SettingsPanel = o["SettingsPanel"];
            menu->SelectLevelPanel = o["SelectLevelPanel"];
            menu->StatisticButton = o["StatisticButton"];
            menu->StatisticPanel = o["StatisticPanel"];
            // Runs after the wiring and before the first frame, so a test can set flags, clear a
            // member again or add objects, and the menu starts with the result.
            if (configure) configure(*menu);
        });
        // One frame lets the menu start; with the table ready it is then in its Normal state.
        h.Step();
    }
    S State() { return menu->State(); }
    // The names of the shown objects among the menu's buttons and panels.
    std::set<std::string> Shown() {
        std::set<std::string> out;
        // Reads each object's own flag and not its parents', so hiding the whole menu would not
        // change the set.
        for (auto& [name, object] : o)
            if (object->activeSelf()) out.insert(name);
        return out;
    }
    // Goes through the click handlers, so each screen is entered as a player would enter it.
    // Normal falls to the default branch and does nothing, since the menu is expected to be there
    // already.
    void Enter(S state) {
        switch (state) {
            case S::Settings:
                menu->OnSettingsButton_Click();
                break;
            case S::Statistic:
                menu->OnStatisticButton_Click();
                break;
            case S::Energy:
                menu->OnEnergyButton_Click();
                break;
            case S::Weapon:
                menu->OnWeaponButton_Click();
                break;
            case S::Select:
                // Play opens the selection only while this flag is set and would otherwise start a
                // load. It is cleared afterwards so that the menu keeps the setting it has by
                // default in these tests.
                menu->HasSelectLevelMenu = true;
                menu->OnPlayButton_Click();
                menu->HasSelectLevelMenu = false;
                break;
            default:
                break;
        }
        // This ends the helper alone and not the test, so a test's later checks still run after a
        // failed entry.
        ASSERT_EQ(State(), state);
    }
};

using Names = std::set<std::string>;

TEST(NMenu, EachScreenShowsItsOwnButtonsAndPanels) {
    struct Case {
        S state;
        Names shown;
    };
    // Sound on, music off; the statistics button was shown at start and only its own screen hides it.
    const Case cases[] = {
        {S::Normal, {"playButton", "settingsButton", "StatisticButton"}},
        {S::Settings,
         {"SettingsPanel", "backButton", "soundEnabledButton", "musicDisabledButton", "StatisticButton"}},
        {S::Select, {"SelectLevelPanel", "backButton", "settingsButton", "StatisticButton"}},
        {S::Statistic, {"StatisticPanel", "backButton", "settingsButton"}},
        {S::Energy, {"backButton", "settingsButton", "StatisticButton"}},
        {S::Weapon, {"backButton", "settingsButton", "StatisticButton"}},
    };
    for (const Case& c : cases) {
        // A fresh menu for each case, so that no screen inherits buttons from the one before.
        MenuRun run([](NMenu& m) { m.HasStatisticMenu = true; });
        // Set before the screen is entered, because the settings screen picks one button of each
        // pair from these values: with sound on and music off it shows soundEnabledButton and
        // musicDisabledButton.
        UserSettings::SetSoundEnabled(true);
        UserSettings::SetMusicEnabled(false);
        run.Enter(c.state);
        // Comparing whole sets catches a button that stays up by mistake as well as one that is
        // absent.
        EXPECT_EQ(run.Shown(), c.shown) << NMenu::StateName(c.state);
    }
}

TEST(NMenu, SettingsHidesTheSettingsButtonAndBackShowsItAgain) {
    MenuRun run;
    run.menu->OnSettingsButton_Click();
    EXPECT_FALSE(run.o["settingsButton"]->activeSelf());
    run.menu->OnBackButton_Click();
    EXPECT_EQ(run.State(), S::Normal);
    EXPECT_TRUE(run.o["settingsButton"]->activeSelf());
}

TEST(NMenu, EscapeLeavesEverySubScreenAndIsIgnoredElsewhere) {
    for (S from : {S::Settings, S::Select, S::Statistic, S::Energy, S::Weapon}) {
        MenuRun run;
        run.Enter(from);
        run.h.PressKey(pe::Key::Escape);
        run.h.Step();
        EXPECT_EQ(run.State(), S::Normal) << NMenu::StateName(from);
    }
    // From Normal there is nowhere to go back to, so the key must leave the state as it is.
    MenuRun run;
    run.h.PressKey(pe::Key::Escape);
    run.h.Step();
    EXPECT_EQ(run.State(), S::Normal);

    // A hidden menu, or one that takes no keys, ignores it.
    run.menu->OnSettingsButton_Click();
    // Hiding does not change the state, so Settings afterwards means that the key was ignored; a
    // handled Escape would have led to Normal.
    run.menu->Hide();
    run.h.PressKey(pe::Key::Escape);
    run.h.Step();
    EXPECT_EQ(run.State(), S::Settings);
    run.menu->Show();
    // The menu is visible again here, so this flag alone has to keep the key out.
    run.menu->UseKeyboardEvents = false;
    run.h.PressKey(pe::Key::Escape);
    run.h.Step();
    EXPECT_EQ(run.State(), S::Settings);
}

TEST(NMenu, LoadsTheLocalizationTableItselfWhenItIsTheFirstScene) {
    MenuRun run({}, /*tableReady*/ false);
    // A second frame after the constructor's own, for the menu to finish loading the table and
    // reach Normal.
    run.h.Step();
    EXPECT_TRUE(Localizator::isInited);
    EXPECT_TRUE(Localizator::HasString("play"));
    EXPECT_EQ(run.State(), S::Normal);
    EXPECT_TRUE(run.o["playButton"]->activeSelf());
}

TEST(NMenu, AfterTheLoaderHasRunItIsReadyInItsFirstFrame) {
    MenuRun run;  // built and stepped once
    EXPECT_EQ(run.State(), S::Normal);
}

TEST(NMenu, EveryTransitionRestoresTheTimeScale) {
    MenuRun run;
    // Stands for a menu entered from a paused game: the next change of state has to set time
    // running again.
    run.world().SetTimeScale(0);
    run.menu->OnSettingsButton_Click();
    EXPECT_EQ(run.TimeScale(), 1);
}

TEST(NMenu, PlayOpensTheSelectionFirstWhenTheMenuHasOneThenLoads) {
    MenuRun run([](NMenu& m) { m.HasSelectLevelMenu = true; });
    run.menu->OnPlayButton_Click();
    EXPECT_EQ(run.State(), S::Select);
    // The same button does two things: in Normal it opens the selection, and pressed again in
    // Select it starts the load.
    run.menu->OnPlayButton_Click();
    EXPECT_EQ(run.State(), S::Loading);
    EXPECT_EQ(run.Shown(), (Names{"StatisticButton", "settingsButton"}));
    // The next scene in build order after "menu" is the main menu.
    EXPECT_TRUE(run.StepUntilScene("MainMenu"));
}

TEST(NMenu, PlayLoadsTheNamedNextLevelAndRefusesUnknownOnes) {
    MenuRun run({}, true, {.development = true});
    NMenu::SetNextLevelName("NoSuchScene");
    EXPECT_TRUE(run.log.Contains("Level NoSuchScene not found!"));
    // A refused name is reported and not stored.
    EXPECT_EQ(NMenu::NextLevelName(), "");
    NMenu::SetNextLevel(9999);
    EXPECT_TRUE(run.log.Contains("Level 9999 not found!"));
    // The refused index 9999 likewise leaves the earlier value, 1, in place.
    EXPECT_EQ(NMenu::NextLevel(), 1);
    NMenu::SetNextLevelName("menu");
    EXPECT_EQ(NMenu::NextLevelName(), "menu");
    NMenu::SetNextLevelName("");
    EXPECT_EQ(NMenu::NextLevelName(), "");
    NMenu::SetNextLevelName("MainMenu");
    run.menu->OnPlayButton_Click();
    // The named level is reached by way of the loading scene, which must come up within three
    // frames.
    ASSERT_TRUE(run.StepUntilScene("loading", 3));
    EXPECT_TRUE(run.StepUntilScene("MainMenu"));
}

TEST(NMenu, TheSwitchesTurnSoundAndMusicOffAndOn) {
    MenuRun run;
    UserSettings::SetSoundEnabled(true);
    UserSettings::SetMusicEnabled(true);
    run.menu->OnSettingsButton_Click();
    // Each button shows the present setting and a click reverses it, so the "enabled" button
    // switches the sound off and gives way to its counterpart.
    run.menu->OnSoundEnabledButton_Click();
    EXPECT_FALSE(UserSettings::SoundEnabled());
    // The default of -1 tells a stored 0 from a key that was not written at all.
    EXPECT_EQ(pe::Prefs::Main().GetInt("sound", -1), 0);
    EXPECT_FALSE(run.o["soundEnabledButton"]->activeSelf());
    EXPECT_TRUE(run.o["soundDisabledButton"]->activeSelf());
    run.menu->OnSoundDisabledButton_Click();
    EXPECT_TRUE(UserSettings::SoundEnabled());
    EXPECT_TRUE(run.o["soundEnabledButton"]->activeSelf());
    run.menu->OnMusicEnabledButton_Click();
    EXPECT_FALSE(UserSettings::MusicEnabled());
    EXPECT_TRUE(run.o["musicDisabledButton"]->activeSelf());
    run.menu->OnMusicDisabledButton_Click();
    EXPECT_TRUE(UserSettings::MusicEnabled());
    EXPECT_TRUE(run.o["musicEnabledButton"]->activeSelf());
}

TEST(NMenu, TheExitButtonTakesPartOnlyWhenAskedAndNeverOnIPhone) {
    struct Case {
        bool showExit;
        pe::RuntimePlatform platform;
        bool shown;
    };
    for (Case c : {Case{true, pe::RuntimePlatform::Android, true},
                   Case{true, pe::RuntimePlatform::IPhonePlayer, false},
                   Case{false, pe::RuntimePlatform::Android, false}}) {
        MenuRun run([&](NMenu& m) { m.ShowExitButton = c.showExit; });
        // The platform changes after the menu has started, so the test goes to Settings and back
        // to make the menu decide about the exit button again.
        run.h.headless()->SetPlatform(c.platform);
        run.menu->OnSettingsButton_Click();
        run.menu->OnBackButton_Click();
        // The button was inactive from the start, so it can be active here only because the menu
        // showed it.
        EXPECT_EQ(run.o["exitButton"]->activeSelf(), c.shown) << pe::RuntimePlatformName(c.platform);
    }
}

TEST(NMenu, LevelMarksLiveInTheFileStoreByNumberOrName) {
    MenuRun run;
    // Going by its results, isLevelLocked answers whether the mark exists: false for a level
    // without one, true once UnlockLevel has written it.
    EXPECT_FALSE(NMenu::isLevelLocked(3));
    NMenu::UnlockLevel(3);
    EXPECT_TRUE(NMenu::isLevelLocked(3));
    EXPECT_TRUE(NMenu::isLevelLocked("3")) << "the name 3 reads the same key";
    // The number becomes the end of the key, so level 3 is stored as 1 under Level_unlocked_3, in
    // the file store and not in the main one.
    EXPECT_EQ(pe::Prefs::File().GetInt("Level_unlocked_3"), 1);
    EXPECT_FALSE(pe::Prefs::Main().HasKey("Level_unlocked_3"));
    NMenu::UnlockLevel("Canyon");
    EXPECT_TRUE(NMenu::isLevelLocked("Canyon"));
    EXPECT_FALSE(NMenu::isLevelLocked(4));
}

TEST(NMenu, ASecondMenuRemovesItselfAndTheFirstStaysInCharge) {
    MenuRun run;
    // Held through a Ref, which turns false when the component is destroyed; a raw pointer could
    // not be checked after that.
    pe::Ref<NMenu> second = &run.world().activeScene().Create("Second").AddComponent<NMenu>();
    run.h.Step();
    EXPECT_EQ(NMenu::Instance.Get(), run.menu);
    EXPECT_FALSE(second);
}

TEST(NMenu, WidgetLookupAndItsComplaints) {
    MenuRun run({}, true, {.development = true});
    EXPECT_TRUE(run.menu->TemplateWidget);
    EXPECT_TRUE(run.menu->UserWidget);
    // Turns both widgets off and raises the hidden flag, which ShowAll lowers again.
    run.menu->HideAll();
    EXPECT_FALSE(run.menu->TemplateWidget->object().activeSelf());
    EXPECT_FALSE(run.menu->UserWidget->object().activeSelf());
    EXPECT_TRUE(run.menu->hidden);
    // With a custom interface ShowAll brings back the user's widget alone, yet the menu still
    // counts as shown.
    run.menu->CustomUI = true;
    run.menu->ShowAll();
    EXPECT_FALSE(run.menu->TemplateWidget->object().activeSelf()) << "a custom interface keeps it hidden";
    EXPECT_TRUE(run.menu->UserWidget->object().activeSelf());
    EXPECT_FALSE(run.menu->hidden);

    // The panel is cleared after the wiring, so the menu finds it absent when it starts and says
    // so in the log.
    MenuRun bare([](NMenu& m) { m.SettingsPanel = nullptr; }, true, {.development = true});
    EXPECT_TRUE(bare.log.Contains("Settings panel not assigned!"));
    // With two roots the menu does not choose between them: it logs the complaint and leaves
    // TemplateWidget empty.
    MenuRun twoRoots([](NMenu& m) { m.scene().Create("OtherUI").AddComponent<pe::UIRoot>(); }, true,
                     {.development = true});
    EXPECT_TRUE(twoRoots.log.Contains("Several UI Root found! Set TemplateRoot in Inspector."));
    EXPECT_FALSE(twoRoots.menu->TemplateWidget);
}

TEST(NMenu, TheCustomFirstLoadAnnouncesItselfOnce) {
    MenuRun run({}, /*tableReady*/ false);
    int announced = 0;
    // The listener is added after the first frame, so it counts only announcements made from here
    // on.
    run.menu->OnInitComplete.Add([&] { ++announced; });
    // This call alone has to complete the start: no further frame is stepped before the table, the
    // mark and the Normal state are checked.
    run.menu->OnCustomCodeLoaded();
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(NMenu::InitComplete);
    EXPECT_TRUE(Localizator::isInited);
    EXPECT_EQ(run.State(), S::Normal);
}

}  // namespace
