/*
 * Runs one hunt from placing the animals to the final screen. OnStart must find the level's entry
 * before anything is placed; Spawn then fills the scene and settles the goal. An end comes from
 * the harvest count, the clock, the player's death or an exposed operation. All of these go
 * through SetState, which schedules Win or Loss after a delay, and huntEnded_ lets the first of
 * those to run decide. Gold and experience gather in coin and experience meanwhile and are paid
 * out in Win alone.
 */
#include "game/level/vn_rifle_level_logic.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/prefs.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/tween.h"
#include "engine/ui/widget.h"
#include "game/core/events/vn_event_aggregator.h"
#include "game/core/hunt_menu.h"
#include "game/core/hunt_result_screen.h"
#include "game/core/mission_rewards.h"
#include "game/core/sounds.h"
#include "game/core/vn_game_setting.h"
#include "game/level/countdown_text.h"
#include "game/level/levels.h"
#include "game/level/pointer.h"

namespace {
bool MenuIn(NGameMenuState state) { return HuntMenu::Instance && HuntMenu::Instance->State() == state; }

void PlaySound(const char* name) {
    if (Sounds::Current) Sounds::Current->Play(name, 1);
}

// Takes a random free spawn point out of `points`; nullptr when none is left.
Pointer* TakePoint(std::vector<pe::Ref<Pointer>>& points, pe::Random& random) {
    if (points.empty()) return nullptr;
    // Range leaves out its upper bound, so with 5 points the index is 0 to 4. Erasing the chosen
    // one keeps two animals from sharing a point.
    int index = random.Range(0, static_cast<int>(points.size()));
    Pointer* p = points[static_cast<std::size_t>(index)].Get();
    points.erase(points.begin() + index);
    return p;
}
}  // namespace

VnRifleLevelLogic::VnRifleLevelLogic() {
    ExposeOperation("On_Won", [this](std::string_view) { On_Won(); });
    ExposeOperation("On_Loss", [this](std::string_view) { On_Loss(); });
    ExposeOperation("onPause", [this](std::string_view) { onPause(); });
    ExposeOperation("onNormal", [this](std::string_view) { onNormal(); });
    ExposeOperation("Blood", [this](std::string_view) { Blood(); });
}

void VnRifleLevelLogic::OnCreate() {
    instance = this;
    RifleHunt::Instance = this;
}

void VnRifleLevelLogic::PlayerKilled() {
    SetState(GameState::loss);
    Blood();
}

void VnRifleLevelLogic::OnEnable() {
    // Each Add here has its Remove in OnDisable, so a disabled controller takes no more of these
    // events.
    VnEventAggregator::exp.Add(this, &VnRifleLevelLogic::Exp);
    VnEventAggregator::coin.Add(this, &VnRifleLevelLogic::Coin);
    VnEventAggregator::resourceHarvested.Add(this, &VnRifleLevelLogic::GatheringResources);
}

void VnRifleLevelLogic::OnDisable() {
    VnEventAggregator::exp.Remove(this, &VnRifleLevelLogic::Exp);
    VnEventAggregator::coin.Remove(this, &VnRifleLevelLogic::Coin);
    VnEventAggregator::resourceHarvested.Remove(this, &VnRifleLevelLogic::GatheringResources);
}

void VnRifleLevelLogic::SetState(GameState value) {
    st = value;
    // st can still change during the delay, but that does not cancel an end already scheduled:
    // entering win and then pause still runs Win.
    if (value == GameState::win) Invoke("Win", InvokeTimeWin, [this] { Win(); });
    if (value == GameState::loss) Invoke("Loss", InvokeTimeWin, [this] { Loss(); });
}

void VnRifleLevelLogic::OnStart() {
    // A level assigned beforehand is kept; otherwise the list is looked for on the object named
    // "Levels".
    if (!level) {
        pe::Object* holder = world().Find("Levels");
        Levels* found = holder ? holder->GetComponent<Levels>() : nullptr;
        level = found;
    }
    if (!level) {
        pe::Log::Error("I can not find the level controller");
        return;
    }
    const Levels::Level* L = level->At(VnGameSetting::ThisLevel());
    if (!L) {
        pe::Log::Error(pe::Fmt("VnRifleLevelLogic: the level list has no level {}; the hunt does not start",
                               VnGameSetting::ThisLevel()));
        return;
    }
    if (widgets.animalSprite) widgets.animalSprite->sprite = L->infoAnimals.icon;
    TargetAnimalsLevel = L->infoAnimals.size;
    targetName_ = L->infoAnimals.animals.empty() || !L->infoAnimals.animals[0]
                      ? std::string()
                      : L->infoAnimals.animals[0]->name;
    // The extra second pairs with the end test in CountdownStep, which fires once less than one
    // second is left. For TimeLevel 120 the clock starts at 121, shows 2 minutes 0 seconds after
    // the first short frame and ends just below 1, so 120 seconds are played.
    timeInSecondsP = static_cast<float>(L->TimeLevel + 1);
    secondsP = static_cast<int32_t>(std::fmod(timeInSecondsP, 60.0f));
    minutsP = static_cast<int32_t>(timeInSecondsP / 60.0f);
    // Stays false on the early returns above, so harvests are then not counted. The time left also
    // stays 0, which CountdownStep takes as stopped.
    started_ = true;
    Spawn();
    AnimalTextUbdate();
    VnGameSetting::SetMoneyLevel(0);
    VnGameSetting::SetExpirienceLevel(0);
}

void VnRifleLevelLogic::Spawn() {
    // Dereferenced directly because OnStart has already checked both the list and this entry;
    // Spawn must not run before that check.
    const Levels::Level& L = *level->At(VnGameSetting::ThisLevel());
    pointer.clear();
    for (Pointer* p : scene().FindObjectsOfType<Pointer>()) pointer.emplace_back(p);
    pe::Random& random = world().random();

    const pe::TemplateRef target = L.infoAnimals.animals.empty() ? nullptr : L.infoAnimals.animals[0];
    if (!target && L.infoAnimals.size > 0)
        pe::Log::Error(pe::Fmt("VnRifleLevelLogic: level {} names no target animal; none is placed",
                               VnGameSetting::ThisLevel()));
    for (int32_t i = 0; target && i < L.infoAnimals.size; ++i) {
        Pointer* at = TakePoint(pointer, random);
        if (!at) break;  // the scene holds fewer spawn points than animals
        pe::Object& animal = scene().Instantiate(*target, at->object().position(), at->object().rotation());
        // GatheringResources recognises a target by this name, so it has to equal the template's.
        animal.name = target->name;
        TargetsHanting.emplace_back(&animal);
    }
    // The goal is what stands in the valley: animals that found no spawn point cannot be hunted.
    const auto placed = static_cast<int32_t>(TargetsHanting.size());
    // With 8 animals asked for and 5 spawn points, the goal drops to 5 and the hunt can still be
    // won.
    if (target && placed < TargetAnimalsLevel) {
        pe::Log::Warning(
            pe::Fmt("VnRifleLevelLogic: level {} asks for {} {} but the scene has room for {}; "
                    "the goal is {}",
                    VnGameSetting::ThisLevel(), TargetAnimalsLevel, target->name, placed, placed));
        TargetAnimalsLevel = placed;
    }
    const auto& others = L.additionalAnimals.animals;
    // The other animals get the points the targets left over. With 12 points and 8 targets, at
    // most 4 more appear, whatever sizeAdditional asks for.
    for (int32_t i = 0; !others.empty() && i < L.additionalAnimals.sizeAdditional; ++i) {
        if (pointer.empty()) break;
        int index = random.Range(0, static_cast<int>(pointer.size()));
        Pointer* at = pointer[static_cast<std::size_t>(index)].Get();
        const pe::TemplateRef& which =
            others[static_cast<std::size_t>(random.Range(0, static_cast<int>(others.size())))];
        pointer.erase(pointer.begin() + index);
        // The point is already used up here, so an empty template leaves that place vacant instead
        // of being drawn again.
        if (!at || !which) continue;
        pe::Object& animal = scene().Instantiate(*which, at->object().position(), at->object().rotation());
        animal.name = which->name;
    }
}

void VnRifleLevelLogic::AnimalTextUbdate() {
    if (widgets.animalsProductionLabel)
        widgets.animalsProductionLabel->text =
            std::to_string(KillAnimalsLevel) + "/" + std::to_string(TargetAnimalsLevel);
}

void VnRifleLevelLogic::OnUpdate() {
    if (blood && widgets.blood && widgets.blood->color != alphaColor)
        widgets.blood->color = pe::LerpColor(widgets.blood->color, alphaColor, 0.1f);
    // Closes a hundredth of the remaining gap each frame, so the backdrop comes in far more slowly
    // than the blood overlay above fades, which closes a tenth.
    if ((st == GameState::win || st == GameState::loss) && widgets.winLossBack &&
        widgets.winLossBack->color != fullAlpha)
        widgets.winLossBack->color = pe::LerpColor(widgets.winLossBack->color, fullAlpha, 0.01f);
    const bool playing = MenuIn(NGameMenuState::Normal);
    // Compared first so that SetActive is called only on a change.
    if (GamePanel && GamePanel->activeSelf() != playing) GamePanel->SetActive(playing);
    if (playing && secondsP >= 0 && minutsP >= 0) CountdownStep();
}

void VnRifleLevelLogic::CountdownStep() {
    if (timeInSecondsP == 0 || MenuIn(NGameMenuState::Loss)) return;
    timeInSecondsP -= time().deltaTime;
    // Fractions are cut off: 75.5 seconds left gives 1 minute and 15 seconds.
    secondsP = static_cast<int32_t>(std::fmod(timeInSecondsP, 60.0f));
    minutsP = static_cast<int32_t>(timeInSecondsP / 60.0f);
    if (widgets.timeLabel) {
        widgets.timeLabel->text = CountdownText(minutsP, secondsP);
        if (secondsP == 15 && minutsP == 0) widgets.timeLabel->color = pe::Color(1, 0, 0, 1);
    }
    if (secondsP <= 0 && minutsP <= 0) {
        // Exactly 0 stops the countdown, so the loss is entered once.
        timeInSecondsP = 0;
        SetState(GameState::loss);
        if (HuntResultScreen::Instance) HuntResultScreen::Instance->ShowTimeOver();
        pe::Log::DevInfo("OnLoss");
    }
}

void VnRifleLevelLogic::Blood() {
    if (widgets.blood) widgets.blood->color = pe::Color(1, 0, 0, 1);
    blood = true;
}

void VnRifleLevelLogic::Coin(int32_t value) { coin.Add(value); }

void VnRifleLevelLogic::Exp(int32_t value) { experience.Add(value); }

void VnRifleLevelLogic::GatheringResources(pe::Object* die) {
    if (!die) return;
    // Runs ahead of the checks below, so a placed target leaves the list even when its harvest is
    // not counted.
    std::erase_if(TargetsHanting, [die](const pe::Ref<pe::Object>& r) { return r.Get() == die; });
    // The match is by name, so an additional animal of the target species counts towards the goal
    // too.
    if (!started_ || targetName_.empty() || die->name != targetName_) return;
    ++KillAnimalsLevel;
    AnimalTextUbdate();
    // Equality rather than "at least": harvests beyond the goal during the delay do not enter win
    // a second time.
    if (KillAnimalsLevel == TargetAnimalsLevel) SetState(GameState::win);
}

void VnRifleLevelLogic::SavePrefs() {
    PayHuntGains(coin, experience);
    // The key is the bare level number, so level 3 is stored under "3".
    pe::Prefs::Main().SetString(std::to_string(VnGameSetting::ThisLevel()), "unlock");
    if (MissionRewards::instance) MissionRewards::instance->MissionCompleted();
}

// A hunt ends once: a loss scheduled after a win (the clock running out, or a bite, during the delay)
// does not take the win back, nor does a late win turn a loss around.
void VnRifleLevelLogic::Win() {
    if (huntEnded_) return;
    huntEnded_ = true;
    SavePrefs();
    if (HuntMenu::Instance) HuntMenu::Instance->OnWon();
    if (HuntResultScreen::Instance) HuntResultScreen::Instance->WinEnabled();
    PlaySound("win");
}

void VnRifleLevelLogic::Loss() {
    if (huntEnded_) return;
    huntEnded_ = true;
    // Nothing is saved on this path; what coin and experience have gathered is left unpaid.
    if (HuntMenu::Instance) HuntMenu::Instance->OnLost();
    if (HuntResultScreen::Instance) HuntResultScreen::Instance->LossEnabled();
    PlaySound("lose");
}
