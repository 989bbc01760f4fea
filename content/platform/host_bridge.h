#pragma once
namespace pe {
class World;
}

namespace content {

// The host bridge's object ("SDK", kept across scenes: the host sends its messages to that name) and the
// build label of the macOS player.
void InstallHostBridge(pe::World& world);

}  // namespace content
