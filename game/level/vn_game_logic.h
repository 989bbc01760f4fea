#pragma once
// The zombie survival controller. So far only the end of play by the player's death: what the player's
// damage controller needs of it.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/core/player_death.h"
#include "game/core/state/world_static.h"
#include "game/core/survival_play.h"

class VnGameLogic : public SurvivalPlay {
  public:
    static inline WorldStatic<pe::Ref<VnGameLogic>> instance;

    float endDelay = 2.5f;       // seconds between the end of play and the result screen
    pe::Ref<PlayerDeath> death;  // the player's death component
    bool gameEnd = false;

    VnGameLogic();
    void OnCreate() override {
        instance = this;
        SurvivalPlay::Instance = this;
    }

    // The player was killed; ignored once play has ended.
    void GameLoss() override;
    bool Ended() const override { return gameEnd; }
    // The loss screen.
    void On_Loss();

    std::string TypeName() const override { return "VnGameLogic"; }
};
