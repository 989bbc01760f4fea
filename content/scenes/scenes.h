#pragma once
namespace pe {
class World;
class Scene;
}

namespace content {

// Adds every scene to the world's build list, in build-index order.
void RegisterScenes(pe::World& world);

// The start scene: the file-store save listener and a title, until the menus exist.
void BuildStartScene(pe::Scene& scene);

}  // namespace content
