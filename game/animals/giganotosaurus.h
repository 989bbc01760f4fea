#pragma once
// Giganotosaurus: the largest hunter; its footsteps shake the player's camera harder the closer it is.
#include "game/animals/predator.h"

class Giganotosaurus : public VnPredator {
  public:
    // Footstep shake power = this ÷ squared distance to the player.
    static constexpr float kShakeScale = 200;

    void Flair() override;
};
