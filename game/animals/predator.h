#pragma once
// The hunters (Concavenator, Giganotosaurus): they wander from point to point at walking speed, and once
// they notice the player (in sight, a shot alarm, the end of a wound stun) they chase at running speed and
// kill with a bite inside attackDistance. The danger indicator breaks a chase off after its countdown.
// They stand still while the in-game menu is not playing.
#include "game/animals/dinosaur.h"

class VnPredator : public VnDinosaur {
  public:
    // A wandering predator has reached its point inside this squared distance.
    static constexpr float kArrivalSqr = 100;

    float attackDistance = 16;  // bite range, compared directly with the squared distance

    VnPredator();

    void OnStart() override;
    void OnUpdate() override;

    void Master() override;
    void Flair() override;
    // Normal, Escape or Damage turn into a chase; the agent walks again.
    void Danger() override;
    // A carcass stays dead whatever calls these (the danger indicator's countdown, animation events).
    void OnEscape() override { SetLiveState(State::Escape); }
    void OnAttack() { SetLiveState(State::Attack); }
    void OnAttackAnimals() { SetLiveState(State::AttackAnimals); }

  protected:
    // Wandering to a random point.
    void Escape();
    // The chase and the bite.
    void Attack();
    // A predator never rests: Normal goes straight back to wandering.
    void Extraction();
};
