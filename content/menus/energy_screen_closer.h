#pragma once
// Closes the screens that offer energy when energy becomes unlimited: the main menu's energy screen and
// the hunt's. Other screens are left as they are (a paused hunt stays paused).
#include "engine/core/component.h"

namespace content {

class EnergyScreenCloser : public pe::Component {
  public:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnUnlimitedEnergy();
    bool subscribed_ = false;
};

}  // namespace content
