/*
 * Passes hub events on as direct calls, skipping a display whose reference is unset.
 */
#include "game/hud/vn_hud_bindings.h"

#include "game/core/events/vn_weapon_event_aggregator.h"
#include "game/hud/shoot_button.h"
#include "game/hud/vn_aim_controll.h"

void VnHudBindings::OnEnable() {
    VnWeaponEventAggregator::weaponShotEvent.Add(this, &VnHudBindings::OnShot);
    VnWeaponEventAggregator::chooseWeaponEvent.Add(this, &VnHudBindings::OnWeapon);
}

void VnHudBindings::OnDisable() {
    VnWeaponEventAggregator::weaponShotEvent.Remove(this, &VnHudBindings::OnShot);
    VnWeaponEventAggregator::chooseWeaponEvent.Remove(this, &VnHudBindings::OnWeapon);
}

void VnHudBindings::OnShot(bool hit) {
    if (auto* a = aim.Get()) a->SetAim(hit);
    // False selects the shot pacing rather than the reload one.
    if (auto* b = shotButton.Get()) b->Reload(false);
}

// The shot button is not told here because it listens for the weapon choice itself.
void VnHudBindings::OnWeapon(int32_t index) {
    if (auto* a = aim.Get()) a->SetWeaponIndex(index);
}
