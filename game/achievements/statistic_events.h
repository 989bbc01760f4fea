#pragma once
// The play statistics: shots, hits, misses, skins and weapon use. Writes the counters to the preference
// store and relays the ones that count for mission goals to the mission controller.
#include <cstdint>

class HuntedAnimal;

class StatisticEvents {
  public:
    // The player's weapon holder started in a hunt with weapon `weaponIndex`.
    static void OnChooteWeapon(int32_t weaponIndex);
    static void OnShot();
    static void OnHit();
    static void Miss();
    // An animal was skinned into the backpack.
    static void SetSkins(HuntedAnimal& animal);
};
