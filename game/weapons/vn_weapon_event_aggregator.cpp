/*
 * Keeps the weapon state and its events: a new state is stored before it is raised, so listeners
 * reading it see the new value, not the old.
 */
#include "game/weapons/vn_weapon_event_aggregator.h"

void VnWeaponEventAggregator::SwichState(State s) {
    state = s;
    stateEvent.Raise(s);
}

void VnWeaponEventAggregator::ResetFields() {
    instance.Reset();
    state = State::normal;
    weaponInHand = 0;
    weaponShotEvent.Clear();
    weaponZoomEvent.Clear();
    weaponReloadEvent.Clear();
    chooseWeaponEvent.Clear();
    ammoWeaponEvent.Clear();
    stateEvent.Clear();
}

void VnWeaponEventAggregator::OnCreate() { instance = this; }

void VnWeaponEventAggregator::OnStart() { state = State::normal; }
