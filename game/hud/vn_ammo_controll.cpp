/*
 * Copies each ammunition text from the hub into the label unchanged; between disable and enable
 * the label keeps its last text.
 */
#include "game/hud/vn_ammo_controll.h"

#include "engine/ui/widget.h"
#include "game/core/events/vn_weapon_event_aggregator.h"

void VnAmmoControll::OnEnable() {
    VnWeaponEventAggregator::ammoWeaponEvent.Add(this, &VnAmmoControll::SetGunAmmo);
}

void VnAmmoControll::OnDisable() {
    VnWeaponEventAggregator::ammoWeaponEvent.Remove(this, &VnAmmoControll::SetGunAmmo);
}

void VnAmmoControll::SetGunAmmo(const std::string& value) {
    if (auto* label = AmmoLabel.Get()) label->text = value;
}
