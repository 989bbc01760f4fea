#pragma once
// The interface pictures of the dog and the bow, drawn into textures and registered as sprites under
// "Sprites/UI/": the dog button at rest and searching (a paw print, lit while the dog leads), and the
// bow's draw gauge (a ring the draw fills).
namespace pe {
class Resources;
}

namespace art {

inline constexpr const char* kDogIdleSprite = "DogPaw";
inline constexpr const char* kDogSearchSprite = "DogPawSearch";
inline constexpr const char* kBowGaugeSprite = "BowGauge";

// Registers the three sprites (once per resource registry).
void RegisterCompanionIcons(pe::Resources& resources);

}  // namespace art
