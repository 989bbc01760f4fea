#pragma once
// The scenes around the hunts: the loading screen every scene change passes through, the briefing a hunt
// loads behind, the title menu the game starts into, and the main menu where a hunt is chosen.
namespace pe {
class Scene;
class World;
}  // namespace pe

namespace content {

inline constexpr const char* kLoadingScene = "loading";
inline constexpr const char* kBriefingScene = "loadingInfo";
inline constexpr const char* kTitleMenuScene = "menu";
inline constexpr const char* kMainMenuScene = "MainMenu";
inline constexpr const char* kSelectionScene = "Selection";
inline constexpr const char* kStoreScene = "Store";

// Adds the four scenes to the build list, "loading" first and the main menu right after the title menu
// (the title's play button starts the scene after its own), unless they are there already; binds the world
// to the scene loaders.
void RegisterMenuScenes(pe::World& world);

void BuildLoadingScene(pe::Scene& scene);
void BuildBriefingScene(pe::Scene& scene);
void BuildTitleMenuScene(pe::Scene& scene);
void BuildMainMenuScene(pe::Scene& scene);
// The choice of location, mission and weapon, with the purchases, before a hunt.
void BuildSelectionScene(pe::Scene& scene);
// The rifle hunts' shop (weapons for gold, locations for experience) and the choice of level to hunt.
void BuildStoreScene(pe::Scene& scene);

}  // namespace content
