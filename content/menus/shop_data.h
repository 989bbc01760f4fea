#pragma once
// The shop table (content/data/shop.json): what the weapon, backpack and location screens sell, at what
// price, under which ownership mark, and the stars each mission needs.
#include <string>
#include <string_view>
#include <vector>

#include "game/core/shop_catalog.h"

namespace pe {
class World;
}

namespace content {

inline constexpr const char* kShopResource = "shop.json";

// Reads the table. Text that is not a JSON object gives an empty catalog; a bad entry keeps its defaults.
// Each problem is one log line, also added to `problems` when given.
ShopCatalog ParseShopCatalog(std::string_view text, std::vector<std::string>* problems = nullptr);

// Reads content/data/shop.json into the world's Shop::catalog (logged and left empty when it
// cannot be read).
void RegisterShopData(pe::World& world);

}  // namespace content
