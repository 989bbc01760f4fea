/*
 * Stores the shared state before raising stateEvent, so listeners already read the new value.
 */
#include "game/core/events/vn_weapon_event_aggregator.h"

void VnWeaponEventAggregator::SwichState(State s) {
    state = s;
    stateEvent.Raise(s);
}

void VnWeaponEventAggregator::OnCreate() { instance = this; }

void VnWeaponEventAggregator::OnStart() { state = State::normal; }
