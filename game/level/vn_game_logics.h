#pragma once
// The mission controller: loads the current mission's goals, places its animals, shows one goal row per
// goal, counts progress as other components report events by key (Scoring), opens the exit when every
// required goal is done, and ends the mission as a win when the player reaches the exit with the goals
// done (paying the mission's gold and storing the stars) or as a loss when the clock runs out.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/template.h"
#include "engine/ui/image.h"
#include "game/core/mission.h"
#include "game/core/mission_scoring.h"
#include "game/core/state/world_static.h"
#include "game/level/vn_level_info.h"

namespace pe {
class CanvasGroup;
class Label;
class Object;
}  // namespace pe

class VnGameLogics : public MissionScoring {
  public:
    struct Timer {
        pe::Ref<pe::Label> Label;
        pe::Ref<pe::Label> Label2;  // shown, red, in the last 6 seconds
        float timeInSecondsP = 0;   // remaining seconds
        int32_t minutsP = 0;
        int32_t secondsP = 0;
    };
    struct Parameters {
        int32_t money = 0;                       // the reward being paid
        std::vector<pe::Ref<pe::Label>> Tmoney;  // element 0 counts the reward down
        pe::Ref<pe::Label> TotalMoneyWin;        // counts the balance up
    };
    struct Panels {
        pe::Ref<pe::Object> hud;                // shown only while playing
        pe::Ref<pe::Object> gamePanel;          // shown only while playing
        pe::Ref<pe::CanvasGroup> missionPanel;  // the goal list
    };

    static inline WorldStatic<pe::Ref<VnGameLogics>> instance;

    // Seconds a done goal's row waits before its completion image fills.
    static constexpr double kRowHoldSeconds = 3;
    // Seconds of the reward's counting steps.
    static constexpr double kRewardPauseSeconds = 0.1;
    static constexpr double kRewardCountSeconds = 0.75;
    static constexpr double kRewardHoldSeconds = 0.25;

    Mission mission;
    std::vector<pe::Ref<pe::Object>> missionPanels;  // one row per task, then the exit row
    std::vector<pe::Ref<pe::Label>> missionText;     // progress text per task
    pe::Ref<pe::Object> missionSlot;                 // parent of the rows
    // A goal row: child 0 holds the icon, child 1 the progress text; the child with the `flag` component
    // holds the completion image.
    pe::TemplateRef missionSpecimen;
    std::vector<std::shared_ptr<const pe::Sprite>> missionSprite;  // goal icon by task index
    // The row added once the goals are done: its icon, and the key of the text that says where to go.
    std::shared_ptr<const pe::Sprite> exitSprite;
    std::string exitTextKey = "exit_row";
    Timer timerWork;
    Parameters parameters;
    Panels panels;
    std::vector<pe::Ref<pe::Object>> respawns;  // found by the tag "Respawn" when not configured
    pe::Ref<pe::Object> spawnSlot;              // parent of the spawned animals
    bool timeoff = false;
    int32_t doneProgres = 0;
    bool exit = false;

    VnGameLogics();

    // Adds `value` to every goal with a positive count whose key is exactly `key`.
    void Scoring(const std::string& key, int32_t value) override;
    // The exit door: true when the player reaches it.
    void PickUpDoor(bool value);
    void TimeOver();
    void OnLost();
    void OnWon();

    // Required goals: a positive count and not optional.
    int32_t RequiredGoals() const;
    // The stars the mission earns now: 3, 2 or 1 by the time left, plus the bonus stars of done goals, at
    // most 5.
    int32_t EarnedStars() const override;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

  private:
    void BuildRows();
    pe::Object& AddRow();
    void ExplainExitRow(pe::Object& row) const;
    void Spawn();
    void TrophySpawn();
    pe::Object* RandomRespawn();
    // Sets the trophy flag of the animal behaviour of a spawned trophy animal.
    static void MarkTrophy(pe::Object& animal);
    void CountdownStep();
    void PointsCount(std::size_t task, int32_t value);
    void CheckComplitedMission();
    void Falled();
    void SetMoney();
    void StarCount();
    pe::Image* CompletionImage(std::size_t row) const;
    pe::Routine CompletionAnimation(pe::Ref<pe::Object> row, pe::Ref<pe::Image> fill);
    pe::Routine RewardAnimation(int32_t balance);

    bool hasMission_ = false;          // the table held the current mission
    VnLevelInfo::Missions current_;    // the table's entry for this mission (spawns, trophy, time, reward)
    bool ended_ = false;               // a win or a loss has run
    bool standingConditions_ = false;  // scoring the conditions that hold from the start
};
