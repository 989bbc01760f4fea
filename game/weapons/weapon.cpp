/*
 * Stores the new state before running its virtual entry operation, so an override already reads
 * the new value.
 */
#include "game/weapons/weapon.h"

void Weapon::SetState(GunState value) {
    st = value;
    switch (value) {
        case GunState::shot:
            Shot();
            break;
        case GunState::bolt:
            Bolt();
            break;
        case GunState::reload:
            Reload();
            break;
        case GunState::idle:
            Idle();
            break;
    }
}
