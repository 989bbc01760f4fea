#include "content/scenes/scenes.h"

#include "content/art/demo_scene.h"
#include "content/scenes/hunt_scenes.h"
#include "content/scenes/zombie_scenes.h"
#include "engine/core/world.h"

namespace content {

void RegisterScenes(pe::World& world) {
    // The renderer's showcase: terrain, trees and rocks under a sky, walking dinosaurs and a panel.
    world.AddToBuildList(kDemoScene, BuildDemoScene);
    RegisterHuntScenes(world);
    RegisterZombieScenes(world);
}

}  // namespace content
