#pragma once
// The player's weapon holder as the world around the player sees it: where it stands is where the player
// is. The holder (GunHanddle) registers itself; pick-ups measure their distance to it, and the zoom slider
// hands it the chosen magnification step.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/core/state/world_static.h"

class GunHolder : public pe::Component {
  public:
    // The most recently created holder; empty when the scene has none.
    static inline WorldStatic<pe::Ref<GunHolder>> Instance;
    // The holder on the same object as the most recently created touch controller.
    static inline WorldStatic<pe::Ref<GunHolder>> TouchControlled;

    // Selects magnification step `step` of the weapon in hand (past the last step, the last one).
    virtual void ZoomAdjust(int32_t step) = 0;
};
