#pragma once
// What the level hub needs of the rifle hunt's controller when the player dies. The controller
// (VnRifleLevelLogic) is the one implementation and registers itself in RifleHunt::Instance.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/core/state/world_static.h"

class RifleHunt : public pe::Component {
  public:
    // The rifle-hunt controller of the current scene; empty when the scene has none.
    static inline WorldStatic<pe::Ref<RifleHunt>> Instance;

    // The player was killed: the hunt turns to a loss, then the blood overlay starts.
    virtual void PlayerKilled() = 0;
};
