// The shop badge on the title's play button, which leads to the selection screen.
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/ui/widget.h"
#include "game/core/purchase.h"
#include "game/core/shop_catalog.h"
#include "game/core/vn_game_setting.h"
#include "game/rewards/notification.h"
#include "tests/support/harness.h"

namespace {

// No frame is stepped after the opening two, so the badge has to follow each money change and the
// purchase at once, not on its next update.
TEST(ShopBadge, CountsWhatTheSelectionScreenCanSellNow) {
    support::Harness h({.startScene = "menu"});
    VnGameSetting::SetMoney(700);
    h.Step(2);
    pe::Object* play = h.Find("PlayButton");
    ASSERT_NE(play, nullptr);
    ASSERT_NE(play->FindChild("ShopBadge"), nullptr) << "the title's way to the shop carries the badge";
    pe::Object& badge = *play->FindChild("ShopBadge");
    auto& count = *badge.FindChild("ShopBadgeCount")->GetComponent<pe::Label>();
    EXPECT_FALSE(badge.activeSelf()) << "the medium backpack (700) is sold elsewhere, not on that screen";
    VnGameSetting::SetMoney(800);
    EXPECT_TRUE(badge.activeSelf());
    EXPECT_EQ(count.text, "1") << "the carbine";
    // Money does not run down as offers are counted: each item is weighed against the whole 1500,
    // so the four together may cost more than that.
    VnGameSetting::SetMoney(1500);
    EXPECT_EQ(count.text, "4") << "carbine, double barrel, bow and the red canyon";
    // The purchase takes 800 and leaves 700, which hides the badge again, while its hidden label
    // is still rewritten to "0".
    ASSERT_TRUE(Purchase::Buy(Shop::catalog->weapons[1], Currency::Gold).bought());
    EXPECT_EQ(count.text, "0") << "700 gold left, and the carbine is owned";
    EXPECT_FALSE(badge.activeSelf());
    EXPECT_EQ(Notification::Instance.Get(), play->GetComponent<Notification>());
}

}  // namespace
