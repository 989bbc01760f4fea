#pragma once
// What the quick hunt checks before it starts a rifle hunt: the chosen location is one of the rifle
// hunts' and owned, the chosen level is one of that location's, and the chosen weapon is owned.
#include <cstdint>
#include <string>

#include "game/core/selection_choice.h"

class QuickHuntChoice : public SelectionChoice {
  public:
    int32_t maps = 0;  // locations with rifle-hunt levels (the first `maps` of the shop's list)
    int32_t levelsPerMap = 5;

    std::string Missing() const override;
};
