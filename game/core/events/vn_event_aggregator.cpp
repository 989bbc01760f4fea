#include "game/core/events/vn_event_aggregator.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/level/vn_rifle_level_logic.h"
#include "game/weapons/vn_scope.h"
#include "game/weapons/weapon.h"

namespace {
int32_t ParseInt(std::string_view text) {
    try {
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
    ExposeOperation("Death", [this](std::string_view) { Death(&object()); });
}

void VnEventAggregator::OnCreate() {
    instance = this;
    if (!vnScope) vnScope = scene().FindObjectOfType<VnScope>(true);
    for (Weapon* w : scene().FindObjectsOfType<Weapon>(true)) weaponControllers.emplace_back(w);
}

void VnEventAggregator::Death(pe::Object* target) {
    death.Raise(target);
    if (auto* rifle = VnRifleLevelLogic::instance.Get()) {
        rifle->SetState(VnRifleLevelLogic::GameState::loss);
        rifle->Blood();
    }
}

void VnEventAggregator::Zoom(bool zoom) {
    if (vnScope) vnScope->PlayOscuramento(zoom);
}
