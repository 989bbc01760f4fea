#pragma once
// Marks the panel beside the gold balance that leads to more gold. It has no behaviour of its own: what
// the panel does is its buttons'.
#include <string>

#include "engine/core/component.h"

class CoinPlusPanel : public pe::Component {
  public:
    std::string TypeName() const override { return "CoinPlusPanel"; }
};
