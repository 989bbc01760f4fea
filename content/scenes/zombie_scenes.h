#pragma once
// The survival scene of the zombie levels. Every zombie level of the level data plays in it; the
// controller takes the chosen level's rules.
namespace pe {
class Scene;
class World;
}  // namespace pe

namespace content {

inline constexpr const char* kZombieScene = "Zombie_Survival";

namespace names {
inline constexpr const char* kSurvival = "Survival";  // VnGameLogic
}

void BuildZombieScene(pe::Scene& scene);
// Adds the scene to the build list and registers the templates it needs.
void RegisterZombieScenes(pe::World& world);

}  // namespace content
