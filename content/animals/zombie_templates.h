#pragma once
// The survival levels' people, registered under "Prefabs/Zombies/": the zombie (a walking body with its
// animator, three hit zones and its voice, the navigation agent and its behaviour) with the ragdoll it
// falls as, the worker with its ragdoll, and the marker of a preview arc.
namespace pe {
class World;
}

namespace content {

inline constexpr const char* kZombiePrefab = "Prefabs/Zombies/Zombie";
inline constexpr const char* kZombieRagdollPrefab = "Prefabs/Zombies/ZombieRagdoll";
inline constexpr const char* kWorkerPrefab = "Prefabs/Zombies/Worker";
inline constexpr const char* kWorkerRagdollPrefab = "Prefabs/Zombies/WorkerRagdoll";
inline constexpr const char* kArcMarkerPrefab = "Prefabs/Zombies/ArcMarker";

// Registers the five templates and the zombie sounds (once per world).
void RegisterZombieTemplates(pe::World& world);

}  // namespace content
