#pragma once
// What the game modes need of the player's death component (VnDeathControll, the one implementation):
// marking the player dead when play ends by a loss.
#include "engine/core/component.h"

class PlayerDeath : public pe::Component {
  public:
    // Sets the death flag only; the component keeps the interface hidden from then on.
    virtual void MarkDead() = 0;
};
