#include "game/animals/animal_trigger.h"

#include "engine/core/object.h"
#include "game/animals/animals_logic.h"
#include "game/core/carcass_bag.h"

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
    if (animalsLogic && animalsLogic->enabled()) animalsLogic->Danger();
}

void VnAnimalTrigger::PickUp() {
    // The marker may fire before this trigger's first frame (a carcass placed dead).
    FindAnimal();
    if (CarcassBag::instance && animalsLogic) CarcassBag::instance->AddToBackpack(*animalsLogic);
}
