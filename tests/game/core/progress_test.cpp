/*
 * Checks how player progress moves between the settings' fields, the preference stores and the
 * listeners that show it. A setter changes the field and the store before it notifies, while a new
 * world sees stored values only after ReadPrefs. The harness supplies the stores, and a data
 * directory shared by two harnesses in turn stands for a restart of the game. The last test
 * follows the balance through to a label on screen.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/core/coin_labels.h"
#include "game/core/prefs_helper.h"
#include "game/core/vn_game_setting.h"
#include "tests/support/harness.h"

namespace {

using support::Harness;

support::HarnessOptions Bare() { return {.installContent = false}; }

// Records, for each notification, whether field and store already held the new value.
struct Watcher {
    // One entry per notification, in order of arrival, so a missing, repeated or misplaced call
    // shows up in the comparison.
    std::vector<std::string> seen;
    void Money() {
        // Field and store are both read inside the callback. If a setter notified before storing,
        // the entry for 120 would still show the old store value.
        seen.push_back("money field=" + std::to_string(VnGameSetting::Money()) +
                       " store=" + std::to_string(pe::Prefs::Main().GetInt("money")));
    }
    void Energy() {
        seen.push_back(std::string("energy field=") + (VnGameSetting::InfinityEnergy() ? "1" : "0") +
                       " store=" + std::to_string(pe::Prefs::Main().GetInt("infinityEnergy")));
    }
};

TEST(VnGameSetting, SettersAssignThenStoreThenNotifyOncePerCall) {
    Harness h(Bare());
    VnGameSetting::ReadPrefs();
    Watcher w;
    VnGameSetting::MoneyChanged.Add(&w, &Watcher::Money);
    VnGameSetting::InfinityEnergyChanged.Add(&w, &Watcher::Energy);
    VnGameSetting::SetMoney(120);
    VnGameSetting::SetMoney(-5);  // negative balances are stored as they are
    VnGameSetting::SetInfinityEnergy(true);
    VnGameSetting::SetGun(3);  // another notification: not heard here
    // Removal needs the same object and method pair as Add. SetMoney(1) then proves it worked: a
    // listener still attached would add a fourth entry.
    VnGameSetting::MoneyChanged.Remove(&w, &Watcher::Money);
    VnGameSetting::InfinityEnergyChanged.Remove(&w, &Watcher::Energy);
    VnGameSetting::SetMoney(1);
    EXPECT_THAT(w.seen, ::testing::ElementsAre("money field=120 store=120", "money field=-5 store=-5",
                                               "energy field=1 store=1"));
}

TEST(VnGameSetting, FreshStoreDefaultsAndValuesSurviveARestart) {
    // The process id keeps test processes running side by side out of each other's directory, and
    // the removal clears what an earlier run with the same id may have left.
    auto dir = std::filesystem::temp_directory_path() / ("primeval-progress-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
        // This harness must be gone before the next one opens the same directory, hence the inner
        // block.
        Harness h({.dataDir = dir, .installContent = false});
        VnGameSetting::ReadPrefs();
        EXPECT_EQ(VnGameSetting::Money(), 0);
        EXPECT_EQ(VnGameSetting::Expirience(), 0);
        EXPECT_EQ(
            VnGameSetting::Gun() + VnGameSetting::Bag() + VnGameSetting::Map() + VnGameSetting::ThisLevel(),
            0);
        EXPECT_FALSE(VnGameSetting::TutorialComplite());
        EXPECT_FALSE(VnGameSetting::InfinityEnergy());
        EXPECT_EQ(VnGameSetting::GetBuyMap("map2"), "");
        EXPECT_NE(VnGameSetting::GetBuyMap("map2"), "unlock");
        EXPECT_EQ(VnGameSetting::GetStarsName(), "");
        EXPECT_EQ(VnGameSetting::GetStars(""), 0);

        VnGameSetting::SetMoney(640);
        VnGameSetting::SetExpirience(35);
        VnGameSetting::SetMap(2);
        VnGameSetting::SetThisLevel(7);
        VnGameSetting::Tutorial(true);
        VnGameSetting::SetInfinityEnergy(true);
        VnGameSetting::SetTypeLevel(1);
        VnGameSetting::SetParameterLevel(90);
        VnGameSetting::SetWinMonyLevel(300);
        VnGameSetting::SetBuyMap("map2", "unlock");
        VnGameSetting::SetStarsName("loc0_m3");
        VnGameSetting::SetStars("loc0_m3", 4);
    }
    Harness h({.dataDir = dir, .installContent = false});
    // The fields belong to the world's state, so they start at zero although the store already
    // holds 640. Code that reads the balance before ReadPrefs sees the zero.
    EXPECT_EQ(VnGameSetting::Money(), 0) << "fields start empty until ReadPrefs";
    VnGameSetting::ReadPrefs();
    EXPECT_EQ(VnGameSetting::Money(), 640);
    EXPECT_EQ(VnGameSetting::Expirience(), 35);
    EXPECT_EQ(VnGameSetting::Map(), 2);
    EXPECT_EQ(VnGameSetting::ThisLevel(), 7);
    EXPECT_TRUE(VnGameSetting::TutorialComplite());
    EXPECT_TRUE(VnGameSetting::InfinityEnergy());
    EXPECT_EQ(VnGameSetting::Type(), 1);
    EXPECT_EQ(VnGameSetting::Parameter(), 90);
    EXPECT_EQ(VnGameSetting::WinMoney(), 300);
    EXPECT_EQ(VnGameSetting::GetBuyMap("map2"), "unlock");
    // Two lookups in a row: the stored name gives loc0_m3, which is then the key for its 4 stars.
    EXPECT_EQ(VnGameSetting::GetStars(VnGameSetting::GetStarsName()), 4);
    VnGameSetting::Tutorial(false);
    // Reading again shows that false was stored too. Had the setter changed only the field, the
    // earlier true would come back here.
    VnGameSetting::ReadPrefs();
    EXPECT_FALSE(VnGameSetting::TutorialComplite());
    std::filesystem::remove_all(dir);
}

TEST(PrefsHelper, BooleanRuleAndStoreRouting) {
    Harness h(Bare());
    struct Case {
        std::optional<int> stored;
        bool reads;
    };
    // A missing key and 0 read as false and other numbers as true, negative ones included: -3
    // gives true.
    for (Case c : {Case{std::nullopt, false}, Case{0, false}, Case{1, true}, Case{-3, true}, Case{2, true}}) {
        // Without this the key would keep the previous case's number, and a case with nothing
        // stored would not test a missing key.
        h.prefs().DeleteKey("k");
        if (c.stored) h.prefs().SetInt("k", *c.stored);
        EXPECT_EQ(PrefsHelper::GetBool("k"), c.reads) << (c.stored ? *c.stored : 999);
    }
    PrefsHelper::SetBool("k", true);
    EXPECT_EQ(h.prefs().GetInt("k"), 1);
    PrefsHelper::SetBool("k", false);
    EXPECT_EQ(h.prefs().GetInt("k"), 0);
    EXPECT_FALSE(PrefsHelper::GetBool("k"));

    // SetInt writes to a different store than SetBool does. A key written through one is not found
    // in the other's store, so a value has to be read back through the matching kind of accessor.
    PrefsHelper::SetInt("Level_unlocked_3", 1);
    EXPECT_EQ(h.fileStore().GetInt("Level_unlocked_3"), 1);
    EXPECT_FALSE(h.prefs().HasKey("Level_unlocked_3")) << "the plain accessors use the file-based store";
    EXPECT_TRUE(PrefsHelper::HasKey("Level_unlocked_3"));
    PrefsHelper::DeleteKey("Level_unlocked_3");
    EXPECT_FALSE(PrefsHelper::HasKey("Level_unlocked_3"));
}

// The label's starting gold is for a player with no balance yet; a stored balance stays.
TEST(GoldComponents, CoinLabelOverrideAndRewardAndVideo) {
    // The word override is special only in certain places, such as after a member function's
    // declarator, so it can name a field.
    struct Case {
        int stored;  // -1: no balance stored
        int override;
        int expected;
    };
    // A stored 1000 beats a starting gold of 250, while with nothing stored the 250 becomes the
    // balance. With neither, the balance is 0.
    for (Case c : {Case{40, 0, 40}, Case{1000, 250, 1000}, Case{-1, 250, 250}, Case{-1, 0, 0}}) {
        Harness h({.development = true, .installContent = false});  // the video's trace is a development line
        // Stored before the scene is built, so the label finds the balance when it starts. For -1
        // the key is left absent, which is different from storing 0.
        if (c.stored >= 0) h.prefs().SetInt("money", c.stored);
        VnCoinLabel* coin = nullptr;
        pe::Label* label = nullptr;
        h.Build("t", [&](pe::Scene& s) {
            label = &s.Create("gold").AddComponent<pe::Label>();
            coin = &s.Create("coin").AddComponent<VnCoinLabel>();
            coin->moneyLabel.emplace_back(label);
            coin->SetPrefsMoney = c.override;
        });
        // The instance is already set once the scene is built, but the balance and the label text
        // are checked only after a frame has run.
        EXPECT_EQ(VnCoinLabel::instance.Get(), coin);
        h.Step();
        EXPECT_EQ(VnGameSetting::Money(), c.expected) << c.stored << " / " << c.override;
        EXPECT_EQ(label->text, std::to_string(c.expected));

        auto& reward = h.world().activeScene().Create("reward").AddComponent<AddGoldToRewatd>();
        reward.RewatdGoldCount = 100;
        // No frame runs between this call and the checks, so the label must be updated by the
        // notification itself. With a balance of 250 the text changes to 350 at once.
        reward.CoinsAccrued();
        EXPECT_EQ(VnGameSetting::Money(), c.expected + 100);
        EXPECT_EQ(label->text, std::to_string(c.expected + 100)) << "the label follows MoneyChanged";

        // No adverts on the desktop: asking for a video leaves no reward waiting for it.
        coin->watchAds();
        EXPECT_EQ(h.prefs().GetInt("guanKa"), 0);
    }
}

}  // namespace
