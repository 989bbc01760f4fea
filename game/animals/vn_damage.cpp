#include "game/animals/vn_damage.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/canvas.h"
#include "game/core/events/vn_weapon_event_aggregator.h"

VnDamage::VnDamage() {
    ExposeOperation("OnDeath", [this](std::string_view) { OnDeath(); });
}

void VnDamage::OnDeath() {
    if (death) return;
    if (blood) blood->alpha = 1;
    if (source) source->Play();
    death = true;
    // Only the event: the hub's own state stays as it was.
    VnWeaponEventAggregator::stateEvent.Raise(VnWeaponEventAggregator::State::death);
}
