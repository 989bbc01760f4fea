#pragma once
// Pachycephalosaurus: the dome-headed plant-eater. Unlike the others it starts calm, already walking.
#include "game/animals/peaceful.h"

class Pachycephalosaurus : public VnPeaceful {
  protected:
    void FirstFrame() override {
        state = State::Normal;
        Walk();
    }
};
