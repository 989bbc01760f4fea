#pragma once
// The hunting bow: its entry in the weapon table (after the firearms), its template "Prefabs/Weapon/Bow"
// and the flying arrow's template "Prefabs/Weapon/Arrow".
#include <cstdint>
#include <string>

namespace pe {
class World;
}

namespace content::weapons {

inline constexpr const char* kBowName = "Bow";
inline constexpr const char* kArrowPrefab = "Prefabs/Weapon/Arrow";

// What a designer sets for the bow.
struct BowStats {
    std::string name = kBowName;
    int32_t price = 1500;     // gold, in the shop beside the firearms
    float arrowDamage = 60;   // a body zone doubles it: a deer or a fox falls to one arrow
    float arrowSpeed = 70;    // m/s
    int32_t quiver = 12;      // arrows at the start of a hunt, and what a refill restores
    float shotDelay = 0.05f;  // from the release to the arrow leaving, seconds
    float kick = 0.3f;
    int32_t spreadThousandths = 0;
    float arrowLifetimeSeconds = 5;
    float drawSeconds = 0.8f, releaseSeconds = 0.35f;
    float noiseX = 0.3f, noiseY = 0.25f;
};

const BowStats& BowSpec();
// The bow's weapon number: the holder lists it after the firearms.
int32_t BowWeaponIndex();

// Registers the bow's and the arrow's templates.
void RegisterBow(pe::World& world);

}  // namespace content::weapons
