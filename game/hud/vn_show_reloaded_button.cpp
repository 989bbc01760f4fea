/*
 * Switches the reload button's object from two hub events: the reload event asks for it to be
 * shown or hidden, and a weapon choice hides it and changes which enableScope entry counts.
 */
#include "game/hud/vn_show_reloaded_button.h"

#include "engine/core/check.h"
#include "engine/core/object.h"
#include "game/core/events/vn_weapon_event_aggregator.h"
#include "game/core/hud_steps.h"

void VnShowReloadedButton::OnEnable() {
    VnWeaponEventAggregator::weaponReloadEvent.Add(this, &VnShowReloadedButton::ShowReloadButton);
    VnWeaponEventAggregator::chooseWeaponEvent.Add(this, &VnShowReloadedButton::SetWeaponIndex);
}

void VnShowReloadedButton::OnDisable() {
    VnWeaponEventAggregator::weaponReloadEvent.Remove(this, &VnShowReloadedButton::ShowReloadButton);
    VnWeaponEventAggregator::chooseWeaponEvent.Remove(this, &VnShowReloadedButton::SetWeaponIndex);
}

void VnShowReloadedButton::ShowReloadButton(bool value) {
    pe::Object* button = reloadedButton.Get();
    if (!PE_REQUIRE(button, "VnShowReloadedButton: no reload button")) return;
    // Both must hold: a request to show is ignored for a weapon whose entry is false.
    const bool shown = value && hud::EnabledFor(enable.enableScope, weaponIndex);
    // Repeated events with the same outcome leave the object untouched.
    if (button->activeSelf() != shown) button->SetActive(shown);
}

void VnShowReloadedButton::SetWeaponIndex(int32_t index) {
    weaponIndex = index;
    ShowReloadButton(false);
}
