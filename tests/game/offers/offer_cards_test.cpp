// The main menu's offer cards: side by side, buy buttons that follow the gold, and nothing offered while
// the menu is hidden.
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/widget.h"
#include "game/core/vn_game_setting.h"
#include "game/offers/notification_purchase.h"
#include "tests/support/harness.h"

namespace {

// The card must have a child named BuyButton that carries a button: neither lookup is checked.
pe::Button& BuyButtonOf(pe::Object& card) { return *card.FindChild("BuyButton")->GetComponent<pe::Button>(); }

TEST(OfferCards, OpenSideBySideAndTheirBuyButtonsFollowTheGold) {
    support::Harness h({.startScene = "MainMenu"});
    h.Step(2);
    auto& offers = *h.Find("OfferCards")->GetComponent<NotificationPurchase>();
    VnGameSetting::SetMoney(1200);  // the carbine (800) and the double-barrelled shotgun (1200)
    h.Step(1);
    // Stops the test unless both cards exist, as the lines below index the first two entries of
    // itemsObj.
    ASSERT_EQ(offers.itemsObj.size(), 2u);
    pe::Object& carbine = *offers.itemsObj[0];
    pe::Object& shotgun = *offers.itemsObj[1];
    EXPECT_NE(carbine.GetComponent<pe::Widget>()->anchoredPosition().x,
              shotgun.GetComponent<pe::Widget>()->anchoredPosition().x);
    VnGameSetting::SetMoney(1000);
    h.Step(1);
    EXPECT_TRUE(BuyButtonOf(carbine).interactable);
    EXPECT_FALSE(BuyButtonOf(shotgun).interactable);
    // Buying the shotgun anyway (a stale tap) takes no gold.
    offers.Buy(offers.ind[1], &shotgun);
    // Buy was called past the switched-off button, so the refusal has to come from Buy itself:
    // 1000 gold against a price of 1200 changes neither the gold nor the weapon's mark.
    EXPECT_EQ(VnGameSetting::Money(), 1000);
    EXPECT_EQ(VnGameSetting::GetBuyWeaponst("gun_Shotgun"), "");
    offers.Buy(offers.ind[0], &carbine);
    EXPECT_EQ(VnGameSetting::Money(), 200);
    EXPECT_EQ(VnGameSetting::GetBuyWeaponst("gun_Carbine"), "unlock") << "the shop's own mark";
    h.Step(1);
    // The bought card has left the row and the shotgun has moved up to index 0, so from here on
    // its card is fetched through itemsObj and not through the references taken earlier.
    ASSERT_EQ(offers.itemsObj.size(), 1u);
    EXPECT_FALSE(BuyButtonOf(*offers.itemsObj[0]).interactable);
    VnGameSetting::SetMoney(1200);
    h.Step(1);
    EXPECT_TRUE(BuyButtonOf(*offers.itemsObj[0]).interactable);
}

TEST(OfferCards, WaitWhileTheMenuIsHidden) {
    support::Harness h({.startScene = "MainMenu"});
    h.Step(2);
    pe::Object& row = *h.Find("OfferCards");
    auto& offers = *row.GetComponent<NotificationPurchase>();
    // The parent is switched off while the row keeps its own flag. The 800 gold set next is
    // exactly the carbine's price, enough for one card once the menu shows again.
    row.parent()->SetActive(false);
    VnGameSetting::SetMoney(800);
    h.Step(2);
    EXPECT_TRUE(offers.itemsObj.empty());
    EXPECT_EQ(pe::Prefs::Main().GetInt("weapon_carbine"), 0) << "an offer nobody saw must not count as made";
    row.parent()->SetActive(true);
    h.Step(1);
    EXPECT_EQ(offers.itemsObj.size(), 1u);
}

}  // namespace
