#pragma once
// What an animal's carcass needs of the backpack: being put into it. VnBagControll is the one
// implementation; the animals reach it through CarcassBag::instance without knowing the bag's display.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/core/state/world_static.h"

class HuntedAnimal;

class CarcassBag : public pe::Component {
  public:
    // The backpack of the current scene; empty when there is none.
    static inline WorldStatic<pe::Ref<CarcassBag>> instance;

    // Skins the animal into a free slot (the carcass is removed a moment later) and returns true; a full
    // bag shows its panel instead, and a dead player or an ended hunt skins nothing (both return false).
    virtual bool AddToBackpack(HuntedAnimal& animal) = 0;
    // True while no further skin fits: the carcass markers show it before the player tries.
    virtual bool IsFull() const = 0;
};
