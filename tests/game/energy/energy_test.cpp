// The energy counter of the main menu against the stored count and a wall clock that moves.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/object.h"
#include "engine/core/prefs.h"
#include "game/core/prefs_helper.h"
#include "game/core/vn_game_setting.h"
#include "game/energy/energy_controll.h"
#include "tests/support/harness.h"
#include "tests/support/temp_dir.h"

namespace {

const pe::DateTime kSaved = *pe::DateTime::Parse("2027-01-01T12:00:00Z");

struct Saved {
    std::optional<int> energy;  // none: a first start on this device
    float gameTime = 0;
    std::string realDate = kSaved.ToUtcText();
};

// Opens the main menu `awaySeconds` after the save, on the saves given; its counter, if it is shown.
EnergyControll* OpenMenu(support::Harness& h, const Saved& saved, int64_t awaySeconds) {
    h.LoadScene("menu");  // no counter here to save its own count over the one written below
    pe::PreferenceStore& prefs = pe::Prefs::Main();
    if (saved.energy) {
        PrefsHelper::SetBool(EnergyControll::kFirstStartKey, true);
        prefs.SetInt(EnergyControll::kEnergyKey, *saved.energy);
    }
    prefs.SetFloat(EnergyControll::kGameTimeKey, saved.gameTime);
    prefs.SetString(EnergyControll::kRealDateKey, saved.realDate);
    h.wallClock().Set(kSaved.PlusSeconds(awaySeconds));
    h.LoadScene("MainMenu");
    pe::Object* panel = h.Find("EnergyPanel");
    return panel ? panel->GetComponent<EnergyControll>() : nullptr;
}

TEST(Energy, TimeAwayIsCreditedAsTheClockAllowsAndNoFurther) {
    struct Case {
        const char* what;
        Saved saved;
        int64_t awaySeconds;
        int energy;
        float gameTime;
    };
    const Case cases[] = {
        {"first start", {}, 0, 10, 0},
        {"25 minutes away", {.energy = 5}, 25 * 60, 7, 300},
        {"3 hours away with one unit missing", {.energy = 9}, 3 * 3600, 10, 10800 - 6000},
        {"part of a unit counted before", {.energy = 2, .gameTime = 550}, 60, 3, 10},
        {"the clock set back a day", {.energy = 3, .gameTime = 100}, -86400, 3, 100},
        {"an unreadable time", {.energy = 3, .realDate = "Tuesday"}, 3600, 3, 0},
        {"a count stored above the most", {.energy = 40}, 0, 10, 0},
    };
    for (const Case& c : cases) {
        support::TempDir dir("energy");
        support::Harness h({.dataDir = dir / "data", .startScene = "menu"});
        EnergyControll* energy = OpenMenu(h, c.saved, c.awaySeconds);
        ASSERT_NE(energy, nullptr) << c.what;
        EXPECT_EQ(EnergyControll::energy, c.energy) << c.what;
        EXPECT_NEAR(energy->gameTime, c.gameTime, 0.01) << c.what;
        // The credit is stored at once: a crash now would not pay it again.
        EXPECT_EQ(pe::Prefs::Main().GetInt(EnergyControll::kEnergyKey), c.energy) << c.what;
    }
}

TEST(Energy, TheCountdownNeverShowsMoreThanOneChargingTime) {
    support::TempDir dir("energy");
    support::Harness h({.dataDir = dir / "data", .startScene = "menu"});
    OpenMenu(h, {.energy = 5}, 25 * 60);
    EXPECT_EQ(*h.Text("EnergyTimer"), "Next energy in 05:00");
    // Stored with a time a day ahead (the clock was set back after the save): still under ten minutes.
    OpenMenu(h, {.energy = 0, .gameTime = 30}, -86400);
    EXPECT_EQ(*h.Text("EnergyTimer"), "No energy left. Next unit in 09:30");
    EXPECT_EQ(*h.Text("EnergyCount"), "0");
}

TEST(Energy, SettingTheClockBackAndForthGainsNothing) {
    support::TempDir dir("energy");
    support::Harness h({.dataDir = dir / "data", .startScene = "menu"});
    OpenMenu(h, {.energy = 2}, 0);
    h.wallClock().Advance(-86400);
    h.LoadScene("menu");  // saved with the clock a day back
    h.wallClock().Advance(86400 + 60);
    h.LoadScene("MainMenu");
    EXPECT_EQ(EnergyControll::energy, 2);
}

TEST(Energy, SpendingAndAddingStayWithinTheCount) {
    support::TempDir dir("energy");
    support::Harness h({.dataDir = dir / "data", .startScene = "menu"});
    EnergyControll* energy = OpenMenu(h, {.energy = 1}, 0);
    ASSERT_NE(energy, nullptr);
    EXPECT_TRUE(EnergyControll::Energy());
    EXPECT_EQ(pe::Prefs::Main().GetInt(EnergyControll::kEnergyKey), 0) << "a spent unit is stored at once";
    h.Step(1);
    EXPECT_TRUE(h.Find("EnergyMinus"));
    EXPECT_FALSE(EnergyControll::Energy());
    EXPECT_EQ(EnergyControll::energy, 0);
    h.StepSeconds(1.1);
    EXPECT_FALSE(h.Find("EnergyMinus"));
    energy->SetEnergy(9);
    energy->SetEnergy(2);
    EXPECT_EQ(EnergyControll::energy, 10);
}

TEST(Energy, UnlimitedEnergyHidesTheCounterAndKeepsTheStoredCount) {
    support::TempDir dir("energy");
    support::Harness h({.dataDir = dir / "data", .startScene = "menu"});
    VnGameSetting::SetInfinityEnergy(true);
    EXPECT_EQ(OpenMenu(h, {.energy = 4}, 3600), nullptr);
    h.LoadScene("menu");
    EXPECT_EQ(pe::Prefs::Main().GetInt(EnergyControll::kEnergyKey), 4);
}

}  // namespace
