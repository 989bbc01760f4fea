#pragma once
// The vehicle's doors: the back door, where the backpack is emptied, and the left door, the exit that ends
// a successful mission. The door triggers raise the class-level events; this component plays the door
// animations and shows the doors' screen markers.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "game/core/events/channels.h"
#include "game/core/state/world_static.h"

namespace pe {
class Object;
}

class PickUpEvents : public pe::Component {
  public:
    // The player reached (true) or left (false) the left / back door.
    static inline WorldStatic<DoorEvents> leftDoorEvent;
    static inline WorldStatic<DoorEvents> BackDoorEvent;
    // Show or hide the door's screen marker.
    static inline WorldStatic<DoorEvents> ShowLeftDoorHUD;
    static inline WorldStatic<DoorEvents> ShowBackDoorHUD;
    // Empty the backpack.
    static inline WorldStatic<Backpack> FreeBackpack;

    struct HUD {
        pe::Ref<pe::Object> leftDoorHUD;
        pe::Ref<pe::Object> backDorHUD;
    };
    struct Events {
        pe::SceneEvent<> openLeftDoor, openBackDoor, closeLeftDoor, closeBackDoor;
    };

    HUD hud;
    Events events;

    PickUpEvents();
    void OnCreate() override;
    void OnDestroy() override;

    // Bound to the door triggers of the scene.
    void EventBackDoor(bool value);
    void EventLeftDoor(bool value);

    // Listeners of the class-level events.
    void LeftDoor(bool value);
    void BackDoor(bool value);
    void ShowLeftHUD(bool value);
    void ShowBackHUD(bool value);
};
