#pragma once
// The zombie. So far only its class-level damage event, raised when a zombie's strike lands on the player.
#include "engine/core/component.h"
#include "game/core/events/channels.h"
#include "game/core/state/world_static.h"

class ZombieControl : public pe::Component {
  public:
    // Damage dealt to the player; lives for the process, listeners remove themselves.
    static inline WorldStatic<DamageEvent> damageEvent;

    std::string TypeName() const override { return "ZombieControl"; }
};
