/*
 * Turns the JSON text into a ShopCatalog, replacing bad values by defaults instead of refusing the
 * table. RegisterShopData reads the file whole and passes its text to ParseShopCatalog, which has
 * one Reader go through the three item lists and then reads the mission stars itself. The Reader
 * carries the caller's problem list along, so that a fault found deep in an entry still reaches
 * both the log and the caller.
 */
#include "content/menus/shop_data.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "content/data_files.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace content {

using nlohmann::json;

namespace {

struct Reader {
    // Borrowed from the caller and may be null; problems are then just logged.
    std::vector<std::string>* problems;
    void Problem(const std::string& line) {
        pe::Log::Warning("shop.json: " + line);
        if (problems) problems->push_back(line);
    }
    // The type of `out` decides which JSON type is accepted. A missing key returns silently, while
    // a present but unfit value is reported; either way `out` is untouched, so a price of -5
    // leaves the default price.
    template <typename T>
    void Field(const json& o, const char* key, T& out, const std::string& where) {
        auto it = o.find(key);
        if (it == o.end()) return;
        if constexpr (std::is_same_v<T, std::string>) {
            if (it->is_string()) return void(out = it->template get<std::string>());
        } else if constexpr (std::is_same_v<T, bool>) {
            // bool is itself an integral type, so this test has to stand ahead of the integer
            // branch, which would refuse true and false.
            if (it->is_boolean()) return void(out = it->template get<bool>());
        } else if constexpr (std::is_integral_v<T>) {
            // The range is checked in 64 bits, before the cast to T could cut the number short;
            // the upper bound still fits a signed 32-bit integer.
            if (it->is_number_integer() && it->template get<int64_t>() >= 0 &&
                it->template get<int64_t>() <= 1000000000)
                return void(out = static_cast<T>(it->template get<int64_t>()));
        } else {
            if (it->is_number()) return void(out = it->template get<T>());
        }
        Problem(pe::Fmt("{}: \"{}\" cannot be {}; it keeps its default", where, key, it->dump()));
    }
    std::vector<ShopItem> Items(const json& doc, const char* key) {
        std::vector<ShopItem> items;
        auto it = doc.find(key);
        if (it == doc.end() || !it->is_array()) {
            Problem(pe::Fmt("\"{}\" is missing or not a list; nothing of it is sold", key));
            return items;
        }
        for (std::size_t i = 0; i < it->size(); ++i) {
            const json& o = (*it)[i];
            const std::string where = pe::Fmt("{} {}", key, i);
            ShopItem item;
            if (!o.is_object()) {
                Problem(where + ": not an object; it is owned by everybody and costs nothing");
                item.unlockItem = true;
            } else {
                Field(o, "name", item.name, where);
                Field(o, "mark", item.mark, where);
                Field(o, "price", item.price, where);
                Field(o, "experiencePrice", item.experiencePrice, where);
                Field(o, "unlockItem", item.unlockItem, where);
                Field(o, "openMissions", item.openMissions, where);
                Field(o, "power", item.power, where);
                Field(o, "capacity", item.capacity, where);
                Field(o, "accuracy", item.accuracy, where);
                // An item without a mark could never be told bought: it is everybody's.
                if (item.mark.empty() && !item.unlockItem) {
                    Problem(where + ": has no \"mark\"; it is owned by everybody");
                    item.unlockItem = true;
                }
            }
            // Malformed entries are added too, so an item's index stays its position in the file;
            // the store screen picks its pictures by that index.
            items.push_back(std::move(item));
        }
        return items;
    }
};

}  // namespace

ShopCatalog ParseShopCatalog(std::string_view text, std::vector<std::string>* problems) {
    Reader r{problems};
    ShopCatalog catalog;
    // The last argument turns exceptions off: broken text gives a discarded value, which is no
    // object and so ends in the check below.
    json doc = json::parse(text.begin(), text.end(), nullptr, false);
    if (!doc.is_object()) {
        r.Problem("not a JSON object; nothing is sold and every mission is open");
        return catalog;
    }
    catalog.weapons = r.Items(doc, "weapons");
    catalog.backpacks = r.Items(doc, "backpacks");
    catalog.locations = r.Items(doc, "locations");
    if (auto it = doc.find("missionStars"); it != doc.end() && it->is_array()) {
        // A bad entry becomes 0 instead of being dropped, so later missions keep their index: [3,
        // -2, "x"] gives 3, 0, 0.
        for (const json& stars : *it)
            catalog.missionStars.push_back(stars.is_number_integer() ? std::max(stars.get<int32_t>(), 0) : 0);
    } else {
        r.Problem("\"missionStars\" is missing or not a list; every mission is open");
    }
    return catalog;
}

void RegisterShopData(pe::World& world) {
    (void)world;  // the catalog is the current world's: its GameState slot
    const auto path = DataFilesDirectory() / kShopResource;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        pe::Log::Error(
            pe::Fmt("{}: cannot be read; nothing is sold and every mission is open", path.string()));
        // Overwrites the slot, so no earlier table stays on sale after a failed read.
        Shop::catalog = ShopCatalog{};
        return;
    }
    std::stringstream bytes;
    bytes << in.rdbuf();
    Shop::catalog = ParseShopCatalog(bytes.str());
}

}  // namespace content
