#pragma once
// Everything a designer would author: the build list of scenes and the resources, registered into a world.
namespace pe {
class World;
}

namespace content {

// The name of the scene a run starts in.
inline constexpr const char* kStartScene = "loading";

// Registers every scene of the build list and every resource.
void InstallContent(pe::World& world);

}  // namespace content
