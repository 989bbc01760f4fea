#pragma once
// A door's trigger volume: the object carrying collisionTagObj (the player) stepping in invokes openDoor,
// stepping out invokes closeDoor. The scene binds the two to what the door does. "Enter" and "Leave"
// do the same from a script.
#include <string>

#include "engine/core/component.h"
#include "engine/core/signal.h"

namespace pe {
class Collider;
}

class VnDoorTrigger : public pe::Component {
  public:
    std::string collisionTagObj = "Player";
    pe::SceneEvent<> openDoor;
    pe::SceneEvent<> closeDoor;

    VnDoorTrigger();
    void OnTriggerEnter(pe::Collider& other) override;
    void OnTriggerExit(pe::Collider& other) override;
    std::string TypeName() const override { return "VnDoorTrigger"; }

  private:
    // The collider's object or one it hangs under carries the tag (the player's body parts count).
    bool Operates(const pe::Collider& other) const;
};
