#pragma once
// The tracking dog in a hunt: the dog itself on the maps that have one, and its controls (the dog
// button, the hint that teaches it, the notice that no animal is left) on every hunt's screen, where they
// hide themselves when the map has no dog.
#include "content/scenes/hunt_scenes.h"

namespace content::dog_wiring {

// Object names scripts and tests address.
inline constexpr const char* kDog = "Dog";
inline constexpr const char* kDogControls = "DogControls";
inline constexpr const char* kDogButton = "DogButton";
inline constexpr const char* kDogHint = "DogHint";
inline constexpr const char* kDogNotice = "DogNotice";

// The dog at the hunter's side; the truck is where it runs once no animal is left.
void AddDog(pe::Scene& scene, const hunt_kit::Ground& ground, const hunt_kit::Camp& camp);
// The dog's controls under the hunt's HUD.
void AddDogControls(pe::Scene& scene, pe::Object& hud);

}  // namespace content::dog_wiring
