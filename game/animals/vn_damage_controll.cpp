/*
 * Keeps the player's health and shows it. Strikes arrive through the zombies' static damage event,
 * to which the component subscribes in OnStart, and bonuses through SetHealth. Both end in
 * HealthBar, which refreshes the display and reports the loss once health is 0 or less.
 */
#include "game/animals/vn_damage_controll.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/math/math.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/animals/zombie_control.h"
#include "game/core/survival_play.h"

namespace {
// Without a SurvivalPlay in the scene the mode never counts as ended.
bool ModeEnded() { return SurvivalPlay::Instance && SurvivalPlay::Instance->Ended(); }
}  // namespace

VnDamageControll::VnDamageControll() {
    ExposeOperation("SetHealth", [this](std::string_view a) {
        // No argument means full health; text that is not a number throws in stof and leaves
        // health as it was.
        try {
            SetHealth(a.empty() ? 100.0f : std::stof(std::string(a)));
        } catch (...) {
        }
    });
}

void VnDamageControll::OnStart() {
    HealthBar();
    ZombieControl::damageEvent.Add(this, &VnDamageControll::Damege);
    subscribed_ = true;
}

// The zombies' event outlives the scene.
void VnDamageControll::OnDestroy() {
    if (subscribed_) ZombieControl::damageEvent.Remove(this, &VnDamageControll::Damege);
}

void VnDamageControll::OnUpdate() {
    // The fade step is per update and shrinks with health: 0.1 at 100 health, 0.05 at 50, and at 0
    // the flash stays.
    if (damage && damage->alpha > 0) damage->alpha = pe::MoveTowards(damage->alpha, 0, BarValue() / 10);
    timeDamare += time().deltaTime;
}

void VnDamageControll::Damege(int32_t value) {
    if (ModeEnded()) return;
    health -= static_cast<float>(value);
    if (damage) damage->alpha = 1;
    HealthBar();
    if (timeDamare >= 1) {
        if (audio.source && audio.damage) audio.source->PlayOneShot(audio.damage);
        timeDamare = 0;
    }
}

void VnDamageControll::SetHealth(float value) {
    health = value;
    HealthBar();
}

void VnDamageControll::HealthBar() {
    const float value = BarValue();
    if (healthBar) healthBar->SetValue(value);
    if (healthBarForeground) healthBarForeground->color = healthBarGradient.Evaluate(value);
    // The icon runs at 0.5 speed with 100 health, 1 with 50 and 1.5 with 0.
    if (healthAnimator) healthAnimator->speed = 1.5f - health / 100.0f;
    if (health <= 0) OnLoss();
}

void VnDamageControll::OnLoss() {
    if (ModeEnded()) return;
    if (SurvivalPlay::Instance) SurvivalPlay::Instance->GameLoss();
    if (audio.source && audio.death) audio.source->PlayOneShot(audio.death);
}
