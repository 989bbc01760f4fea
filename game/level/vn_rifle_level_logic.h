#pragma once
// The rifle hunt: a timed level with one target species. Target and other animals are placed on random
// spawn points, a countdown runs in game time while the in-game menu is in Normal, every harvested target
// is counted, and the hunt is won when the count reaches the target or lost when the clock reads 00:00 or
// the player dies. A win adds the hunt's gold and experience to the player's progress and marks the level
// completed; a loss discards them.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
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
class Levels;
class Pointer;

class VnRifleLevelLogic : public RifleHunt {
  public:
    enum class GameState : int32_t { normal = 0, pause = 1, win = 2, loss = 3 };

    struct Widgets {
        pe::Ref<pe::Label> timeLabel;               // the countdown
        pe::Ref<pe::Label> animalsProductionLabel;  // "harvested/target"
        pe::Ref<pe::Image> animalSprite;            // icon of the target species
        pe::Ref<pe::Image> blood;                   // full-screen blood overlay
        pe::Ref<pe::Image> back;
        pe::Ref<pe::Image> winLossBack;  // backdrop faded in at the end
    };
    using Coins = HuntCoins;
    using Experience = HuntExperience;

    // The most recently created controller.
    static inline WorldStatic<pe::Ref<VnRifleLevelLogic>> instance;

    GameState st = GameState::normal;
    pe::Ref<Levels> level;
    Widgets widgets;
    Coins coin;
    Experience experience;
    float timeInSecondsP = 0;
    int32_t minutsP = 0;
    int32_t secondsP = 0;
    float InvokeTimeWin = 0;  // game seconds between entering win or loss and the end of the hunt
    int32_t TargetAnimalsLevel = 0;
    int32_t KillAnimalsLevel = 0;
    std::vector<pe::Ref<pe::Object>> TargetsHanting;  // targets placed and not yet harvested
    std::vector<pe::Ref<Pointer>> pointer;            // spawn points still free
    pe::Ref<pe::Object> GamePanel;
    pe::Color fullAlpha{1, 1, 1, 1};
    pe::Color alphaColor{1, 0, 0, 0};
    bool blood = false;

    VnRifleLevelLogic();

    GameState State() const { return st; }
    // win and loss schedule the end of the hunt after InvokeTimeWin seconds of game time.
    void SetState(GameState value);

    void On_Won() { SetState(GameState::win); }
    void On_Loss() { SetState(GameState::loss); }
    void onPause() { SetState(GameState::pause); }
    void onNormal() { SetState(GameState::normal); }
    // The blood overlay turns opaque red and fades towards alphaColor.
    void Blood();
    // The loss, then the blood overlay.
    void PlayerKilled() override;

    // Listeners of the level event hub.
    void Coin(int32_t value);
    void Exp(int32_t value);
    void GatheringResources(pe::Object* die);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate() override;

  private:
    void Spawn();
    void AnimalTextUbdate();
    void CountdownStep();
    void Win();
    void Loss();
    void SavePrefs();
    bool started_ = false;
    std::string targetName_;  // name of the target template (and of every target placed)
    bool huntEnded_ = false;  // the end of the hunt (win or loss) has run
};
