/*
 * Takes a survival pick-up and brings it back later. BonusSelection matches a touched object's
 * tag, and HBBonus::DisableBonus then decides through taken_ whether it can be had, so the effect
 * fires once per taking.
 */
#include "game/level/hb_bonus.h"

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "game/core/sounds.h"
#include "game/core/survival_play.h"

HBBonus::HBBonus() {
    ExposeOperation("DisableBonus", [this](std::string_view) { DisableBonus(); });
    ExposeOperation("EnabledBonus", [this](std::string_view) { EnabledBonus(); });
}

bool HBBonus::DisableBonus() {
    if (taken_) return false;
    taken_ = true;
    // Delayed calls go on while the object is hidden.
    Invoke("EnabledBonus", ActiveTime, [this] { EnabledBonus(); });
    if (Sounds::Current) Sounds::Current->Play("bonus", 1);
    // Runs before the object is hidden, so listeners still find it active.
    onTaken.Invoke();
    object().SetActive(false);
    return true;
}

void HBBonus::EnabledBonus() {
    // Drops the pending return when the bonus comes back early. Taken at 0 s, restored at 5 s and
    // taken again at 10 s, it would otherwise reappear at 20 s instead of 30 s.
    CancelInvoke("EnabledBonus");
    taken_ = false;
    object().SetActive(true);
}

void BonusSelection::OnTriggerEnter(pe::Collider& other) { Take(other.object()); }

bool BonusSelection::Take(pe::Object& bonus) {
    if (SurvivalPlay::Instance && SurvivalPlay::Instance->Ended()) return false;
    const bool ammo = bonus.tag == kAmmoTag;
    const bool med = bonus.tag == kMedTag;
    if (!ammo && !med) return false;
    auto* pickUp = bonus.GetComponentInParent<HBBonus>();
    // DisableBonus does the taking inside this test; a refusal leaves health and ammunition alone.
    if (!pickUp || !pickUp->DisableBonus()) return false;
    if (ammo)
        takeAmmo.Invoke();
    else
        setHealth.Invoke(kFullHealth);
    return true;
}
