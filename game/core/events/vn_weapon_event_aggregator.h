#pragma once
// The weapon event hub: what the weapon and the player are doing, told to the interface, the action
// camera, the backpack, the animals and the audio. Everything but `instance` is class-level and outlives
// scenes; player input is taken only while `state` is normal.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/core/events/channels.h"
#include "game/core/state/world_static.h"

class VnWeaponEventAggregator : public pe::Component {
  public:
    using State = WeaponHubState;

    // The hub of the current scene.
    static inline WorldStatic<pe::Ref<VnWeaponEventAggregator>> instance;

    // After each fired shot: true when the aim ray ended on a hit zone.
    static inline WorldStatic<WeaponEventBool> weaponShotEvent;
    // When the weapon's zoom flag changes, with the PREVIOUS flag (false: the view has just entered zoom).
    static inline WorldStatic<WeaponEventBool> weaponZoomEvent;
    // Every frame from the firearm: true while the magazine is not full.
    static inline WorldStatic<WeaponEventBool> weaponReloadEvent;
    // A weapon has been put in the player's hands, with its number.
    static inline WorldStatic<ChooseWeaponEvent> chooseWeaponEvent;
    // Every frame, with the ammunition text.
    static inline WorldStatic<AmmoWeaponEvent> ammoWeaponEvent;
    // Every state change through SwichState (and the player's death, raised by the damage component).
    static inline WorldStatic<StateEvents> stateEvent;

    static inline WorldStatic<State> state{State::normal};
    // The number of the weapon last put in the player's hands, for displays switched on after that.
    static inline WorldStatic<int32_t> weaponInHand{0};

    // Stores the state, then raises stateEvent with it.
    static void SwichState(State s);

    void OnCreate() override;
    // The first frame of a scene starts in normal, without an event.
    void OnStart() override;

    std::string TypeName() const override { return "VnWeaponEventAggregator"; }
};
