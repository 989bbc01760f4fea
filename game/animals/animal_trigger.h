#pragma once
// A collider around the animal that turns a shot passing near it into an alarm one second later, and
// relays the carcass's pick-up to the backpack.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/core/shot_targets.h"

class VnAnimalsLogic;

class VnAnimalTrigger : public ShotAlarm {
  public:
    // Seconds from a shot to the alarm it raises.
    static constexpr double kAlarmDelaySeconds = 1;

    // The nearest animal on this object or its parents, found on the first frame.
    pe::Ref<VnAnimalsLogic> animalsLogic;

    VnAnimalTrigger();
    void OnStart() override;

    // A shot line crossed the trigger: each shot raises its own alarm.
    void OnShot() override;
    // The alarm reaches the animal only while it is alive.
    void OnDanger();
    // The carcass goes into the backpack.
    void PickUp();

  private:
    void FindAnimal();
};
