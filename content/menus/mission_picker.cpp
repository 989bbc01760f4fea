/*
 * Lets the player step through locations and missions and start the one chosen. The choice itself
 * lives in VnGameSetting as a map and a level index, not in this component: the step methods write
 * it, and Refresh reads it back to update the labels, stars and goals. StartHunt reads the same
 * values, checks ownership, stars and energy in turn, and only then loads the location's scene.
 * OnStart first brings the stored indices into the range of the table.
 */
#include "content/menus/mission_picker.h"

#include "engine/core/log.h"
#include "engine/ui/widget.h"
#include "game/core/shop_catalog.h"
#include "game/core/vn_game_setting.h"
#include "game/energy/energy_controll.h"
#include "game/level/mission_info.h"
#include "game/level/stars_level.h"
#include "game/level/vn_level_info.h"
#include "game/localization/localizator.h"
#include "game/menus/custom_info_level_loader.h"

namespace content {

namespace {

// The remainder of a negative number is negative in C++, hence the added count and second
// remainder: Wrap(-1, 5) goes through -1 and 4 to give 4. A count of 0 yields 0 and avoids a
// division by zero.
int Wrap(int value, int count) { return count <= 0 ? 0 : ((value % count) + count) % count; }

int LocationCount() {
    return VnLevelInfo::instance ? static_cast<int>(VnLevelInfo::instance->location.size()) : 0;
}

// An index outside the table counts as a location without missions, so callers can pass a stored
// value unchecked.
int MissionCount(int location) {
    if (location < 0 || location >= LocationCount()) return 0;
    return static_cast<int>(
        VnLevelInfo::instance->location[static_cast<std::size_t>(location)].mission.size());
}

}  // namespace

MissionPicker::MissionPicker() {
    // Makes the steps callable by name as well; the text argument is ignored.
    ExposeOperation("NextLocation", [this](std::string_view) { NextLocation(); });
    ExposeOperation("PrevLocation", [this](std::string_view) { PrevLocation(); });
    ExposeOperation("NextMission", [this](std::string_view) { NextMission(); });
    ExposeOperation("PrevMission", [this](std::string_view) { PrevMission(); });
    ExposeOperation("StartHunt", [this](std::string_view) { StartHunt(); });
}

std::string MissionPicker::StarKey(int location, int mission) {
    return ShopCatalog::StarKey(location, mission);
}

void MissionPicker::OnStart() {
    // The location is settled first because the mission's range depends on it. A stored mission 7
    // in a location with 5 missions becomes 2. Settings are written only when the value really
    // changes.
    const int location = Wrap(VnGameSetting::Map(), LocationCount());
    if (location != VnGameSetting::Map()) VnGameSetting::SetMap(location);
    const int mission = Wrap(VnGameSetting::ThisLevel(), MissionCount(location));
    if (mission != VnGameSetting::ThisLevel()) VnGameSetting::SetThisLevel(mission);
    Refresh();
}

void MissionPicker::StepLocation(int delta) {
    VnGameSetting::SetMap(Wrap(VnGameSetting::Map() + delta, LocationCount()));
    // Locations can differ in their number of missions, so the old index might not exist in the
    // new one; the first always is the starting point.
    VnGameSetting::SetThisLevel(0);
    Refresh();
}

void MissionPicker::StepMission(int delta) {
    VnGameSetting::SetThisLevel(Wrap(VnGameSetting::ThisLevel() + delta, MissionCount(VnGameSetting::Map())));
    Refresh();
}

void MissionPicker::Refresh() {
    const int location = VnGameSetting::Map();
    if (pe::Label* label = locationLabel.Get()) {
        // The table's name, translated when the localization text has it as a key.
        const std::string name =
            location < LocationCount()
                ? VnLevelInfo::instance->location[static_cast<std::size_t>(location)].name
                : "";
        // An empty name, or a location beyond the table, shows as a dash.
        label->text = name.empty() ? "-" : Localizator::HasString(name) ? Localizator::GetString(name) : name;
    }
    if (pe::Label* label = missionLabel.Get())
        label->text =
            Localizator::GetString("Mission") + " " + std::to_string(VnGameSetting::ThisLevel() + 1);
    // The star display reads the mission last chosen.
    VnGameSetting::SetStarsName(StarKey(location, VnGameSetting::ThisLevel()));
    if (StarsLevel* best = stars.Get()) best->Show();
    if (MissionInfo* info = details.Get()) {
        // ShowMission takes no arguments, so both numbers must be set before the call.
        info->levelNum = location;
        info->missionNum = VnGameSetting::ThisLevel();
        info->ShowMission();
    }
}

void MissionPicker::StartHunt() {
    if (starting_) return;
    const int location = VnGameSetting::Map();
    const int mission = VnGameSetting::ThisLevel();
    // Also stops a start without a mission table or in a location without missions, where the
    // count is 0. Past this point the location index is valid, which the direct table access
    // further down relies on.
    if (mission >= MissionCount(location)) {
        pe::Log::Error(pe::Fmt("MissionPicker: there is no mission {} in location {}; no hunt starts",
                               mission, location));
        return;
    }
    // Only a bought location and a mission its stars have opened can be hunted.
    const ShopCatalog& shop = Shop::catalog;
    const ShopItem* place = ShopCatalog::At(shop.locations, location);
    int32_t stars = 0;
    // Stars are added up over this location's missions only. Results of 3, 2 and 0 make 5, so a
    // mission asking for 6 stays closed.
    for (int m = 0; m < MissionCount(location); ++m) stars += VnGameSetting::GetStars(StarKey(location, m));
    // The location is tested before the stars, so a player lacking both is told about the location
    // first.
    const char* missing = place && !ShopCatalog::Owns(*place)        ? "play_needs_location"
                          : stars < shop.StarsFor(location, mission) ? "play_needs_mission"
                                                                     : nullptr;
    if (missing) {
        // The reason takes the place of the mission number until the next Refresh writes the
        // number back.
        if (pe::Label* label = missionLabel.Get()) label->text = Localizator::GetString(missing);
        return;
    }
    const std::string scene = VnLevelInfo::instance->location[static_cast<std::size_t>(location)].scene;
    VnGameSetting::SetStarsName(StarKey(location, mission));
    // With unlimited energy there is no marker to wait for, so the hunt loads at once.
    if (VnGameSetting::InfinityEnergy()) {
        CustomInfoLevelLoader::LoadLevel(scene);
        return;
    }
    // The energy panel answers a failure (the count pulses, "no" sounds); a success shows the minus-one
    // marker for the second before the hunt loads.
    if (!EnergyControll::Energy()) return;
    // Set only after the energy has been taken, so a refused attempt can be repeated.
    starting_ = true;
    // The scene name is captured by value because the local string is gone when the delayed call
    // runs.
    InvokeRealtime("StartHunt", 1, [scene] { CustomInfoLevelLoader::LoadLevel(scene); });
}

}  // namespace content
