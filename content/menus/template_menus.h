#pragma once
// The template menu screens reached from the title: the help pages (a navigator of pages with a back
// history, over a slideshow of the locations and a banner of hints) and the quick hunt (the small template
// menu that starts a rifle hunt in a few taps).
namespace pe {
class Scene;
class World;
}  // namespace pe
class VnTemplateMenuUI;

namespace content {

struct MenuFrame;

inline constexpr const char* kHelpScene = "Help";
inline constexpr const char* kQuickHuntScene = "QuickHunt";

// Adds the two scenes to the build list (once).
void RegisterTemplateMenuScenes(pe::World& world);
// The title's buttons to the two screens, hidden while a sub-screen or the quit question shows.
void AddTemplateMenuButtons(pe::Scene& scene, const MenuFrame& frame, VnTemplateMenuUI& title);

void BuildHelpScene(pe::Scene& scene);
void BuildQuickHuntScene(pe::Scene& scene);

}  // namespace content
