#pragma once
// The hunter's death as the hunt takes it: when the weapon hub announces the player's death (a predator's
// bite), the controls and the aiming interface go, the view falls to the side, and the hunt is lost:
// the mission ends as a loss at once, the rifle hunt through its level hub.
#include "engine/core/component.h"
#include "game/core/events/channels.h"

namespace content {

class HunterDeath : public pe::Component {
  public:
    void OnEnable() override;
    void OnDisable() override;

    std::string TypeName() const override { return "HunterDeath"; }

  private:
    void OnHubState(WeaponHubState state);
    bool handled_ = false;
};

}  // namespace content
