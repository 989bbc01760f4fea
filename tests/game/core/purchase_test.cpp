/*
 * Runs `Purchase::Buy` against a real preference store and checks that the debit, the unlock and
 * the balance event agree. Each test builds its own harness, writes a balance into the store,
 * buys, and then reads back both the store and the cached fields of `VnGameSetting`. Balances have
 * to be written before the call, because `Buy` decides from what the store holds at that moment.
 */
#include "game/core/purchase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/prefs.h"
#include "game/core/shop_catalog.h"
#include "game/core/vn_game_setting.h"
#include "tests/support/harness.h"

namespace {

using support::Harness;
using Outcome = PurchaseResult::Outcome;

// The two prices differ, 800 gold and 90 experience, so charging the wrong currency shows in the
// balance.
const ShopItem kCarbine{.name = "weapon_carbine", .mark = "gun_Carbine", .price = 800, .experiencePrice = 90};

TEST(Purchase, DebitsAndUnlocksTogetherOnlyWhenTheBalanceCovers) {
    struct Case {
        int32_t gold;
        Outcome outcome;
        int32_t shortfall, goldAfter;
        bool owned;
    };
    // 500 gold is 300 short of 800 and stays untouched; exactly 800 is enough and leaves 0; 2000
    // leaves 1200.
    for (Case c : {Case{500, Outcome::TooDear, 300, 500, false}, Case{800, Outcome::Bought, 0, 0, true},
                   Case{2000, Outcome::Bought, 0, 1200, true}}) {
        // A fresh harness for each case, since an unlock left from the case before would turn the
        // outcome into Owned.
        Harness h({.installContent = false});
        // The store holds the balance; the progress fields may lag behind a payment made elsewhere.
        pe::Prefs::Main().SetInt("money", c.gold);
        int raised = 0;
        auto count = [&] { ++raised; };
        VnGameSetting::MoneyChanged->AddCallback(&raised, count);
        PurchaseResult r = Purchase::Buy(kCarbine, Currency::Gold);
        EXPECT_EQ(r.outcome, c.outcome) << c.gold;
        EXPECT_EQ(r.shortfall, c.shortfall) << c.gold;
        EXPECT_EQ(pe::Prefs::Main().GetInt("money"), c.goldAfter) << c.gold;
        EXPECT_EQ(ShopCatalog::Owns(kCarbine), c.owned) << c.gold;
        EXPECT_EQ(raised, c.owned ? 1 : 0) << c.gold;
        if (c.owned) {
            // Checked only after a sale: a refusal does not promise that the cached field has
            // caught up with the store.
            EXPECT_EQ(VnGameSetting::Money(), c.goldAfter);
        }
    }
}

TEST(Purchase, AnOwnedItemIsNeverPaidForAgain) {
    Harness h({.installContent = false});
    pe::Prefs::Main().SetInt("money", 5000);
    ASSERT_TRUE(Purchase::Buy(kCarbine, Currency::Gold).bought());
    EXPECT_EQ(Purchase::Buy(kCarbine, Currency::Gold).outcome, Outcome::Owned) << "a second tap";
    EXPECT_EQ(pe::Prefs::Main().GetInt("money"), 4200);
    // This copy has a mark nobody has bought and counts as owned through `unlockItem` alone, so
    // buying it must neither debit nor write a key.
    ShopItem free = kCarbine;
    free.mark = "gun_Rifle";
    free.unlockItem = true;
    EXPECT_EQ(Purchase::Buy(free, Currency::Gold).outcome, Outcome::Owned);
    EXPECT_EQ(pe::Prefs::Main().GetInt("money"), 4200);
    EXPECT_FALSE(pe::Prefs::Main().HasKey("gun_Rifle"));
}

TEST(Purchase, ExperienceBuysWithItsOwnPriceAndBalance) {
    Harness h({.installContent = false});
    pe::Prefs::Main().SetInt("money", 10000);
    pe::Prefs::Main().SetInt("expirience", 50);
    PurchaseResult r = Purchase::Buy(kCarbine, Currency::Experience);
    EXPECT_EQ(r.outcome, Outcome::TooDear);
    // 90 asked minus 50 held is 40; with 100 held the purchase below leaves 10, and the gold stays
    // as it was.
    EXPECT_EQ(r.shortfall, 40);
    EXPECT_THAT(Purchase::Describe(r, Currency::Experience), ::testing::HasSubstr("40"));
    pe::Prefs::Main().SetInt("expirience", 100);
    EXPECT_TRUE(Purchase::Buy(kCarbine, Currency::Experience).bought());
    EXPECT_EQ(pe::Prefs::Main().GetInt("expirience"), 10);
    EXPECT_EQ(VnGameSetting::Expirience(), 10);
    EXPECT_EQ(pe::Prefs::Main().GetInt("money"), 10000);
}

TEST(Purchase, APurchaseStartedWhileOneIsBeingMadeDoesNothing) {
    Harness h({.installContent = false});
    pe::Prefs::Main().SetInt("money", 5000);
    const ShopItem other{.name = "bag_1", .mark = "bag_Medium", .price = 700};
    PurchaseResult nested;
    // A screen redrawn by the balance change that taps again before the first purchase has returned.
    auto tapAgain = [&] { nested = Purchase::Buy(other, Currency::Gold); };
    VnGameSetting::MoneyChanged->AddCallback(&nested, tapAgain);
    ASSERT_TRUE(Purchase::Buy(kCarbine, Currency::Gold).bought());
    // The 4200 gold left would cover the 700 asked, so it is the purchase still running that
    // refuses this one, not the price.
    EXPECT_EQ(nested.outcome, Outcome::Busy);
    EXPECT_FALSE(ShopCatalog::Owns(other));
    EXPECT_EQ(pe::Prefs::Main().GetInt("money"), 4200);
}

}  // namespace
