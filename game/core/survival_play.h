#pragma once
// What the player's damage needs of the zombie survival controller. The controller (VnGameLogic) is the
// one implementation; the damage reaches it through SurvivalPlay::Instance.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/core/state/world_static.h"

class SurvivalPlay : public pe::Component {
  public:
    // The survival controller of the current scene; empty when the scene has none.
    static inline WorldStatic<pe::Ref<SurvivalPlay>> Instance;

    // True once play has ended.
    virtual bool Ended() const = 0;
    // The player was killed; ignored once play has ended.
    virtual void GameLoss() = 0;
};
