#pragma once
namespace pe {
class World;
class Scene;
}  // namespace pe

namespace content {

// Adds the game's hunt scenes to the world's build list (the menu scenes come first, from content/menus).
void RegisterScenes(pe::World& world);

}  // namespace content
