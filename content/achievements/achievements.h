#pragma once
// The achievements: their table (content/data/achievements.json), the controller with its message that
// lives for the run, and the menu's screen of rows with their prizes.
#include <string>
#include <vector>

namespace pe {
class Object;
class Scene;
class World;
}  // namespace pe
class NMenu;

namespace content {

inline constexpr const char* kAchievementsResource = "achievements.json";

struct AchievementEntry {
    std::string key, title, description;
    float count = 1;
    int prize = 100;
};

// Registers the table as the text resource "achievements.json" (--resources DIR can replace it).
void RegisterAchievements(pe::World& world);
// The table, read with one log line for each entry it cannot use.
std::vector<AchievementEntry> ReadAchievements(pe::World& world);
// The controller and its message, once for the run (a later copy removes itself).
void BuildAchievements(pe::Scene& scene);
// The screen of rows in `parent` behind the menu's statistics button, with the badge of ready prizes.
void BuildAchievementsScreen(pe::Scene& scene, pe::Object& parent, NMenu& menu);

}  // namespace content
