#pragma once
// The zombie survival controller: zombies keep coming at spawn points around the player, and the level is
// won by outliving a countdown (Time) or by killing a number of them (NumberMurders); a win pays the
// level's gold once, the player's death loses and pays nothing. Whichever ending comes first stands.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/template.h"
#include "engine/math/math.h"
#include "game/core/player_death.h"
#include "game/core/state/world_static.h"
#include "game/core/survival_play.h"

namespace pe {
class CanvasGroup;
class Image;
class Label;
struct Sprite;
}  // namespace pe

class VnGameLogic : public SurvivalPlay {
  public:
    enum class TypeGame : int32_t { Time = 0, NumberMurders = 1, Waves = 2 };

    struct SpawnLogic {
        std::vector<pe::Ref<pe::Object>> points;  // where zombies may appear
        std::vector<pe::TemplateRef> objects;     // zombie templates
        int32_t MaxEnemy = 10;                    // most zombies alive at once
        float timeSpawn = 3;                      // seconds between spawn passes
        // Squared metres between a spawn point and the player: a point is used strictly inside the band.
        float MaxSpawnDistance = 60 * 60;
        float MinSpawnDistance = 20 * 20;
        // A point is not used while the player looks towards it (degrees either side of the view).
        float viewHalfAngleDegrees = 65;
        // A zombie appears on the navigation mesh within this many metres of its point, or not at all.
        float navSnapMetres = 3;
    };
    struct IconLevel {
        std::vector<std::shared_ptr<const pe::Sprite>> iconLevel;  // one per mode
        std::vector<pe::Ref<pe::Image>> icon;                      // receive the mode's icon
    };
    struct Timer {
        pe::Ref<pe::Label> Label;  // the countdown, or the kill count
        float timeInSecondsP = 0;  // remaining seconds
        int32_t minutsP = 0;
        int32_t secondsP = 0;
    };
    // What a level plays when neither the level data nor the store says.
    struct Defaults {
        TypeGame type = TypeGame::Time;
        int32_t parameter = 90;
        int32_t reward = 150;
    };

    static inline WorldStatic<pe::Ref<VnGameLogic>> instance;

    TypeGame typeGame = TypeGame::Time;
    int32_t parameter = 0;
    SpawnLogic spawnLogic;
    IconLevel iconLevel;
    Timer timerWork;
    Defaults defaults;
    float endDelay = 2.5f;  // seconds between the end of play and the result screen
    std::vector<pe::Ref<pe::Object>> enemyScene;
    std::vector<pe::Ref<pe::Object>> normalPoints;
    int32_t KillZombie = 0;
    bool gameStart = false;
    std::vector<pe::Ref<pe::CanvasGroup>> gamePanels;
    pe::Ref<PlayerDeath> death;
    pe::Ref<pe::Object> player;
    // The view zombies must not appear in (the player's camera); the player's own facing when unset.
    pe::Ref<pe::Object> viewer;
    // Where spawned zombies are put in the scene's tree; the scene's root when unset.
    pe::Ref<pe::Object> enemyParent;
    bool gameEnd = false;
    pe::Ref<pe::Label> compliteText;
    // The kills so far, for the levels whose main readout is the clock (hidden where it is the count).
    pe::Ref<pe::Label> killLabel;
    pe::Ref<pe::Label> WinText;
    pe::Ref<pe::Label> WinTexyMoney;
    pe::Ref<pe::Label> LossText;
    // Shown for announceSeconds when the first zombies come.
    pe::Ref<pe::Object> firstWaveAnnouncement;
    float announceSeconds = 3;
    // Spawning waits for the tutorial only in a level that shows one.
    bool waitForTutorial = false;

    VnGameLogic();
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void RemoveEnemy(pe::Object& enemy) override;
    void AutoRemoveEnemy(pe::Object& enemy) override;
    void GameLoss() override;
    bool Ended() const override { return gameEnd; }
    pe::Object* Player() const override { return player.Get(); }
    // A developer's configuration: kill one zombie for 120 gold.
    void Testing();
    void On_Won();
    void On_Loss();

    // One spawn pass; public for tests and benchmarks.
    void Spawner();
    // Zombies still walking and striking (those stood down at a win stay in enemyScene).
    int AliveEnemies() const;
    bool RewardPaid() const { return rewardPaid_; }

    std::string TypeName() const override { return "VnGameLogic"; }

  private:
    void ReadLevelRules();
    void StartSpawning();
    void CountdownStep();
    void ZombieKillWork();
    void Win();
    void FadePanels();
    bool InView(const pe::Vec3& point) const;
    bool Playing() const;

    bool rewardPaid_ = false;
    bool lossShown_ = false;
    bool announced_ = false;
};
