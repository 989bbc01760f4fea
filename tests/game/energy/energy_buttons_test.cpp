// The loss panel's retry: free while energy is unlimited, one unit otherwise, and never two for one retry.
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "game/core/vn_game_setting.h"
#include "game/energy/energy_controll.h"
#include "game/menus/n_game_menu.h"
#include "game/menus/n_menu.h"
#include "tests/support/harness.h"

namespace {

// Brings a hunt to its loss panel with a chosen energy count. The preferences are written before
// the scene loads, because the counter takes its count from them.
struct LostHunt {
    support::Harness h;
    explicit LostHunt(bool unlimited, int units) {
        h.prefs().SetInt("map", 0);
        h.prefs().SetInt("thisLevel", 0);
        // Marks the first start as already done; on a first start the counter would begin with a
        // full count instead of `units`.
        h.prefs().SetInt(EnergyControll::kFirstStartKey, 1);
        h.prefs().SetInt(EnergyControll::kEnergyKey, units);
        h.world().LoadScene("Location1_Mission");
        h.Step(2);
        // Set before the loss, so that the panel opens with the retry button that fits.
        VnGameSetting::SetInfinityEnergy(unlimited);
        NGameMenu::Instance->OnLost();
        h.Step(2);
    }
    bool Shown(const char* name) {
        pe::Object* o = h.Find(name);
        // A missing object counts as not shown, the same as an inactive one.
        return o && o->activeInHierarchy();
    }
};

TEST(EnergyRetry, ChargesOneUnitOnceWhileEnergyCounts) {
    LostHunt hunt(false, 3);
    EXPECT_TRUE(hunt.Shown("RetryEnergyButton"));
    EXPECT_FALSE(hunt.Shown("RetryButton"));
    EXPECT_EQ(EnergyControll::energy, 3) << "the counter beside it has read the count";
    // Two taps before the restart takes effect.
    EXPECT_TRUE(hunt.h.Click("RetryEnergyButton"));
    // The result is left unchecked: whether the second tap still lands does not matter, only that
    // the count goes from 3 to 2 and not to 1.
    hunt.h.Click("RetryEnergyButton");
    hunt.h.Step(1);
    EXPECT_EQ(hunt.h.prefs().GetInt(EnergyControll::kEnergyKey), 2);
    EXPECT_TRUE(hunt.h.StepUntil(
        [&] {
            // The menu instance can be null while the scene loads again, so it is tested before
            // its state is read.
            return hunt.h.world().activeScene().name() == "Location1_Mission" && NGameMenu::Instance &&
                   NGameMenu::Instance->State() == NGameMenuState::Normal;
        },
        600))
        << "the hunt starts again";
    // Asked again after the restart, since the scene entered anew must not charge a second unit.
    EXPECT_EQ(hunt.h.prefs().GetInt(EnergyControll::kEnergyKey), 2);
}

TEST(EnergyRetry, WithoutEnergyNothingRestarts) {
    LostHunt hunt(false, 0);
    // The button is there and takes the tap even with a count of 0; the hunt just stays lost and
    // the count does not go below 0.
    EXPECT_TRUE(hunt.h.Click("RetryEnergyButton"));
    hunt.h.Step(3);
    EXPECT_EQ(NGameMenu::Instance->State(), NGameMenuState::Loss);
    EXPECT_EQ(hunt.h.prefs().GetInt(EnergyControll::kEnergyKey), 0);
}

TEST(EnergyRetry, IsFreeWhileEnergyIsUnlimited) {
    LostHunt hunt(true, 3);
    EXPECT_TRUE(hunt.Shown("RetryButton"));
    EXPECT_FALSE(hunt.Shown("RetryEnergyButton"));
    EXPECT_FALSE(hunt.Shown("EnergyPanel")) << "no screen offers energy";
}

}  // namespace

// One key press costs one unit in a development run and nothing otherwise, so the count itself
// tells whether the key worked.
TEST(EnergyTestKey, TheSpaceBarStartsTheHuntInADevelopmentBuildOnly) {
    for (bool development : {false, true}) {
        support::HarnessOptions options;
        options.startScene = "MainMenu";
        options.development = development;
        support::Harness h(options);
        h.Step(2);
        ASSERT_TRUE(h.Click("PlayButton"));
        h.Step(2);
        // Read after the play screen is open, so that only the key press lies between the two
        // readings.
        const int before = EnergyControll::energy;
        h.PressKey(pe::Key::Space);
        h.Step(2);
        EXPECT_EQ(EnergyControll::energy, development ? before - 1 : before) << "development " << development;
    }
}

TEST(UnlimitedEnergy, ClosesTheEnergyScreensOnly) {
    {
        support::HarnessOptions options;
        options.startScene = "MainMenu";
        support::Harness h(options);
        h.Step(2);
        NMenu::Instance->OnEnergyButton_Click();
        h.Step(1);
        // Without this the check below would also pass if the energy screen had not opened at all.
        ASSERT_EQ(NMenu::Instance->State(), NMenu::NMenuState::Energy);
        VnGameSetting::SetInfinityEnergy(true);
        h.Step(1);
        EXPECT_NE(NMenu::Instance->State(), NMenu::NMenuState::Energy) << "the main menu's energy screen";
        pe::Object* counter = h.Find("EnergyPanel");
        // The counter may be removed or just hidden; either will do.
        EXPECT_TRUE(!counter || !counter->activeInHierarchy());
    }
    // In a hunt: the energy screen goes back to the pause panel; a pause without it stays a pause.
    for (bool onEnergyScreen : {true, false}) {
        LostHunt hunt(false, 3);  // then the hunt is entered again, not lost
        // Loading again replaces the lost hunt, so the menu is fetched from `Instance` only after
        // these frames.
        hunt.h.world().LoadScene("Location1_Mission");
        hunt.h.Step(2);
        VnGameSetting::SetInfinityEnergy(false);
        NGameMenu& menu = *NGameMenu::Instance;
        menu.OnPauseButton_Click();
        hunt.h.Step(1);
        // Both rounds must end in Pause: one by leaving the energy screen, the other by not being
        // moved at all.
        if (onEnergyScreen) menu.OnEnergyButton_Click();
        hunt.h.Step(1);
        VnGameSetting::SetInfinityEnergy(true);
        hunt.h.Step(1);
        EXPECT_EQ(NGameMenu::Instance->State(), NGameMenuState::Pause)
            << "from the energy screen " << onEnergyScreen;
    }
}
