#include "game/weapons/vn_scope.h"

#include "engine/camera/camera.h"
#include "game/core/events/vn_weapon_event_aggregator.h"
#include "game/core/hud_steps.h"
#include "game/weapons/gun_handdle.h"
#include "game/weapons/weapon_controller.h"

void VnScope::OnEnable() {
    VnWeaponEventAggregator::weaponZoomEvent.Add(this, &VnScope::PlayOscuramento);
    VnWeaponEventAggregator::chooseWeaponEvent.Add(this, &VnScope::SetWeaponIndex);
}

void VnScope::OnDisable() {
    VnWeaponEventAggregator::weaponZoomEvent.Remove(this, &VnScope::PlayOscuramento);
    VnWeaponEventAggregator::chooseWeaponEvent.Remove(this, &VnScope::SetWeaponIndex);
}

bool VnScope::HasScope() const { return hud::EnabledFor(enable.enableScope, weaponIndex); }

void VnScope::PlayOscuramento(bool zoom) {
    // The zoom flag is kept for every weapon, so the crosshair fades for open sights too.
    zooming = !zoom;
    if (HasScope()) oscuramento = true;
    ShowOpenSightModel();
}

void VnScope::ShowOpenSightModel() {
    // A scoped firearm hides its own model behind the lens; one aimed over open sights would put its
    // receiver in the middle of the zoomed view, so it is hidden here while the crosshair aims instead.
    GunHanddle* holder = GunHanddle::instance.Get();
    auto* gun = holder ? dynamic_cast<WeaponController*>(holder->CurrentGun.Get()) : nullptr;
    if (!gun || gun->scope) return;
    if (pe::Camera* camera = gun->WeaponViewCamera()) camera->SetEnabled(!zooming);
}

void VnScope::SetWeaponIndex(int32_t index) {
    weaponIndex = index;
    PlayOscuramento(true);
}

void VnScope::OnUpdate() {
    if (HasScope()) {
        ScopeStep();
    } else {
        // A weapon without a scope never shows the overlays, even one taken up while the scope was shown.
        hud::SetAlpha(cieco.Get(), 0);
        hud::SetAlpha(scope.Get(), 0);
    }
    // The lens carries its own reticle; over open sights the crosshair stays to aim with.
    hud::FadeTowards(aim.Get(), zooming && HasScope() ? 0.0f : 1.0f, hud::kFadePerFrame);
}

void VnScope::ScopeStep() {
    pe::CanvasGroup* black = cieco.Get();
    if (!zooming) {
        hud::SetAlpha(black, 0);
        hud::SetAlpha(scope.Get(), 0);
        clearNextFrame_ = false;
        return;
    }
    if (!oscuramento) {
        // The view opens up behind the overlay.
        hud::FadeTowards(black, 0, hud::kFadePerFrame);
        return;
    }
    if (clearNextFrame_) {
        oscuramento = false;
        clearNextFrame_ = false;
    } else if (black && black->alpha < 1) {
        hud::FadeTowards(black, 1, hud::kFadePerFrame);
    } else {
        hud::SetAlpha(scope.Get(), 1);
        clearNextFrame_ = true;
    }
}
