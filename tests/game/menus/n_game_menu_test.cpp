/*
 * Drives the in-game menu of a hunt without a window and checks what buttons, keys and platform
 * events do to its state, time scale, widgets, mouse lock and advert requests. Most tests make a
 * MenuRun, which builds a fresh world and steps it once into Normal; the table tests then bring it
 * to a state with Enter, apply one input with Fire and compare. Tests that need another platform,
 * loader flags set beforehand or a bare menu build their own Harness. The loader's flags, the
 * menu's event and the listener's volume are static, so they outlast a world and must be reset.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "engine/core/prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"
#include "game/core/platform/mouse_lock.h"
#include "game/menus/custom_level_loader.h"
#include "game/menus/n_game_menu.h"
#include "tests/game/level/hunt_fixture.h"
#include "tests/support/harness.h"

namespace {

using S = NGameMenuState;
using support::Harness;

struct MenuRun {
    // Development logging: the advert requests are counted by their development log lines.
    Harness h{{.development = true, .installContent = false}};
    hunt_test::LogCapture log;
    hunt_test::MenuObjects m;

    explicit MenuRun(const std::function<void(NGameMenu&)>& configure = {}) {
        // Left set, these flags could make the new menu start paused; they must be cleared before
        // Build, since the menu reads them as it starts.
        CustomLevelLoader::NeedPause = false;
        CustomLevelLoader::AppPause = false;
        h.Build("Location1_Mission", [&](pe::Scene& s) {
            m = hunt_test::AddMenu(s);
            if (configure) configure(*m.menu);
        });
        h.Step();
    }
    // Losing focus turns the shared listener's volume down to 0, and a test may end in that state.
    ~MenuRun() { pe::AudioListener::SetVolume(1); }
    NGameMenu& menu() { return *m.menu; }
    S state() { return m.menu->State(); }
    float timeScale() { return h.world().time().timeScale; }
    long adverts() { return log.Count("showInteractionAD"); }
};

// Puts a fresh menu into `state` the way play gets there (Energy is entered from Normal).
void Enter(MenuRun& run, S state) {
    // Each path starts from the Normal state of a menu just built. Some of them ask for adverts
    // themselves, as the pause button does, so counts are to be taken after Enter.
    NGameMenu& menu = run.menu();
    switch (state) {
        case S::Normal:
            break;
        case S::Pause:
            menu.OnPauseButton_Click();
            break;
        case S::Win:
            menu.OnWon();
            break;
        case S::Loss:
            menu.OnLost();
            break;
        case S::Energy:
            menu.OnEnergyButton_Click();
            break;
        // Without a "loading" scene in the build list the load goes nowhere and the menu stays.
        case S::Loading:
            menu.OnMenuButton_Click();
            break;
    }
    ASSERT_EQ(run.state(), state);
}

// The values index the name list in TriggerName, so a new trigger needs its name at the same
// position there.
enum class Trigger {
    Escape,
    PauseButton,
    PlayBack,
    EnergyButton,
    Won,
    Lost,
    MenuButton,
    ForcePause,
    FocusLost
};

const char* TriggerName(Trigger t) {
    static const char* names[] = {"Escape", "pause button", "play-back button", "energy button", "OnWon",
                                  "OnLost", "menu button",  "ForcePause",       "focus lost"};
    return names[static_cast<int>(t)];
}

// Clicks and menu events are plain calls and take effect at once. Escape and the loss of focus
// come in through the headless platform and need a frame to reach the menu, hence the Step in
// those two cases.
void Fire(MenuRun& run, Trigger t) {
    NGameMenu& menu = run.menu();
    switch (t) {
        case Trigger::Escape:
            run.h.PressKey(pe::Key::Escape);
            run.h.Step();
            break;
        case Trigger::PauseButton:
            menu.OnPauseButton_Click();
            break;
        case Trigger::PlayBack:
            menu.OnPlayBackButton_Click();
            break;
        case Trigger::EnergyButton:
            menu.OnEnergyButton_Click();
            break;
        case Trigger::Won:
            menu.OnWon();
            break;
        case Trigger::Lost:
            menu.OnLost();
            break;
        case Trigger::MenuButton:
            menu.OnMenuButton_Click();
            break;
        case Trigger::ForcePause:
            menu.ForcePause();
            break;
        case Trigger::FocusLost:
            run.h.headless()->InjectFocus(false);
            run.h.Step();
            break;
    }
}

TEST(NGameMenu, TransitionTable) {
    struct Row {
        Trigger trigger;
        S from;
        S to;
        int adverts;  // interstitials asked for by the trigger
    };
    // The triggers differ in more than the target. The pause button asks for an advert in each row
    // where it really pauses, while ForcePause and Escape pause without one. Energy goes back to
    // Normal here only because Enter came from Normal; the way back is to the state before it.
    const Row rows[] = {
        {Trigger::Escape, S::Normal, S::Pause, 0},
        {Trigger::Escape, S::Pause, S::Normal, 0},
        {Trigger::Escape, S::Win, S::Loading, 0},
        {Trigger::Escape, S::Loss, S::Loading, 0},
        {Trigger::Escape, S::Energy, S::Normal, 0},
        {Trigger::Escape, S::Loading, S::Loading, 0},
        {Trigger::PauseButton, S::Normal, S::Pause, 1},
        {Trigger::PauseButton, S::Pause, S::Pause, 0},
        {Trigger::PauseButton, S::Win, S::Win, 0},
        {Trigger::PauseButton, S::Loss, S::Loss, 0},
        {Trigger::PauseButton, S::Energy, S::Pause, 1},
        {Trigger::PauseButton, S::Loading, S::Pause, 1},
        {Trigger::PlayBack, S::Normal, S::Normal, 0},
        {Trigger::PlayBack, S::Pause, S::Normal, 0},
        {Trigger::PlayBack, S::Win, S::Win, 0},
        {Trigger::PlayBack, S::Loss, S::Loss, 0},
        {Trigger::PlayBack, S::Energy, S::Normal, 0},
        {Trigger::PlayBack, S::Loading, S::Normal, 0},
        {Trigger::EnergyButton, S::Normal, S::Energy, 0},
        {Trigger::EnergyButton, S::Pause, S::Energy, 0},
        {Trigger::EnergyButton, S::Win, S::Energy, 0},
        {Trigger::EnergyButton, S::Loss, S::Energy, 0},
        {Trigger::EnergyButton, S::Energy, S::Energy, 0},
        {Trigger::EnergyButton, S::Loading, S::Energy, 0},
        {Trigger::ForcePause, S::Normal, S::Pause, 0},
        {Trigger::ForcePause, S::Pause, S::Pause, 0},
        {Trigger::ForcePause, S::Win, S::Win, 0},
        {Trigger::ForcePause, S::Loss, S::Loss, 0},
        {Trigger::ForcePause, S::Energy, S::Energy, 0},
        {Trigger::ForcePause, S::Loading, S::Loading, 0},
        // Only a hunt being played pauses when the window loses focus.
        {Trigger::FocusLost, S::Normal, S::Pause, 1},
        {Trigger::FocusLost, S::Pause, S::Pause, 0},
        {Trigger::FocusLost, S::Win, S::Win, 0},
        {Trigger::FocusLost, S::Loss, S::Loss, 0},
        {Trigger::FocusLost, S::Energy, S::Energy, 0},
        {Trigger::FocusLost, S::Loading, S::Loading, 0},
    };
    for (const Row& r : rows) {
        MenuRun run;
        Enter(run, r.from);
        // Taken after Enter, for reaching Pause costs one advert itself: for the pause button in
        // Pause, `before` is 1 and the total stays 1, so the difference is the 0 of the table.
        const long before = run.adverts();
        Fire(run, r.trigger);
        EXPECT_EQ(run.state(), r.to) << TriggerName(r.trigger) << " in " << NGameMenuStateName(r.from);
        EXPECT_EQ(run.adverts() - before, r.adverts)
            << TriggerName(r.trigger) << " in " << NGameMenuStateName(r.from);
    }
    // Won, lost and every load apply in every state, except that a finished hunt keeps its ending.
    for (S from : {S::Normal, S::Pause, S::Win, S::Loss, S::Energy, S::Loading})
        for (auto [trigger, to] :
             {std::pair{Trigger::Won, S::Win}, {Trigger::Lost, S::Loss}, {Trigger::MenuButton, S::Loading}}) {
            MenuRun run;
            Enter(run, from);
            Fire(run, trigger);
            // A loss reported after a win leaves Win, and a win after a loss leaves Loss. Won in
            // Win counts here as well, which changes nothing as `from` and `to` are the same; the
            // menu button still leads to Loading.
            const bool otherEnding = (from == S::Win || from == S::Loss) && trigger != Trigger::MenuButton;
            EXPECT_EQ(run.state(), otherEnding ? from : to) << NGameMenuStateName(from);
        }
}

TEST(NGameMenu, EachStateSetsItsTimeScaleAndEnergyKeepsTheOneBefore) {
    struct Case {
        S state;
        float scale;
    };
    // Energy has no row because it has no scale of its own: it keeps whatever held when it was
    // entered, which the second half checks.
    for (Case c : {Case{S::Normal, 1}, Case{S::Pause, 0}, Case{S::Win, 0.5f}, Case{S::Loss, 0.5f},
                   Case{S::Loading, 0}}) {
        MenuRun run;
        Enter(run, c.state);
        EXPECT_FLOAT_EQ(run.timeScale(), c.scale) << NGameMenuStateName(c.state);
    }
    MenuRun run;
    run.menu().OnPauseButton_Click();
    run.menu().OnEnergyButton_Click();
    EXPECT_EQ(run.state(), S::Energy);
    EXPECT_FLOAT_EQ(run.timeScale(), 0) << "entering Energy from Pause keeps the game stopped";
    run.menu().OnPlayBackButton_Click();
    EXPECT_EQ(run.state(), S::Pause) << "back to the state before Energy";
    // `lastState` is the state just left, so after coming back it names Energy and no longer
    // Pause.
    EXPECT_EQ(run.menu().lastState, S::Energy);
}

TEST(NGameMenu, EveryTransitionIsAnnouncedEnergyIncluded) {
    MenuRun run;
    struct Listener {
        std::vector<S> seen;
        void On(S s) { seen.push_back(s); }
    } listener;
    // Added after the menu has been built and stepped, so whatever it announced on starting is not
    // in the list.
    NGameMenu::NEvent.Add(&listener, &Listener::On);
    run.menu().OnEnergyButton_Click();
    run.menu().OnPlayBackButton_Click();
    run.menu().OnWon();
    run.menu().OnWon();  // entering the same state again repeats it
    // NEvent is static and was given the listener's address, so the listener must be removed
    // before it goes out of scope.
    NGameMenu::NEvent.Remove(&listener, &Listener::On);
    EXPECT_THAT(listener.seen, ::testing::ElementsAre(S::Energy, S::Normal, S::Win, S::Win));
}

TEST(NGameMenu, WidgetSetsOfTheScreens) {
    MenuRun run;
    auto& m = run.m;
    auto shown = [](pe::Object* o) { return o->activeSelf(); };
    // Playing: only the pause button and the controls.
    EXPECT_TRUE(shown(m.pauseButton) && shown(m.controlWidget) && shown(m.notifyWidget));
    EXPECT_FALSE(shown(m.menuButton) || shown(m.playBackButton) || shown(m.pausePanel) || shown(m.winPanel) ||
                 shown(m.energyButtonHolder) || shown(m.energyControll));
    EXPECT_TRUE(MouseLock::MouseLocked());
    run.menu().OnPauseButton_Click();
    EXPECT_TRUE(shown(m.menuButton) && shown(m.playBackButton) && shown(m.pausePanel) &&
                shown(m.energyButtonHolder) && shown(m.energyControll));
    EXPECT_FALSE(shown(m.pauseButton) || shown(m.controlWidget));
    EXPECT_FALSE(MouseLock::MouseLocked());
    run.menu().OnLost();
    EXPECT_TRUE(shown(m.lossLabel) && shown(m.menuButton));
    EXPECT_FALSE(shown(m.noTimeLabel) || shown(m.pausePanel));
    // The flag is read on entering Loss; calling OnLost again in the same state goes through the
    // entry once more and brings the label up.
    run.menu().showNoTimeLabel = true;
    run.menu().OnLost();
    EXPECT_TRUE(shown(m.noTimeLabel)) << "the time-over label shows when the clock caused the loss";
    run.menu().ShowEnergy();
    EXPECT_TRUE(shown(m.energyPanel) && shown(m.energyPlayBackButton) && shown(m.energyControll));
    EXPECT_FALSE(shown(m.energyButton));
}

TEST(NGameMenu, ForcedPauseIsRefusedForItsWindowAfterAResume) {
    MenuRun run;
    run.h.headless()->InjectPause(true);
    run.h.Step();
    EXPECT_EQ(run.state(), S::Pause);
    EXPECT_TRUE(run.menu().force_pause);
    EXPECT_EQ(run.adverts(), 0) << "a forced pause asks for no advert";
    // Five seconds are well past the 1.5 s window; since the time scale is 0, none of it counts
    // and the flag stays up.
    run.h.StepSeconds(5);
    EXPECT_TRUE(run.menu().force_pause) << "the window's clock stands still while paused";

    run.menu().OnPlayBackButton_Click();
    run.h.StepSeconds(1.0);
    run.h.headless()->InjectPause(true);
    run.h.Step();
    EXPECT_EQ(run.state(), S::Normal) << "refused 1 s after the resume";
    // 1.0 s, the one stepped frame and 0.6 s make just over 1.6 s of play, past the window of 1.5
    // s, so the flag is down and the next pause is taken.
    run.h.StepSeconds(0.6);
    EXPECT_FALSE(run.menu().force_pause);
    run.h.headless()->InjectPause(true);
    run.h.Step();
    EXPECT_EQ(run.state(), S::Pause) << "taken again once 1.5 s of play have passed";

    // Unlike the play-back button, after which pauses are refused for the rest of the window, the
    // resume event clears the flag at once.
    run.menu().HandleResumeEvent();
    EXPECT_EQ(run.state(), S::Normal);
    EXPECT_FALSE(run.menu().force_pause);
    run.h.headless()->InjectPause(false);
    run.h.Step();
    EXPECT_EQ(run.state(), S::Normal) << "resuming the application does nothing here";
}

TEST(NGameMenu, AdvertNotificationsPauseAfterATenthOfASecond) {
    MenuRun run;
    run.menu().HandleBannerClick();
    // Three frames are 0.05 s, still inside the delay; the 0.1 s stepped next takes the total to
    // 0.15 s, past it.
    run.h.Step(3);
    EXPECT_EQ(run.state(), S::Normal);
    run.h.StepSeconds(0.1);
    EXPECT_EQ(run.state(), S::Pause);
    EXPECT_TRUE(run.menu().force_pause);
}

TEST(NGameMenu, ABannerClickedWhileLoadingStartsTheLevelPaused) {
    // Not a MenuRun, because its constructor clears the very flags that have to be set before the
    // menu is built.
    Harness h({.installContent = false});
    hunt_test::LogCapture log;
    CustomLevelLoader::NeedPause = true;
    CustomLevelLoader::AppPause = true;
    NGameMenu* menu = nullptr;
    h.Build("hunt", [&](pe::Scene& s) { menu = hunt_test::AddMenu(s).menu; });
    // Checked before any further frame is stepped: the menu uses NeedPause up while it starts and
    // takes AppPause over into its own `app_pause`.
    EXPECT_FALSE(CustomLevelLoader::NeedPause);
    EXPECT_TRUE(menu->app_pause);
    h.StepSeconds(0.2);
    EXPECT_EQ(menu->State(), S::Pause);
    CustomLevelLoader::AppPause = false;
}

TEST(NGameMenu, LosingFocusOnTheWinScreenKeepsTheWinAndItsSlowMotion) {
    MenuRun run;
    run.menu().OnWon();
    const long before = run.adverts();
    run.h.headless()->InjectFocus(false);
    run.h.Step();
    EXPECT_EQ(run.state(), S::Win);
    EXPECT_EQ(run.adverts() - before, 0);
    EXPECT_TRUE(run.m.winPanel->activeSelf());
    EXPECT_FLOAT_EQ(pe::AudioListener::Volume(), 0);
    run.h.headless()->InjectFocus(true);
    run.h.Step();
    EXPECT_FLOAT_EQ(pe::AudioListener::Volume(), 1);
    // Play-back leads out of Pause, Energy or Loading; on Win it must not put the time scale back
    // to 1.
    run.menu().OnPlayBackButton_Click();
    EXPECT_EQ(run.state(), S::Win);
    EXPECT_FLOAT_EQ(run.timeScale(), 0.5f);
    EXPECT_TRUE(run.m.winPanel->activeSelf());
}

TEST(NGameMenu, LosingFocusWhilePlayingPausesUntilPlayedBack) {
    MenuRun run;
    run.h.headless()->InjectFocus(false);
    run.h.Step();
    EXPECT_EQ(run.state(), S::Pause);
    // The lock is let go only once focus is back, unlike a pause by button, which frees the mouse
    // at once.
    EXPECT_TRUE(MouseLock::MouseLocked());
    run.h.headless()->InjectFocus(true);
    run.h.Step();
    EXPECT_FALSE(MouseLock::MouseLocked());
    EXPECT_EQ(run.state(), S::Pause) << "regaining focus does not resume by itself";
}

TEST(NGameMenu, TheWinStoresTheTrophyOnlyWithBothFieldsSet) {
    struct Case {
        const char* prefs;
        const char* key;
        bool stored;
    };
    for (Case c : {Case{"trophy_slot", "Giganotosaurus", true}, Case{"trophy_slot", "", false},
                   Case{"", "Giganotosaurus", false}}) {
        MenuRun run;
        // `trophySetPrefs` names the preference to write and `trophyKey` is the value stored under
        // it; both are read when the hunt is won, so setting them after the first frame is early
        // enough.
        run.menu().trophySetPrefs = c.prefs;
        run.menu().trophyKey = c.key;
        run.menu().OnWon();
        EXPECT_EQ(run.h.prefs().HasKey("trophy_slot"), c.stored) << c.prefs << "/" << c.key;
        EXPECT_FALSE(run.h.prefs().HasKey(""));
        if (c.stored) {
            EXPECT_EQ(run.h.prefs().GetString("trophy_slot"), "Giganotosaurus");
        }
    }
}

TEST(NGameMenu, ThePauseButtonIsHiddenOnDesktopAndWebBuilds) {
    struct Case {
        pe::RuntimePlatform platform;
        bool shown;
    };
    for (Case c :
         {Case{pe::RuntimePlatform::Android, true}, Case{pe::RuntimePlatform::WindowsPlayer, false},
          Case{pe::RuntimePlatform::OSXPlayer, false}, Case{pe::RuntimePlatform::WebGLPlayer, false}}) {
        Harness h({.installContent = false});
        hunt_test::LogCapture log;
        // Set before Build, as the menu has to know the platform when it starts; MenuRun builds in
        // its constructor and leaves no room for that.
        h.headless()->SetPlatform(c.platform);
        hunt_test::MenuObjects m;
        h.Build("hunt", [&](pe::Scene& s) { m = hunt_test::AddMenu(s); });
        h.Step();
        EXPECT_EQ(m.menu->IsStandalone(), !c.shown);
        EXPECT_EQ(m.pauseButton->activeSelf(), c.shown) << pe::RuntimePlatformName(c.platform);
    }
}

TEST(NGameMenu, EscapeIsIgnoredWhileHiddenOrWithoutKeyboardEvents) {
    MenuRun run;
    run.menu().Hide();
    run.h.PressKey(pe::Key::Escape);
    run.h.Step();
    EXPECT_EQ(run.state(), S::Normal);
    // Shown again first, so that the second key press is held back by UseKeyboardEvents alone.
    run.menu().Show();
    run.menu().UseKeyboardEvents = false;
    run.h.PressKey(pe::Key::Escape);
    run.h.Step();
    EXPECT_EQ(run.state(), S::Normal);
}

TEST(NGameMenu, WidgetLookupAndCustomInterface) {
    Harness h({.installContent = false});
    hunt_test::LogCapture log;
    NGameMenu* menu = nullptr;
    pe::Object *templateWidget = nullptr, *userWidget = nullptr;
    h.Build("hunt", [&](pe::Scene& s) {
        auto& root = s.Create("UI Root");
        root.AddComponent<pe::UIRoot>();
        templateWidget = &s.Create("TemplateWidget", &root);
        templateWidget->AddComponent<pe::Widget>();
        // Placed one level further down, under a panel of its own: the lookup has to reach below
        // the root's direct children.
        userWidget = &s.Create("UserWidget", &s.Create("Panels", &root));
        userWidget->AddComponent<pe::Widget>();
        // A bare menu: what it finds by itself is the point here.
        menu = &s.Create("GameMenu").AddComponent<NGameMenu>();
        menu->CustomUI = true;
    });
    h.Step();
    EXPECT_EQ(&menu->TemplateWidget->object(), templateWidget);
    EXPECT_EQ(&menu->UserWidget->object(), userWidget);
    EXPECT_FALSE(templateWidget->activeSelf()) << "a custom interface hides the template widget";
    menu->HideAll();
    EXPECT_FALSE(userWidget->activeSelf());
    menu->ShowAll();
    EXPECT_TRUE(userWidget->activeSelf());
    EXPECT_FALSE(templateWidget->activeSelf()) << "and never shows it again";
    EXPECT_FALSE(menu->hidden);
}

TEST(NGameMenu, SeveralUiRootsWithoutOneAssignedAreReported) {
    Harness h({.development = true, .installContent = false});
    hunt_test::LogCapture log;
    NGameMenu* menu = nullptr;
    h.Build("hunt", [&](pe::Scene& s) {
        s.Create("RootA").AddComponent<pe::UIRoot>();
        s.Create("RootB").AddComponent<pe::UIRoot>();
        menu = &s.Create("GameMenu").AddComponent<NGameMenu>();
    });
    h.Step();
    EXPECT_TRUE(log.Contains("Several UI Root found! Set TemplateRoot in Inspector."));
    EXPECT_FALSE(menu->TemplateRoot);
}

TEST(NGameMenu, NextLevelSettersRefuseWhatCannotBeLoaded) {
    Harness h({.development = true, .installContent = false});
    hunt_test::LogCapture log;
    h.world().AddToBuildList("Location1_Mission", [](pe::Scene&) {});
    h.world().AddToBuildList("Location2_Mission", [](pe::Scene&) {});
    NGameMenu* menu = nullptr;
    h.Build("hunt", [&](pe::Scene& s) { menu = hunt_test::AddMenu(s).menu; });
    h.Step();
    // A refused level leaves the earlier choice standing: 1 is taken, 7 is past the end of the
    // build list and only logs, so NextLevel() still gives 1. The names go the same way.
    menu->SetNextLevel(1);
    menu->SetNextLevel(7);
    EXPECT_EQ(menu->NextLevel(), 1);
    EXPECT_TRUE(log.Contains("Level 7 not found!"));
    menu->SetNextLevelName("Location2_Mission");
    menu->SetNextLevelName("Nowhere");
    EXPECT_EQ(menu->NextLevelName(), "Location2_Mission");
    EXPECT_TRUE(log.Contains("Level Nowhere not found!"));
    menu->SetNextLevelName("");
    EXPECT_EQ(menu->NextLevelName(), "");
}

TEST(NGameMenu, ASecondMenuRemovesItself) {
    Harness h({.installContent = false});
    hunt_test::LogCapture log;
    NGameMenu *first = nullptr, *second = nullptr;
    h.Build("hunt", [&](pe::Scene& s) {
        first = hunt_test::AddMenu(s).menu;
        second = &s.Create("Another").AddComponent<NGameMenu>();
    });
    // The extra menu is destroyed during the step, after which the raw pointer `second` must not
    // be used; a Ref turns empty instead and can be tested.
    pe::Ref<NGameMenu> secondRef(second);
    h.Step();
    EXPECT_EQ(NGameMenu::Instance.Get(), first);
    EXPECT_FALSE(secondRef);
}

}  // namespace
