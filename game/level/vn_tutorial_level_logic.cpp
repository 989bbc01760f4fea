/*
 * Runs the tutorial hunt on events, with no clock or goal count. While enabled it listens for
 * gold, experience and harvests; the first harvest starts a delay through On_Won, and Win then
 * pays out and shows the result. PlayerKilled ends the hunt at once. Both ends share ended_:
 * whichever runs first sets it, and later gains and harvests are ignored.
 */
#include "game/level/vn_tutorial_level_logic.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/tween.h"
#include "engine/ui/widget.h"
#include "game/core/events/vn_event_aggregator.h"
#include "game/core/events/vn_weapon_event_aggregator.h"
#include "game/core/hunt_menu.h"
#include "game/core/hunt_result_screen.h"
#include "game/core/sounds.h"
#include "game/core/vn_game_setting.h"

namespace {
void PlaySound(const char* name) {
    if (Sounds::Current) Sounds::Current->Play(name, 1);
}
}  // namespace

VnTutorialLevelLogic::VnTutorialLevelLogic() {
    ExposeOperation("On_Won", [this](std::string_view) { On_Won(); });
}

void VnTutorialLevelLogic::OnCreate() {
    instance = this;
    RifleHunt::Instance = this;
}

void VnTutorialLevelLogic::OnEnable() {
    VnEventAggregator::exp.Add(this, &VnTutorialLevelLogic::Exp);
    VnEventAggregator::coin.Add(this, &VnTutorialLevelLogic::Coin);
    VnEventAggregator::resourceHarvested.Add(this, &VnTutorialLevelLogic::GatheringResources);
}

void VnTutorialLevelLogic::OnDisable() {
    VnEventAggregator::exp.Remove(this, &VnTutorialLevelLogic::Exp);
    VnEventAggregator::coin.Remove(this, &VnTutorialLevelLogic::Coin);
    VnEventAggregator::resourceHarvested.Remove(this, &VnTutorialLevelLogic::GatheringResources);
}

void VnTutorialLevelLogic::Coin(int32_t value) {
    if (ended_) return;  // gold found after the end is not paid
    // Gold found between the harvest and the win screen still counts, as ended_ is not set until
    // Win or PlayerKilled runs.
    coin.Add(value);
}

void VnTutorialLevelLogic::Exp(int32_t value) {
    if (ended_) return;
    experience.Add(value);
}

// Any harvest ends the tutorial; a second one during the delay, or one after a bite, changes nothing.
void VnTutorialLevelLogic::GatheringResources(pe::Object* die) {
    if (!die || win || ended_) return;
    // Checked apart from ended_, so a harvest in the death state cannot win even if PlayerKilled
    // has not run.
    if (VnWeaponEventAggregator::state == VnWeaponEventAggregator::State::death) return;
    // Set before the delay, so OnUpdate starts fading the backdrop in while Win is still pending.
    win = true;
    On_Won();
}

void VnTutorialLevelLogic::On_Won() {
    if (ended_) return;
    // This can be asked for more than once, for example by the operation after a harvest; ended_
    // lets just one Win take effect.
    Invoke("Win", kWinDelaySeconds, [this] { Win(); });
}

void VnTutorialLevelLogic::OnUpdate() {
    if (win && back && back->color != fullAlpha) back->color = pe::LerpColor(back->color, fullAlpha, 0.01f);
}

void VnTutorialLevelLogic::SavePrefs() {
    PayHuntGains(coin, experience);
    VnGameSetting::Tutorial(true);
}

void VnTutorialLevelLogic::Win() {
    // A bite during the delay lost the tutorial already: nothing is paid then.
    if (ended_) return;
    ended_ = true;
    SavePrefs();
    if (tutorialObj) tutorialObj->SetActive(false);
    if (HuntMenu::Instance) HuntMenu::Instance->OnWon();
    if (HuntResultScreen::Instance) HuntResultScreen::Instance->WinEnabled();
    PlaySound("win");
}

void VnTutorialLevelLogic::PlayerKilled() {
    if (ended_) return;
    ended_ = true;
    // Withdraws a win still waiting out its delay; the ended_ check in Win would stop it as well.
    CancelInvoke("Win");
    if (tutorialObj) tutorialObj->SetActive(false);
    if (HuntMenu::Instance) HuntMenu::Instance->OnLost();
    if (HuntResultScreen::Instance) HuntResultScreen::Instance->LossEnabled();
    PlaySound("lose");
}
