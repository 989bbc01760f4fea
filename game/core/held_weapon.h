#pragma once
// Anything the player can hold, as the hubs in game/core list it: every Weapon is one. The weapons folder
// owns the behaviour; the hubs only keep references.
#include "engine/core/component.h"

class HeldWeapon : public pe::Component {};
