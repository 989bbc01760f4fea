#pragma once
namespace pe {
class World;
}

namespace content {

// Puts the save warning in the persistent scene, over every screen, along the bottom edge where no
// screen keeps a panel; it shows itself only while progress cannot be kept.
void AddSaveNotice(pe::World& world);

}  // namespace content
