#include "game/animals/animal_trigger.h"

#include "engine/core/object.h"
#include "game/animals/animals_logic.h"
#include "game/animals/useable.h"
#include "game/core/carcass_bag.h"
#include "game/core/events/vn_event_aggregator.h"

VnAnimalTrigger::VnAnimalTrigger() {
    ExposeOperation("OnShot", [this](std::string_view) { OnShot(); });
    ExposeOperation("PickUp", [this](std::string_view) { PickUp(); });
}

void VnAnimalTrigger::FindAnimal() {
    if (!animalsLogic) animalsLogic = object().GetComponentInParent<VnAnimalsLogic>(true);
}

void VnAnimalTrigger::OnStart() { FindAnimal(); }

void VnAnimalTrigger::OnShot() {
    Invoke("OnDanger", kAlarmDelaySeconds, [this] { OnDanger(); });
}

void VnAnimalTrigger::OnDanger() {
    // Tested when the delay ends, so an animal killed in between, whose death disabled its logic,
    // raises no alarm.
    if (animalsLogic && animalsLogic->enabled()) animalsLogic->Danger();
}

void VnAnimalTrigger::PickUp() {
    // The marker may fire before this trigger's first frame (a carcass placed dead).
    FindAnimal();
    if (!animalsLogic) return;
    if (CarcassBag::instance) {
        // A refused skin (a full backpack, say) leaves the marker up, to be used after the unloading.
        if (!CarcassBag::instance->AddToBackpack(*animalsLogic))
            if (auto* marker = animalsLogic->object().GetComponentInChildren<Useable>(true))
                marker->hidden = false;
        return;
    }
    // Hunts without a backpack (the rifle hunts, the tutorial) count the carcass as harvested.
    VnEventAggregator::resourceHarvested.Raise(&animalsLogic->object());
}
