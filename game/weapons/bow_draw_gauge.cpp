/*
 * Each frame looks up the weapon in the current holder's hands and, when it is a bow, mirrors its
 * draw and ammunition on the ring and the ready label.
 */
#include "game/weapons/bow_draw_gauge.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "game/weapons/bow_controller.h"
#include "game/weapons/gun_handdle.h"

void BowDrawGauge::OnUpdate() {
    GunHanddle* holder = GunHanddle::instance.Get();
    auto* bow = holder ? dynamic_cast<BowController*>(holder->CurrentGun.Get()) : nullptr;
    const bool shown = bow != nullptr;
    if (ring && ring->object().activeSelf() != shown) ring->object().SetActive(shown);
    const bool canShoot = bow && bow->ReadyToShoot();
    if (ready && ready->object().activeSelf() != canShoot) ready->object().SetActive(canShoot);
    if (!bow || !ring) return;
    const bool quiverEmpty = bow->ammo.ammo <= 0;
    // With no arrows the ring is drawn full in the `empty` colour, whatever the draw progress.
    ring->SetFillAmount(quiverEmpty ? 1.0f : bow->DrawProgress());
    ring->color = quiverEmpty ? empty : (canShoot ? drawn : drawing);
}
