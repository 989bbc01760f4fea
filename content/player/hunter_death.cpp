#include "content/player/hunter_death.h"

#include "engine/core/object.h"
#include "game/animals/death_controll.h"
#include "game/core/events/vn_event_aggregator.h"
#include "game/core/events/vn_weapon_event_aggregator.h"
#include "game/level/vn_game_logics.h"

namespace content {

void HunterDeath::OnEnable() { VnWeaponEventAggregator::stateEvent.Add(this, &HunterDeath::OnHubState); }

void HunterDeath::OnDisable() { VnWeaponEventAggregator::stateEvent.Remove(this, &HunterDeath::OnHubState); }

void HunterDeath::OnHubState(WeaponHubState state) {
    if (state != WeaponHubState::death || handled_) return;
    handled_ = true;
    if (auto* controls = object().GetComponent<VnDeathControll>()) controls->OnDeath();
    if (auto* fall = object().GetComponent<DeathControll>()) fall->death = true;
    // The mission's end guard and the rifle hunt's keep a death after a win from turning it round.
    if (VnGameLogics::instance)
        VnGameLogics::instance->OnLost();
    else if (VnEventAggregator::instance)
        VnEventAggregator::instance->Death(&object());
}

}  // namespace content
