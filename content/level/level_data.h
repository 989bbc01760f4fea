#pragma once
// The level list and the location and mission table: read from the JSON files under content/data/
// (registered as the text resources "levels.json" and "missions.json", so --resources DIR can replace
// them) into the kept Levels and VnLevelInfo components.
#include <string>
#include <string_view>
#include <vector>

#include "game/level/levels.h"
#include "game/level/vn_level_info.h"

namespace pe {
class Resources;
class Scene;
class World;
}  // namespace pe

namespace content {

inline constexpr const char* kLevelsResource = "levels.json";
inline constexpr const char* kMissionsResource = "missions.json";
// Names of the kept data objects; the rifle hunt finds its list by the first.
inline constexpr const char* kLevelsObject = "Levels";
inline constexpr const char* kLevelInfoObject = "LevelInfo";
// Every mission has this many goal slots (species, trophy, head shots, no-miss, skins, weapons 0 to 4).
inline constexpr int kTaskSlots = 16;

// What a read found wrong, one line each ("levels.json: level 3: ..."); every line is also logged.
using DataProblems = std::vector<std::string>;

struct LevelList {
    bool mobile = false;
    std::vector<Levels::Level> level;
};

// Reads the level list. A file that is not JSON, or not an object with a "levels" array, gives an empty
// list; a bad field keeps its default, and a template that cannot be found stays an empty slot in its
// list, so every level and every animal keeps its index.
LevelList ParseLevels(std::string_view text, const std::string& source, pe::Resources& resources,
                      DataProblems* problems = nullptr);
// Reads the location and mission table with the same rules; every mission gets kTaskSlots goal slots.
std::vector<VnLevelInfo::Location> ParseLocations(std::string_view text, const std::string& source,
                                                  pe::Resources& resources, DataProblems* problems = nullptr);

// Registers the two data files as text resources. A file that cannot be read is logged and left out.
void RegisterLevelData(pe::World& world);

// Creates the data objects ("Levels" with Levels, "LevelInfo" with VnLevelInfo) in `scene`, filled from the
// registered data, unless the kept copies exist already. Every scene that needs the tables calls it.
void BuildLevelData(pe::Scene& scene);

}  // namespace content
