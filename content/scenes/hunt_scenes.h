#pragma once
// The hunting grounds: one mission scene and one rifle-hunt scene for each of the three locations, and the
// tutorial. Every scene is a valley of the art kit (terrain tagged "ground" with its collider and
// navigation source, trees and rocks that block both), the places animals are put and walk to, the
// player's start and the player, the hunter's truck whose left door is the exit, the level data, the
// level's controller with its interface and the in-game menu.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/art/places.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"

namespace art {
class Terrain;
}
namespace pe {
class Collider;
class Object;
class Scene;
class World;
}  // namespace pe
class NGameMenu;
class VnTemplateUI;
class PickUpEvents;

namespace content {

inline constexpr int kHuntLocations = 3;
inline constexpr const char* kMissionSceneNames[kHuntLocations] = {"Location1_Mission", "Location2_Mission",
                                                                   "Location3_Mission"};
inline constexpr const char* kHuntSceneNames[kHuntLocations] = {"Location1_Hunt", "Location2_Hunt",
                                                                "Location3_Hunt"};
inline constexpr const char* kTutorialScene = "Tutorial";
// The level record the tutorial plays.
inline constexpr int kTutorialLevel = 15;

// The player's template; without it the scenes put a stand-in there (a body with a camera).
inline constexpr const char* kPlayerTemplate = "Prefabs/Player/Hunter";

// Names of the objects scripts and tests address.
namespace names {
inline constexpr const char* kPlayer = "Player";
inline constexpr const char* kStart = "StartPoint";
inline constexpr const char* kMission = "Mission";      // VnGameLogics
inline constexpr const char* kRifleHunt = "RifleHunt";  // VnRifleLevelLogic
inline constexpr const char* kGameMenu = "GameMenu";    // NGameMenu
inline constexpr const char* kVehicle = "Vehicle";
inline constexpr const char* kExitDoor = "ExitDoor";  // the trigger at the truck's left door
inline constexpr const char* kExitMarker = "ExitMarker";
inline constexpr const char* kTimeLabel = "TimeLabel";
inline constexpr const char* kTimeLabelRed = "TimeLabelRed";
inline constexpr const char* kGoals = "Goals";
inline constexpr const char* kReward = "Reward";
inline constexpr const char* kTotalMoney = "TotalMoney";
inline constexpr const char* kPauseButton = "PauseButton";
inline constexpr const char* kPausePanel = "PausePanel";
inline constexpr const char* kWinPanel = "WinPanel";
inline constexpr const char* kLossLabel = "LossLabel";
inline constexpr const char* kTimeOverLabel = "TimeOverLabel";
inline constexpr const char* kBlood = "Blood";
inline constexpr const char* kDanger = "DangerIndicator";  // Vn_Danger
inline constexpr const char* kAmbience = "Ambience";       // the valley's wind
inline constexpr const char* kLevelHub = "LevelHub";       // VnEventAggregator
inline constexpr const char* kWeaponHub = "WeaponHub";     // VnWeaponEventAggregator
inline constexpr const char* kHarvested = "Harvested";
}  // namespace names

// What makes one location look and play like itself.
struct LocationLook {
    const char* name;
    uint32_t seed;
    float heightMetres;  // relief of the hills
    int pines, broadleaves, rocks, bushes;
    int huntPointers;  // spawn points of the rifle hunt
    float fogDensity;
    const art::PlaceLook* place = &art::kMeadowPlace;  // colours, canyon walls, water, sky
};
const LocationLook& Location(int index);

// Adds the seven scenes to the build list (those not there already) and registers the art they need.
void RegisterHuntScenes(pe::World& world);

void BuildMissionScene(pe::Scene& scene, int location);
void BuildRifleHuntScene(pe::Scene& scene, int location);
void BuildTutorialScene(pe::Scene& scene);

// Swings a door node open over `seconds` of game time once Open() is called, and shut again on Close().
class DoorSwing : public pe::Component {
  public:
    std::string doorName;
    float seconds = 0.6f;
    float fraction = 0;  // 0 shut, 1 open
    bool opening = false;

    void Open() { opening = true; }
    void Close() { opening = false; }
    void OnUpdate() override;
};

// Pieces the scene builders share.
namespace hunt_kit {

struct Ground {
    std::shared_ptr<const art::Terrain> terrain;
    pe::Vec3 origin{0};
    // World position on the ground at (x, z).
    pe::Vec3 At(float x, float z) const;
};

// Sun, fog, terrain and props; the returned ground is centred on the world origin.
Ground BuildValley(pe::Scene& scene, const LocationLook& look, float sizeMetres);
// Waypoints on a ring around the clearing.
void AddWaypoints(pe::Scene& scene, const Ground& ground, int count, float radius);
// The start point, the player (template or stand-in) and the truck beside the start, whose door events
// (on the truck) swing its doors.
struct Camp {
    pe::Object* player = nullptr;
    pe::Object* vehicle = nullptr;
    PickUpEvents* doors = nullptr;
};
Camp AddPlayerAndVehicle(pe::Scene& scene, const Ground& ground);
// Spawn spots spread over a ring between the radii, `count` of them.
std::vector<pe::Vec3> Spots(const Ground& ground, int count, float inner, float outer, uint32_t seed);

// The interface root (design height 720) with the in-game menu's widget sets; returns the menu.
struct Interface {
    pe::Object* root = nullptr;
    pe::Object* hud = nullptr;       // what shows while playing
    pe::Object* winPanel = nullptr;  // the win screen's panel (reward labels go here)
    pe::Object* timeOver = nullptr;  // the time-over label
    NGameMenu* menu = nullptr;
    VnTemplateUI* screen = nullptr;  // the hunt's screen over the menu ("HuntUI")
};
// `winTitleKey`: the localization key of the win panel's title.
Interface BuildInterface(pe::Scene& scene, const std::string& winTitleKey);

}  // namespace hunt_kit
}  // namespace content
