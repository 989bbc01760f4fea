#pragma once
// Shows a fading group only while the hunt is played (the in-game menu in Normal, or no menu): the aiming
// displays step aside for the pause and result screens without switching off the components that follow
// the weapon.
#include "engine/core/component.h"

class VnPlayingGroup : public pe::Component {
  public:
    void OnUpdate() override;

    std::string TypeName() const override { return "VnPlayingGroup"; }
};
