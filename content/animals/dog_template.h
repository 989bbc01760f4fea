#pragma once
// The tracking dog, registered as "Prefabs/Animals/Dog": the dog's body with its animator, its navigation
// agent, its bark and its marker. It has no collider and stands on the layer the aim passes through, so
// the hunter's shots and arrows never touch it.
namespace pe {
class World;
}

namespace content {

inline constexpr const char* kDogPrefab = "Prefabs/Animals/Dog";

void RegisterDog(pe::World& world);

}  // namespace content
