/*
 * Runs the sweep as a routine that Reload starts, after storing in isReload which pacing table
 * applies. The weapon number comes from the hub while enabled and is read again at each step.
 */
#include "game/hud/shoot_button.h"

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "game/core/events/vn_weapon_event_aggregator.h"

ShootButton::ShootButton() {
    ExposeOperation("Reload",
                    [this](std::string_view argument) { Reload(argument == "true" || argument == "1"); });
}

void ShootButton::OnCreate() {
    if (!Instance) Instance = this;
}

void ShootButton::OnEnable() {
    VnWeaponEventAggregator::chooseWeaponEvent.Add(this, &ShootButton::SetWeaponIndex);
}

void ShootButton::OnDisable() {
    VnWeaponEventAggregator::chooseWeaponEvent.Remove(this, &ShootButton::SetWeaponIndex);
}

void ShootButton::Reload(bool rel) {
    isReload = rel;
    StartRoutine(Sweep());
}

double ShootButton::StepWaitSeconds() const {
    const std::vector<float>& pacing = isReload ? reloadSpeed : shotSpeed;
    if (weaponIndex < 0 || weaponIndex >= static_cast<int32_t>(pacing.size())) return 0;
    // Table values are hundredths of a second: 5 waits 0.05 s. A weapon outside the table waits 0.
    return static_cast<double>(pacing[static_cast<std::size_t>(weaponIndex)]) / 100.0;
}

pe::Routine ShootButton::Sweep() {
    // The image is fetched anew after each wait, since it may be gone by then.
    while (pe::Image* image = reloadImage.Get()) {
        if (image->fillAmount() >= 1) break;
        image->SetFillAmount(image->fillAmount() + world().time().deltaTime);
        co_await pe::Wait(StepWaitSeconds());
    }
    if (pe::Image* image = reloadImage.Get()) image->SetFillAmount(0);
    // Also ends a sweep started by a second shot, which would otherwise begin filling again.
    StopAllRoutines();
}
