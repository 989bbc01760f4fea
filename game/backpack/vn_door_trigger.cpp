/*
 * Translates physics trigger callbacks into door signals, letting through only a collider whose
 * object or one of its ancestors carries the tag.
 */
#include "game/backpack/vn_door_trigger.h"

#include "engine/core/object.h"
#include "engine/physics/collider.h"

VnDoorTrigger::VnDoorTrigger() {
    // The scripted operations ignore their argument and skip the tag test.
    ExposeOperation("Enter", [this](std::string_view) { openDoor.Invoke(); });
    ExposeOperation("Leave", [this](std::string_view) { closeDoor.Invoke(); });
}

bool VnDoorTrigger::Operates(const pe::Collider& other) const {
    for (const pe::Object* o = &other.object(); o; o = o->parent())
        if (o->tag == collisionTagObj) return true;
    return false;
}

void VnDoorTrigger::OnTriggerEnter(pe::Collider& other) {
    if (Operates(other)) openDoor.Invoke();
}

void VnDoorTrigger::OnTriggerExit(pe::Collider& other) {
    if (Operates(other)) closeDoor.Invoke();
}
