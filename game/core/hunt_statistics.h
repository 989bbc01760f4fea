#pragma once
// What the firearms and the backpack report to the play statistics: weapon choice, shots, hits, misses
// and skins. The statistics (StatisticEvents) are the one implementation and fill
// HuntStatistics::instance in every world.
#include <cstdint>

#include "game/core/state/world_static.h"

class HuntedAnimal;

class HuntStatistics {
  public:
    // Present in every world; defined beside the statistics, which it starts as.
    static WorldStatic<const HuntStatistics*> instance;

    // The player's weapon holder started in a hunt with weapon `weaponIndex`.
    virtual void OnChooteWeapon(int32_t weaponIndex) const = 0;
    virtual void OnShot() const = 0;
    virtual void OnHit() const = 0;
    virtual void Miss() const = 0;
    // An animal was skinned into the backpack.
    virtual void SetSkins(HuntedAnimal& animal) const = 0;

  protected:
    ~HuntStatistics() = default;
};
