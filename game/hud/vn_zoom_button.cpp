#include "game/hud/vn_zoom_button.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "game/core/events/vn_weapon_event_aggregator.h"
#include "game/core/hud_steps.h"

namespace {
// The hub's event carries a bool; the overload set needs the one-argument member named.
constexpr void (VnZoomButton::*kSwichLook)(bool) = &VnZoomButton::SwichButton;
}  // namespace

void VnZoomButton::OnEnable() {
    VnWeaponEventAggregator::weaponZoomEvent.Add(this, kSwichLook);
    VnWeaponEventAggregator::chooseWeaponEvent.Add(this, &VnZoomButton::SetWeaponIndex);
    // A weapon taken while the button was switched off decides whether it shows.
    SetWeaponIndex(VnWeaponEventAggregator::weaponInHand);
}

void VnZoomButton::OnDisable() {
    VnWeaponEventAggregator::weaponZoomEvent.Remove(this, kSwichLook);
    VnWeaponEventAggregator::chooseWeaponEvent.Remove(this, &VnZoomButton::SetWeaponIndex);
}

void VnZoomButton::SwichButton(bool value) {
    // True means the zoom was on before this event, so it picks the sprite for not zoomed.
    if (auto* image = zoomButton.Get()) image->sprite = value ? inActive : active;
}

void VnZoomButton::SwichButton() {
    if (auto* image = zoomButton.Get())
        image->object().SetActive(hud::EnabledFor(enable.enableScope, weaponIndex));
}

void VnZoomButton::SetWeaponIndex(int32_t index) {
    weaponIndex = index;
    // The number has to be stored first, because SwichButton() reads it to find the weapon's
    // entry.
    SwichButton();
}
