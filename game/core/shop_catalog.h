#pragma once
// What the screens sell: the weapons, backpacks and locations with their prices and ownership marks, and
// the stars each mission of a location needs. Filled by the content from its shop table.
#include <cstdint>
#include <string>
#include <vector>

#include "game/core/state/world_static.h"

struct ShopItem {
    std::string name;             // localization key of its name
    std::string mark;             // preference key of its ownership mark; the mark is kUnlockMark once bought
    int32_t price = 0;            // gold
    int32_t experiencePrice = 0;  // experience, where the rifle hunts' shop sells it for that
    bool unlockItem = false;      // owned by everybody
    bool openMissions = false;    // a location whose missions need no stars (the survival levels)
    // What the weapon and backpack panels show (0 to 100, capacity 0 to 10).
    float power = 0, capacity = 0, accuracy = 0;
};

struct ShopCatalog {
    static constexpr const char* kUnlockMark = "unlock";

    std::vector<ShopItem> weapons;    // by weapon number (VnGameSetting::Gun)
    std::vector<ShopItem> backpacks;  // by backpack number (VnGameSetting::Bag)
    std::vector<ShopItem> locations;  // by map number (VnGameSetting::Map)
    // Stars the missions of a location must hold together before mission i opens.
    std::vector<int32_t> missionStars;

    // Owned: `unlockItem`, or its mark reads kUnlockMark in the preference store.
    static bool Owns(const ShopItem& item);
    // The item at `index` of `list`, or null.
    static const ShopItem* At(const std::vector<ShopItem>& list, int32_t index);
    // The preference key under which the best stars of a mission are kept.
    static std::string StarKey(int32_t location, int32_t mission);
    // How many skins a hunt's backpack holds with backpack number `bag` chosen.
    static int32_t BackpackSlots(int32_t bag) { return bag + 3; }
    // Stars needed to open mission `mission` of any location (0 past the table).
    int32_t StarsFor(int32_t mission) const;
    // The stars mission `mission` of location `location` needs: none where the location opens them all.
    int32_t StarsFor(int32_t location, int32_t mission) const;
};

// The current world's catalog.
struct Shop {
    static inline WorldStatic<ShopCatalog> catalog;
};
