/*
 * Drives a mission from its table entry to a win or a loss. OnCreate copies the entry, builds the
 * goal rows and queues the spawns; OnStart then sets the clock and scores the standing condition,
 * which needs those rows. From there two paths compete: Scoring feeds the goals until
 * CheckComplitedMission opens the exit and PickUpDoor leads to OnWon, while OnUpdate runs
 * CountdownStep towards TimeOver and OnLost. They share doneProgres, which gates the door,
 * timeoff, which bars a win once the clock is out, and ended_, which lets a single ending through.
 */
#include "game/level/vn_game_logics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"
#include "game/core/events/pick_up_events.h"
#include "game/core/hunt_menu.h"
#include "game/core/hunt_result_screen.h"
#include "game/core/hunted_animal.h"
#include "game/core/sounds.h"
#include "game/core/vn_game_setting.h"
#include "game/level/countdown_text.h"

namespace {
// With no menu present this is false for every state, so OnUpdate then hides the panels and holds
// the clock.
bool MenuIn(NGameMenuState state) { return HuntMenu::Instance && HuntMenu::Instance->State() == state; }

void PlaySound(const char* name, float volume) {
    if (Sounds::Current) Sounds::Current->Play(name, volume);
}

// Splits at the last space, so a key may contain spaces when a value follows: "grey wolf 3" gives
// "grey wolf" and 3, while "miss" gives "miss" and 1. A last word that is no number, as in "grey
// wolf", makes std::stol throw and the result false, as does an empty key; the caller then scores
// nothing.
bool ParseScoring(std::string_view argument, std::string& key, int32_t& value) {
    std::string text(argument);
    auto space = text.find_last_of(' ');
    if (space == std::string::npos) {
        key = text;
        value = 1;
        return !key.empty();
    }
    key = text.substr(0, space);
    try {
        value = static_cast<int32_t>(std::stol(text.substr(space + 1)));
    } catch (...) {
        return false;
    }
    return !key.empty();
}
}  // namespace

VnGameLogics::VnGameLogics() {
    // "call <object> Scoring <key> [value]" from a script; the value defaults to 1.
    ExposeOperation("Scoring", [this](std::string_view a) {
        std::string key;
        int32_t value = 0;
        if (ParseScoring(a, key, value)) Scoring(key, value);
    });
    // A call without an argument counts as reaching the door; anything other than "true" or "1"
    // becomes false, which PickUpDoor ignores.
    ExposeOperation("PickUpDoor",
                    [this](std::string_view a) { PickUpDoor(a.empty() || a == "true" || a == "1"); });
    ExposeOperation("TimeOver", [this](std::string_view) { TimeOver(); });
    ExposeOperation("OnWon", [this](std::string_view) { OnWon(); });
    ExposeOperation("OnLost", [this](std::string_view) { OnLost(); });
}

void VnGameLogics::OnCreate() {
    instance = this;
    MissionScoring::Instance = this;
    if (const VnLevelInfo::Missions* entry = VnLevelInfo::CurrentMission()) {
        current_ = *entry;
        mission = entry->mission;
        hasMission_ = true;
    } else {
        pe::Log::Error(
            pe::Fmt("VnGameLogics: the mission table has no mission {} of location {}; the hunt has no "
                    "goals, animals or clock",
                    VnGameSetting::ThisLevel(), VnGameSetting::Map()));
    }
    doneProgres = 0;
    if (hasMission_) {
        // BuildRows zeroes the progress of every task, so it has to run before the first Scoring.
        BuildRows();
        Invoke("Spawn", 0, [this] { Spawn(); });
        Invoke("TrophySpawn", 0, [this] { TrophySpawn(); });
    }
    PickUpEvents::leftDoorEvent.Add(this, &VnGameLogics::PickUpDoor);
}

// The door event outlives the scene.
void VnGameLogics::OnDestroy() { PickUpEvents::leftDoorEvent.Remove(this, &VnGameLogics::PickUpDoor); }

void VnGameLogics::OnStart() {
    if (hasMission_) {
        // The table holds minutes, the timer seconds.
        timerWork.timeInSecondsP = static_cast<float>(current_.parametersLevel.time) * 60.0f;
        CountdownStep();
    }
    // A no-miss goal of count 1 is done from the start; every missed shot takes 10 off it. It is a
    // standing condition, not a goal reached: its row keeps its tick in view until a miss breaks it.
    standingConditions_ = true;
    Scoring("miss", 1);
    standingConditions_ = false;
}

void VnGameLogics::OnUpdate() {
    const bool playing = MenuIn(NGameMenuState::Normal);
    for (auto* o : {&panels.hud, &panels.gamePanel})
        if (*o && (*o)->activeSelf() != playing) (*o)->SetActive(playing);
    // Outside the Normal state the remaining time stands still, which also fixes the value
    // EarnedStars reads. Without the timeoff test, TimeOver would be queued again on each frame
    // after zero.
    if (playing && !timeoff && hasMission_) CountdownStep();
}

// --- spawning

pe::Object* VnGameLogics::RandomRespawn() {
    if (respawns.empty())
        for (pe::Object* o : world().FindAllWithTag("Respawn")) respawns.emplace_back(o);
    // Points destroyed since the last call drop out before the draw. If that empties the list,
    // this call returns null and the next one searches by tag again.
    std::erase_if(respawns, [](const pe::Ref<pe::Object>& r) { return !r; });
    if (respawns.empty()) return nullptr;
    return respawns[static_cast<std::size_t>(world().random().Range(0, static_cast<int>(respawns.size())))]
        .Get();
}

void VnGameLogics::Spawn() {
    pe::Random& random = world().random();
    for (const auto& entry : current_.objectSpawn) {
        if (!entry.spawnObject) continue;
        for (int32_t i = 0; i < entry.count; ++i) {
            pe::Object* point = RandomRespawn();
            if (!point) {
                pe::Log::Error(
                    "VnGameLogics: the scene has no spawn point tagged \"Respawn\"; no animals are placed");
                return;
            }
            // Animals draw their points independently and may share one; the small random shift
            // makes it less likely that they stand on the same spot.
            pe::Vec3 offset(static_cast<float>(random.Range(0, 2)), 0,
                            static_cast<float>(random.Range(0, 2)));
            pe::Object& animal = scene().Instantiate(*entry.spawnObject, point->position() + offset,
                                                     point->rotation(), spawnSlot.Get());
            animal.name = entry.spawnObject->name;
        }
    }
}

void VnGameLogics::TrophySpawn() {
    const pe::TemplateRef& trophy = current_.trophyObject.trophyObject;
    if (!trophy) return;
    pe::Object* point = RandomRespawn();
    if (!point) {
        pe::Log::Error(
            "VnGameLogics: the scene has no spawn point tagged \"Respawn\"; the trophy animal is not placed");
        return;
    }
    pe::Object& animal = scene().Instantiate(*trophy, point->position(), point->rotation(), spawnSlot.Get());
    animal.name = trophy->name;
    MarkTrophy(animal);
}

void VnGameLogics::MarkTrophy(pe::Object& animal) {
    if (auto* behaviour = animal.GetComponentInChildren<HuntedAnimal>(true))
        behaviour->trophy = true;
    else
        pe::Log::Warning(
            pe::Fmt("VnGameLogics: the trophy \"{}\" has no animal behaviour to mark", animal.name));
}

// --- countdown

void VnGameLogics::CountdownStep() {
    // Returning before the subtraction means an infinite mission does not run down and cannot
    // reach TimeOver from here.
    if (current_.parametersLevel.isInfinite) {
        if (timerWork.Label) timerWork.Label->SetEnabled(false);
        return;
    }
    Timer& t = timerWork;
    t.timeInSecondsP -= time().deltaTime;
    // Both casts drop the fraction: 125.5 seconds left gives 2 minutes and 5 seconds. A slight
    // overshoot such as -0.02 gives 0 and 0.
    t.secondsP = static_cast<int32_t>(std::fmod(t.timeInSecondsP, 60.0f));
    t.minutsP = static_cast<int32_t>(t.timeInSecondsP / 60.0f);
    std::string text = CountdownText(t.minutsP, t.secondsP);
    if (t.Label) t.Label->text = text;
    if (t.timeInSecondsP <= 6) {
        if (t.Label2) {
            t.Label2->color = pe::Color(1, 0, 0, 1);
            t.Label2->object().SetActive(true);
            t.Label2->text = text;
        }
        if (t.Label) t.Label->object().SetActive(false);
    }
    if (t.timeInSecondsP <= 0) {
        TimeOver();
        // The loss itself comes two seconds after TimeOver; during that gap timeoff makes OnWon
        // refuse a player who reaches the door.
        timeoff = true;
    }
}

// --- goals

void VnGameLogics::Scoring(const std::string& key, int32_t value) {
    for (std::size_t i = 0; i < mission.task.size(); ++i)
        if (mission.task[i].count > 0 && mission.task[i].key == key) PointsCount(i, value);
}

int32_t VnGameLogics::RequiredGoals() const {
    return static_cast<int32_t>(std::count_if(mission.task.begin(), mission.task.end(),
                                              [](const Task& t) { return t.count > 0 && !t.additionally; }));
}

void VnGameLogics::CheckComplitedMission() {
    const int32_t required = RequiredGoals();
    // After a shortfall the sum starts from 0, so it is a fresh count: with 3 goals required and 2
    // done it reaches 2 and is reset. Once it reaches 3, later calls add on top, for example 3 + 3
    // = 6, so compare it with RequiredGoals and do not read it as the number of done goals.
    doneProgres +=
        static_cast<int32_t>(std::count_if(mission.task.begin(), mission.task.end(), [](const Task& t) {
            return t.count > 0 && !t.additionally && t.done;
        }));
    // Only a shortfall resets the counter, so once complete the mission stays complete.
    if (doneProgres < required) {
        doneProgres = 0;
        return;
    }
    // Later scores bring control here again; exit keeps the event and the extra row from being
    // repeated.
    if (exit) return;
    PickUpEvents::ShowLeftDoorHUD.Raise(true);
    if (missionSpecimen) {
        pe::Object& row = AddRow();
        ExplainExitRow(row);
        // The exit row goes after the task rows, so an index into missionPanels below the task
        // count still names the same task.
        missionPanels.emplace_back(&row);
    }
    exit = true;
}

// --- endings

void VnGameLogics::PickUpDoor(bool value) {
    if (!value) return;
    // With no required goals this is 0 >= 0, and the door wins at once.
    if (doneProgres >= RequiredGoals()) {
        Invoke("OnWon", 0, [this] { OnWon(); });
        return;
    }
    // Not done yet: the goal list blinks and the door says no.
    if (panels.missionPanel) panels.missionPanel->alpha = 0;
    PlaySound("no", 1);
    Invoke("Falled", 0.25, [this] { Falled(); });
}

void VnGameLogics::Falled() {
    if (panels.missionPanel) panels.missionPanel->alpha = 1;
}

void VnGameLogics::TimeOver() {
    if (HuntMenu::Instance) HuntMenu::Instance->showNoTimeLabel = true;
    Invoke("OnLost", 2, [this] { OnLost(); });
}

// Each mission ends once: a win after the clock ran out, or a loss after the win screen, is refused.
void VnGameLogics::OnLost() {
    if (ended_ || MenuIn(NGameMenuState::Loss) || MenuIn(NGameMenuState::Win)) return;
    ended_ = true;
    if (HuntMenu::Instance) HuntMenu::Instance->OnLost();
    PlaySound("lose", 1);
}

void VnGameLogics::OnWon() {
    if (ended_ || timeoff || MenuIn(NGameMenuState::Win) || MenuIn(NGameMenuState::Loss)) return;
    // Set before the payment: several door events can each queue an OnWon, and the later ones must
    // not pay again.
    ended_ = true;
    SetMoney();
    StarCount();
    if (HuntMenu::Instance) HuntMenu::Instance->OnWon();
    PlaySound("win", 1);
}

void VnGameLogics::SetMoney() {
    const int32_t balance = VnGameSetting::Money();
    // The routine reads parameters.money only after its first wait, by which time the next line
    // has set it. It gets the balance from before the payment. The new balance is stored right
    // away, so the payment does not depend on the animation finishing.
    StartRoutine(RewardAnimation(balance));
    parameters.money = current_.parametersLevel.money;
    VnGameSetting::SetMoney(balance + parameters.money);
}

// With a 3 minute limit the total is 180 seconds: more than 60 left earns 3 stars, more than 45
// earns 2, anything less 1. Exactly 60 left earns 2, as the comparison is strict. Bonus stars come
// on top, so 3 plus a bonus of 4 is cut to 5.
int32_t VnGameLogics::EarnedStars() const {
    const float total = static_cast<float>(current_.parametersLevel.time) * 60.0f;
    int32_t stars = 1;
    if (current_.parametersLevel.isInfinite) {
        stars = 3;  // no clock: the whole time is left
    } else {
        const float left = timerWork.timeInSecondsP;
        if (left > total / 3)
            stars = 3;
        else if (left > total * 0.25f)
            stars = 2;
    }
    for (const Task& t : mission.task)
        if (t.count > 0 && t.done && t.additionallyStars > 0) stars += t.additionallyStars;
    return std::min(stars, 5);
}

void VnGameLogics::StarCount() {
    const int32_t stars = EarnedStars();
    const std::string key = VnGameSetting::GetStarsName();
    // Keeps the best result: a replay that earns fewer stars leaves the stored number alone.
    if (VnGameSetting::GetStars(key) < stars) VnGameSetting::SetStars(key, stars);
    if (HuntResultScreen::Instance) HuntResultScreen::Instance->ActivateNextLevel();
}
