#pragma once
// The plant-eaters (Diplodocus, Pachycephalosaurus, Triceratops): they walk from point to point, and once
// they notice the player (in sight, a shot alarm, the end of a wound stun) they run to one random point
// and calm down to walking there.
#include "game/animals/dinosaur.h"

class VnPeaceful : public VnDinosaur {
  public:
    // A walking or fleeing animal has reached its point inside this squared distance.
    static constexpr float kArrivalSqr = 200;

    VnPeaceful();

    void OnStart() override;
    void OnUpdate() override;

    void Master() override;
    void Flair() override;
    // Normal or Damage turn into flight (towards the goal it already has); the agent walks again.
    void Danger() override;
    // Starts the flight. The danger indicator's call to the virtual OnEscape reaches only predators, so
    // this stays a plain operation (exposed to scene bindings as "OnEscape").
    void Flee() { SetLiveState(State::Escape); }

  protected:
    // The state chosen on the first frame, before Init.
    virtual void FirstFrame() { SetLiveState(State::Escape); }
    // The grazing walk.
    void Walk() { GoToTarget(SpeedWalk, kArrivalSqr); }
    // The flight.
    void Escape() { GoToTarget(SpeedRun, kArrivalSqr); }
};
