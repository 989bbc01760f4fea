#pragma once
// The tutorial hunt's controller: the first animal harvested ends the tutorial as a win, pays the gold and
// experience collected during it and marks the tutorial as completed. A bite ends it as a loss; either
// way it ends once, and it can be played again from the start.
#include <cstdint>

#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "game/core/rifle_hunt.h"
#include "game/core/state/world_static.h"
#include "game/level/hunt_gains.h"

namespace pe {
class Image;
class Label;
class Object;
class TweenPosition;
}  // namespace pe

class VnTutorialLevelLogic : public RifleHunt {
  public:
    using Coins = HuntCoins;
    using Experience = HuntExperience;

    // Game seconds from the harvest to the win screen.
    static constexpr double kWinDelaySeconds = 2;

    static inline WorldStatic<pe::Ref<VnTutorialLevelLogic>> instance;

    pe::Ref<pe::Object> tutorialObj;  // the hints, hidden at the end
    pe::Ref<pe::Image> back;          // faded in at the end
    pe::Color fullAlpha{1, 1, 1, 1};
    bool win = false;
    Coins coin;
    Experience experience;

    VnTutorialLevelLogic();

    // Wins after kWinDelaySeconds.
    void On_Won();
    // True once the tutorial has been won or lost.
    bool ended() const { return ended_; }

    void Coin(int32_t value);
    void Exp(int32_t value);
    void GatheringResources(pe::Object* die);
    void PlayerKilled() override;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

  private:
    void Win();
    void SavePrefs();
    bool ended_ = false;
};
