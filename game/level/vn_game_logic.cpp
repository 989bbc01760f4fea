/*
 * Runs a zombie level from its rules to its result. OnCreate settles the rules in the settings
 * store, and OnStart copies mode and parameter from there. A repeating Spawner fills enemyScene;
 * zombies leave it through RemoveEnemy, which counts a kill, or AutoRemoveEnemy, which does not.
 * The countdown or the kill count leads to Win, and GameLoss is the other ending. Whichever comes
 * first sets gameEnd, which stops spawning, counting and the clock, and the matching result
 * follows after endDelay.
 */
#include "game/level/vn_game_logic.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/math/math.h"
#include "engine/nav/navigation_world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "game/core/hunt_menu.h"
#include "game/core/sounds.h"
#include "game/core/vn_game_setting.h"
#include "game/level/vn_level_info.h"

namespace {

// Seconds a killed or departed zombie's body stays before it is cleared away.
constexpr float kBodySeconds = 3;
// The panels fade in or out by this much alpha a frame.
constexpr float kPanelFadeStep = 0.2f;
// The last seconds of the countdown, and the last kills of the target, are called out.
constexpr float kCountdownCallout = 5;
constexpr int kKillsCallout = 5;

std::string Clock(int minutes, int seconds) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds);
    return text;
}

void Show(pe::Label* label, const std::string& text) {
    if (label) label->text = text;
}

// Matches by identity, so two zombies made from one template are told apart.
bool Erase(std::vector<pe::Ref<pe::Object>>& list, const pe::Object& o) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& r) { return r.Get() == &o; });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

}  // namespace

VnGameLogic::VnGameLogic() {
    ExposeOperation("GameLoss", [this](std::string_view) { GameLoss(); });
    ExposeOperation("Testing", [this](std::string_view) { Testing(); });
    ExposeOperation("Spawner", [this](std::string_view) { Spawner(); });
}

void VnGameLogic::OnCreate() {
    instance = this;
    SurvivalPlay::Instance = this;
    // The stored values must be read first, since ReadLevelRules falls back on them.
    VnGameSetting::ReadPrefs();
    ReadLevelRules();
}

void VnGameLogic::OnDestroy() {
    // Clears the pointers only while they still name this object, so a successor that has already
    // registered stays registered.
    if (instance.Get() == this) instance = nullptr;
    if (SurvivalPlay::Instance.Get() == this) SurvivalPlay::Instance = nullptr;
}

// The chosen level's record gives the rules and they go to the store, where the result screens and the
// next visit read them. A scene opened on its own (no zombie record chosen) keeps what the store holds,
// and a store that holds nothing playable gets the scene's defaults, so a level always has a mode, a
// target and a reward.
void VnGameLogic::ReadLevelRules() {
    const VnLevelInfo::Missions* mission = VnLevelInfo::CurrentMission();
    if (mission && mission->survival.present) {
        const SurvivalRules& rules = mission->survival;
        VnGameSetting::SetTypeLevel(rules.mode);
        VnGameSetting::SetParameterLevel(rules.parameter);
        VnGameSetting::SetWinMonyLevel(rules.reward);
        // A record without a limit keeps the scene's own MaxEnemy.
        if (rules.maxEnemies > 0) spawnLogic.MaxEnemy = rules.maxEnemies;
    }
    // Types 0 and 1 need a positive parameter, type 2 does not. Type 0 with parameter 0 is
    // replaced by the defaults, while type 2 with parameter 0 stands.
    const bool playable = VnGameSetting::Type() >= 0 && VnGameSetting::Type() <= 2 &&
                          (VnGameSetting::Type() == 2 || VnGameSetting::Parameter() > 0);
    if (!playable) {
        VnGameSetting::SetTypeLevel(static_cast<int32_t>(defaults.type));
        VnGameSetting::SetParameterLevel(defaults.parameter);
        VnGameSetting::SetWinMonyLevel(defaults.reward);
    }
    // On_Won adds this amount to the balance, so a negative one would take gold away.
    if (VnGameSetting::WinMoney() < 0) VnGameSetting::SetWinMonyLevel(0);
}

void VnGameLogic::OnStart() {
    typeGame = static_cast<TypeGame>(VnGameSetting::Type());
    parameter = VnGameSetting::Parameter();
    const auto mode = static_cast<std::size_t>(typeGame);
    // A mode without an icon in the list leaves the images as the scene set them.
    if (mode < iconLevel.iconLevel.size())
        for (auto& image : iconLevel.icon)
            if (image) image->sprite = iconLevel.iconLevel[mode];
    if (typeGame == TypeGame::Time) {
        // CountdownStep wins once less than a second is left, so the extra second gives the player
        // the full time. With parameter 120 the clock starts at 121, first shows "02:00" and wins
        // after about 120 seconds.
        timerWork.timeInSecondsP = static_cast<float>(parameter + 1);
        CountdownStep();
    } else if (typeGame == TypeGame::NumberMurders) {
        ZombieKillWork();
    }
    // In the kill mode the main label already shows the count against the target.
    if (pe::Label* kills = killLabel.Get()) kills->object().SetActive(typeGame != TypeGame::NumberMurders);
    Show(killLabel.Get(), std::to_string(KillZombie));
    if (!waitForTutorial || VnGameSetting::TutorialComplite()) StartSpawning();
}

void VnGameLogic::StartSpawning() {
    // OnUpdate calls this every frame once the tutorial no longer holds play back, so only the
    // first call may set up the repeat.
    if (gameStart) return;
    gameStart = true;
    // The first call is due without delay. The floor keeps a timeSpawn of 0 at 20 calls a second.
    InvokeRepeating("Spawner", 0, std::max(0.05f, spawnLogic.timeSpawn), [this] { Spawner(); });
}

bool VnGameLogic::Playing() const {
    // A scene without a hunt menu counts as being in the normal state.
    return !gameEnd && (!HuntMenu::Instance || HuntMenu::Instance->State() == NGameMenuState::Normal);
}

void VnGameLogic::OnUpdate() {
    // Asked anew each frame, so finishing the tutorial during the level starts both the spawning
    // and the clock. Until then the clock stands where the single step in OnStart left it.
    if (!waitForTutorial || VnGameSetting::TutorialComplite()) {
        StartSpawning();
        if (typeGame == TypeGame::Time) CountdownStep();
    }
    FadePanels();
}

void VnGameLogic::FadePanels() {
    const bool hide =
        gameEnd || (HuntMenu::Instance && HuntMenu::Instance->State() != NGameMenuState::Normal);
    for (auto& ref : gamePanels) {
        pe::CanvasGroup* group = ref.Get();
        if (!group) continue;
        if (hide) {
            group->alpha = pe::MoveTowards(group->alpha, 0, kPanelFadeStep);
            // A panel is switched off only when fully faded, but switched on below at the first
            // step up, so both fades can be seen. From 1 to 0 takes about five frames.
            if (group->alpha <= 0 && group->object().activeSelf()) group->object().SetActive(false);
        } else {
            group->alpha = pe::MoveTowards(group->alpha, 1, kPanelFadeStep);
            if (group->alpha > 0 && !group->object().activeSelf()) group->object().SetActive(true);
        }
    }
}

void VnGameLogic::CountdownStep() {
    // An open menu or a decided ending halts the clock, as no time is subtracted.
    if (!Playing()) return;
    timerWork.timeInSecondsP -= time().deltaTime;
    const float left = timerWork.timeInSecondsP;
    // With 75.4 seconds left the remainder 15.4 becomes 15 and the quotient 1.26 becomes 1, shown
    // as "01:15".
    timerWork.secondsP = static_cast<int32_t>(std::fmod(left, 60.0f));
    timerWork.minutsP = static_cast<int32_t>(left / 60.0f);
    Show(timerWork.Label.Get(), Clock(timerWork.minutsP, timerWork.secondsP));
    if (pe::Label* callout = compliteText.Get()) {
        const bool near = left <= kCountdownCallout;
        if (callout->object().activeSelf() != near) callout->object().SetActive(near);
        if (near) callout->text = std::to_string(std::max(0, static_cast<int>(left)));
    }
    // Both parts are cut to whole numbers, so this holds as soon as less than one second is left,
    // also when a long frame carries the time below zero.
    if (timerWork.secondsP <= 0 && timerWork.minutsP <= 0) Win();
}

void VnGameLogic::ZombieKillWork() {
    const std::string count = std::to_string(KillZombie) + "/" + std::to_string(parameter);
    Show(timerWork.Label.Get(), count);
    if (pe::Label* callout = compliteText.Get()) {
        // With a target of 20 the callout appears from 15 kills on; with a target of 5 or less it
        // is there from the start.
        const bool near = KillZombie + kKillsCallout >= parameter;
        if (callout->object().activeSelf() != near) callout->object().SetActive(near);
        if (near) callout->text = count;
    }
    if (KillZombie >= parameter) Win();
}

bool VnGameLogic::InView(const pe::Vec3& point) const {
    const pe::Object* eye = viewer ? viewer.Get() : player.Get();
    if (!eye) return false;
    pe::Vec3 facing = eye->forward();
    pe::Vec3 towards = point - eye->position();
    // Only the horizontal direction counts, so looking up or down does not open the spawn points
    // ahead.
    facing.y = towards.y = 0;
    // A direction of almost no length cannot be normalized. Such a point, for instance one
    // straight above the viewer, counts as seen and is not used.
    if (glm::length(facing) < 1e-4f || glm::length(towards) < 1e-4f) return true;
    const float cosine = glm::dot(glm::normalize(facing), glm::normalize(towards));
    // A larger cosine means a smaller angle: with a half angle of 60 degrees, points whose cosine
    // is above 0.5 are in view.
    return cosine > std::cos(spawnLogic.viewHalfAngleDegrees * pe::kDegToRad);
}

// Points strictly inside the distance band and out of the player's sight; of those one at random, put
// onto the navigation mesh. Nothing spawns while the level holds its most zombies or after play ended.
void VnGameLogic::Spawner() {
    // Zombies destroyed without going through the remove methods would otherwise keep their places
    // under MaxEnemy.
    std::erase_if(enemyScene, [](const auto& r) { return !r || r->destroying(); });
    normalPoints.clear();
    pe::Object* target = player.Get();
    if (gameEnd || !target) return;
    for (auto& point : spawnLogic.points) {
        if (!point) continue;
        const pe::Vec3 d = point->position() - target->position();
        const float squared = glm::dot(d, d);
        // Both limits are compared with the squared distance, so they are squares themselves: a
        // limit of 400 stands for 20 units.
        if (squared > spawnLogic.MinSpawnDistance && squared < spawnLogic.MaxSpawnDistance &&
            !InView(point->position()))
            normalPoints.push_back(point);
    }
    if (static_cast<int>(enemyScene.size()) >= spawnLogic.MaxEnemy) return;
    if (normalPoints.empty() || spawnLogic.objects.empty()) return;
    pe::Random& random = world().random();
    pe::Object& at =
        *normalPoints[static_cast<std::size_t>(random.Range(0, static_cast<int>(normalPoints.size())))];
    const pe::TemplateRef& tmpl =
        spawnLogic
            .objects[static_cast<std::size_t>(random.Range(0, static_cast<int>(spawnLogic.objects.size())))];
    if (!tmpl) return;
    pe::Vec3 position = at.position();
    if (auto* nav = world().Service<pe::NavigationWorld>(); nav && nav->hasMesh()) {
        auto onMesh = nav->SamplePosition(position, spawnLogic.navSnapMetres);
        // With no mesh place within navSnapMetres this call spawns nothing, and the next repeat
        // picks again. A world without a navigation mesh uses the point as it is.
        if (!onMesh) return;
        position = *onMesh;
    }
    pe::Object& zombie = scene().Instantiate(*tmpl, position, at.rotation(), enemyParent.Get());
    enemyScene.emplace_back(&zombie);
    // In the kill mode zombies chase only within sight; in the other modes they chase from the
    // moment they appear.
    if (auto* enemy = zombie.GetComponent<SurvivalEnemy>())
        enemy->Hunt(target, typeGame == TypeGame::NumberMurders ? SurvivalEnemy::Chase::WithinSight
                                                                : SurvivalEnemy::Chase::Always);
    // The announcement belongs to the first zombie actually created, not to the first call, which
    // may find no suitable point.
    if (!announced_) {
        announced_ = true;
        if (pe::Object* note = firstWaveAnnouncement.Get()) {
            note->SetActive(true);
            Invoke("HideAnnouncement", announceSeconds, [this] {
                if (pe::Object* n = firstWaveAnnouncement.Get()) n->SetActive(false);
            });
        }
    }
}

int VnGameLogic::AliveEnemies() const {
    int alive = 0;
    // Entries without a SurvivalEnemy are left out here, though they do fill places under
    // MaxEnemy.
    for (const auto& ref : enemyScene)
        if (auto* enemy = ref ? ref->GetComponent<SurvivalEnemy>() : nullptr; enemy && enemy->Alive())
            ++alive;
    return alive;
}

void VnGameLogic::RemoveEnemy(pe::Object& enemy) {
    // Leaving the list at once frees the place for a new zombie while the body still lies there.
    // It also comes before ZombieKillWork, so a win by this kill does not send OnWon to the zombie
    // just killed.
    Erase(enemyScene, enemy);
    world().Destroy(enemy, kBodySeconds);
    // A kill that lands after the end (the player already dead, or the level already won) counts for
    // nothing: the ending stands as it was decided.
    if (gameEnd) return;
    ++KillZombie;
    Show(killLabel.Get(), std::to_string(KillZombie));
    if (typeGame == TypeGame::NumberMurders) ZombieKillWork();
}

// For a zombie that goes without being killed: its place is freed and its body cleared, but
// KillZombie stays.
void VnGameLogic::AutoRemoveEnemy(pe::Object& enemy) {
    Erase(enemyScene, enemy);
    world().Destroy(enemy, kBodySeconds);
}

void VnGameLogic::Win() {
    // The first ending stands: a win after a loss, or a second win, changes nothing.
    if (gameEnd) return;
    CancelInvoke("Spawner");
    gameEnd = true;
    // Tells the zombies still listed that the level is won; spawning has been cancelled above, so
    // no new ones join them.
    for (auto& ref : enemyScene)
        if (ref)
            if (auto* enemy = ref->GetComponent<SurvivalEnemy>()) enemy->OnWon();
    Invoke("On_Won", endDelay, [this] { On_Won(); });
    if (Sounds::Current) Sounds::Current->Play("win", 1);
}

void VnGameLogic::GameLoss() {
    // A death in the delay between Win and its result screen does not turn the win into a loss.
    if (gameEnd) return;
    CancelInvoke("Spawner");
    if (Sounds::Current) Sounds::Current->Play("lose", 1);
    Invoke("On_Loss", endDelay, [this] { On_Loss(); });
    if (death) death->MarkDead();
    gameEnd = true;
}

// Writes to the store only. A level already started keeps the mode and parameter copied in
// OnStart, but On_Won reads the reward from the store, so the 120 applies to it too. On the next
// visit a level record with rules overwrites all three.
void VnGameLogic::Testing() {
    VnGameSetting::SetTypeLevel(static_cast<int32_t>(TypeGame::NumberMurders));
    VnGameSetting::SetParameterLevel(1);
    VnGameSetting::SetWinMonyLevel(120);
}

void VnGameLogic::On_Won() {
    // Keeps the reward from being added to the balance a second time.
    if (rewardPaid_) return;
    rewardPaid_ = true;
    if (HuntMenu::Instance) HuntMenu::Instance->OnWon();
    if (typeGame == TypeGame::Waves) return;
    if (typeGame == TypeGame::Time) {
        // A win means the whole time was survived, so both halves are the full time: parameter 90
        // gives "01:30/01:30".
        const std::string full = Clock(parameter / 60, parameter % 60);
        Show(WinText.Get(), full + "/" + full);
    } else {
        Show(WinText.Get(), std::to_string(parameter) + "/" + std::to_string(parameter));
    }
    Show(WinTexyMoney.Get(), std::to_string(VnGameSetting::WinMoney()));
    VnGameSetting::SetMoney(VnGameSetting::Money() + VnGameSetting::WinMoney());
}

void VnGameLogic::On_Loss() {
    if (lossShown_) return;
    lossShown_ = true;
    if (HuntMenu::Instance) HuntMenu::Instance->OnLost();
    if (typeGame == TypeGame::Time) {
        // Shows the time that was still left, not the time survived: 45.7 seconds left of 120
        // gives "00:45/02:00".
        const float left = std::max(0.0f, timerWork.timeInSecondsP);
        Show(LossText.Get(), Clock(static_cast<int>(left / 60), static_cast<int>(std::fmod(left, 60.0f))) +
                                 "/" + Clock(parameter / 60, parameter % 60));
    } else if (typeGame == TypeGame::NumberMurders) {
        Show(LossText.Get(), std::to_string(KillZombie) + "/" + std::to_string(parameter));
    }
}
