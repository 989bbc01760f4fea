/*
 * Checks the chosen location, level and weapon in that order and returns a key for the first that
 * fails, or an empty string when all pass.
 */
#include "game/menus/quick_hunt_choice.h"

#include "game/core/shop_catalog.h"
#include "game/core/vn_game_setting.h"

std::string QuickHuntChoice::Missing() const {
    const ShopCatalog& shop = Shop::catalog;
    const int32_t map = VnGameSetting::Map();
    const ShopItem* location = ShopCatalog::At(shop.locations, map);
    if (!location || map >= maps || !ShopCatalog::Owns(*location)) return "play_needs_location";
    const int32_t level = VnGameSetting::ThisLevel();
    // With levelsPerMap at 5, map 2 accepts levels 10 to 14.
    if (level < map * levelsPerMap || level >= (map + 1) * levelsPerMap) return "play_needs_level";
    const ShopItem* weapon = ShopCatalog::At(shop.weapons, VnGameSetting::Gun());
    if (!weapon || !ShopCatalog::Owns(*weapon)) return "play_needs_weapon";
    return {};
}
