#pragma once
// What the selection screen asks of each of its choosing panels before a hunt starts: whether the choice
// shown can be played. The location, mission and weapon panels implement it; the screen that starts the
// hunt holds them by this interface.
#include <string>

#include "engine/core/component.h"

class SelectionChoice : public pe::Component {
  public:
    // Empty when the choice on show can be played; otherwise the localization key of what is missing
    // ("play_needs_location", ...).
    virtual std::string Missing() const = 0;
};
