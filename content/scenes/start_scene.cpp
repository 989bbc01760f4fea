/*
 * Fills a scene with a save listener and a title parented to a UI object, and puts that builder on
 * the world's build list.
 */
#include "content/content.h"
#include "content/scenes/scenes.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/ui/widget.h"
#include "game/core/prefs_components.h"

namespace content {

void BuildStartScene(pe::Scene& scene) {
    scene.Create("FileStoreSaveListener").AddComponent<FileStoreSaveListener>();
    auto& ui = scene.Create("UI");
    // AddComponent hands back the new label, so `title` is the component, not its object.
    auto& title = scene.Create("Title", &ui).AddComponent<pe::Label>();
    title.text = "Primeval Hunt";
    title.fontSize = 48;
}

void RegisterScenes(pe::World& world) { world.AddToBuildList(kStartScene, BuildStartScene); }

}  // namespace content
