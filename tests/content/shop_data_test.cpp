/*
 * Checks the shop catalogue from two sides: the shipped table, with the main menu running, must
 * match the weapon templates and mission locations in number, and a faulty JSON text must still
 * parse, with its problems listed.
 */
#include "content/menus/shop_data.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/weapons/weapons.h"
#include "engine/core/log.h"
#include "game/level/vn_level_info.h"
#include "tests/support/harness.h"

namespace {

// The shop sells every weapon the holder can carry and every location of the mission table, each by its
// own mark, and the first of each is everybody's.
TEST(ShopData, TheShippedTableMatchesTheWeaponsAndLocations) {
    support::Harness h({.startScene = "MainMenu"});
    h.Step(2);
    const ShopCatalog& shop = Shop::catalog;
    ASSERT_EQ(shop.weapons.size(), content::WeaponTemplateNames().size());
    ASSERT_TRUE(VnLevelInfo::instance);
    ASSERT_EQ(shop.locations.size(), VnLevelInfo::instance->location.size());
    EXPECT_FALSE(shop.backpacks.empty());
    // Shared by the three lists, so a weapon and a backpack with the same mark fail too, not just
    // two weapons.
    std::vector<std::string> marks;
    for (const auto* list : {&shop.weapons, &shop.backpacks, &shop.locations}) {
        EXPECT_TRUE(list->front().unlockItem);
        for (const ShopItem& item : *list) {
            EXPECT_FALSE(item.mark.empty()) << item.name;
            EXPECT_THAT(marks, ::testing::Not(::testing::Contains(item.mark)));
            marks.push_back(item.mark);
        }
    }
    EXPECT_EQ(shop.StarsFor(0), 0) << "the first mission is open from the start";
}

TEST(ShopData, BadEntriesKeepTheirDefaultsAndSayWhere) {
    pe::LogCapture log;
    std::vector<std::string> problems;
    ShopCatalog shop = content::ParseShopCatalog(
        R"({"weapons": [{"mark": "a", "price": -5}, 7, {"price": 10}], "locations": [], "missionStars": [0, "x"]})",
        &problems);
    // The bare 7 is no object but still takes a slot, so later entries keep their index.
    ASSERT_EQ(shop.weapons.size(), 3u);
    EXPECT_EQ(shop.weapons[0].price, 0) << "a negative price is refused";
    EXPECT_TRUE(shop.weapons[1].unlockItem);
    EXPECT_TRUE(shop.weapons[2].unlockItem) << "without a mark nobody could own it: it is everybody's";
    // The unreadable "x" becomes 0 in place rather than being dropped.
    EXPECT_EQ(shop.missionStars, (std::vector<int32_t>{0, 0}));
    EXPECT_THAT(problems, ::testing::Contains(::testing::HasSubstr("weapons 0")));
    // The text has no "backpacks" key at all, and that is reported as well.
    EXPECT_THAT(problems, ::testing::Contains(::testing::HasSubstr("backpacks")));
    // Valid JSON whose root is an array gives an empty weapon list, here without a problem list
    // passed.
    EXPECT_TRUE(content::ParseShopCatalog("[1, 2]").weapons.empty());
}

}  // namespace
