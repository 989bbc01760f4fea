/*
 * Turns the door triggers' text operations into class-level door events and answers those events
 * with scene animations and markers. The component is both sender and listener: EventBackDoor
 * raises BackDoorEvent, which comes back through BackDoor. Listeners are added in OnCreate and
 * removed in OnDestroy.
 */
#include "game/core/events/pick_up_events.h"

#include "engine/core/object.h"

namespace {
// An operation bound without an argument counts as true; the match is exact, so "True" gives
// false.
bool ParseFlag(std::string_view a) { return a.empty() || a == "true" || a == "1"; }
}  // namespace

PickUpEvents::PickUpEvents() {
    ExposeOperation("EventLeftDoor", [this](std::string_view a) { EventLeftDoor(ParseFlag(a)); });
    ExposeOperation("EventBackDoor", [this](std::string_view a) { EventBackDoor(ParseFlag(a)); });
}

void PickUpEvents::OnCreate() {
    leftDoorEvent.Add(this, &PickUpEvents::LeftDoor);
    BackDoorEvent.Add(this, &PickUpEvents::BackDoor);
    ShowLeftDoorHUD.Add(this, &PickUpEvents::ShowLeftHUD);
    ShowBackDoorHUD.Add(this, &PickUpEvents::ShowBackHUD);
}

// The events outlive the scene.
void PickUpEvents::OnDestroy() {
    // Has to mirror OnCreate pair for pair, since each listener is matched by object and member.
    leftDoorEvent.Remove(this, &PickUpEvents::LeftDoor);
    BackDoorEvent.Remove(this, &PickUpEvents::BackDoor);
    ShowLeftDoorHUD.Remove(this, &PickUpEvents::ShowLeftHUD);
    ShowBackDoorHUD.Remove(this, &PickUpEvents::ShowBackHUD);
}

void PickUpEvents::EventBackDoor(bool value) {
    // Door listeners run before FreeBackpack is raised.
    BackDoorEvent.Raise(value);
    FreeBackpack.Raise();
}

void PickUpEvents::EventLeftDoor(bool value) { leftDoorEvent.Raise(value); }

void PickUpEvents::LeftDoor(bool) { events.openLeftDoor.Invoke(); }

void PickUpEvents::BackDoor(bool value) {
    if (value)
        events.openBackDoor.Invoke();
    else
        events.closeBackDoor.Invoke();
}

void PickUpEvents::ShowLeftHUD(bool value) {
    if (hud.leftDoorHUD) hud.leftDoorHUD->SetActive(value);
}

void PickUpEvents::ShowBackHUD(bool value) {
    if (hud.backDorHUD) hud.backDorHUD->SetActive(value);
}
