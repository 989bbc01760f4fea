/*
 * Exposes the hub's channels as text operations for the scene and collects the scene's weapons and
 * scope when created.
 */
#include "game/core/events/vn_event_aggregator.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/core/held_weapon.h"
#include "game/core/rifle_hunt.h"
#include "game/core/scope_blackout.h"

namespace {
int32_t ParseInt(std::string_view text) {
    try {
        // Reads a leading number, so "12 gold" gives 12; text without one, or out of range, throws
        // and ends as 0.
        return static_cast<int32_t>(std::stol(std::string(text)));
    } catch (...) {
        return 0;
    }
}
}  // namespace

VnEventAggregator::VnEventAggregator() {
    ExposeOperation("Exp", [this](std::string_view a) { Exp(ParseInt(a)); });
    ExposeOperation("Coin", [this](std::string_view a) { Coin(ParseInt(a)); });
    ExposeOperation("GameState", [this](std::string_view a) { GameState(std::string(a)); });
    // The operation carries no killer, so the hub's own object is the payload.
    ExposeOperation("Death", [this](std::string_view) { Death(&object()); });
}

void VnEventAggregator::OnCreate() {
    instance = this;
    // A scope assigned by the scene takes precedence over the search.
    if (!vnScope) vnScope = scene().FindObjectOfType<ScopeBlackout>(true);
    for (HeldWeapon* w : scene().FindObjectsOfType<HeldWeapon>(true)) weaponControllers.emplace_back(w);
}

void VnEventAggregator::Death(pe::Object* target) {
    // Death listeners run before the rifle hunt is told.
    death.Raise(target);
    if (auto* rifle = RifleHunt::Instance.Get()) rifle->PlayerKilled();
}

void VnEventAggregator::Zoom(bool zoom) {
    if (vnScope) vnScope->PlayOscuramento(zoom);
}
