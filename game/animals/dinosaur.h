#pragma once
// What the five dinosaur species share: finding the player, the see range, moving the agent's speed
// towards a wanted speed, random points of the level, the wound stun and the death that swaps the
// animated body for a ragdoll holding the same pose.
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "game/animals/animals_logic.h"

namespace pe {
class Object;
class Rigidbody;
}  // namespace pe

class VnDinosaur : public VnAnimalsLogic {
  public:
    // The agent's speed moves towards the wanted speed by at most this much a frame.
    static constexpr float kSpeedStep = 0.1f;
    // See range (squared) = seeDistance × this.
    static constexpr float kSeeRangeFactor = 100;
    // Seconds from a wound to the alarm that ends the stun.
    static constexpr double kWoundStunSeconds = 2;

    pe::Ref<pe::Object> player;    // found by the tag "Player" on the first frame when not configured
    float seeDistance = 4;         // the player is noticed inside seeDistance × 100 (squared)
    pe::Ref<pe::Object> body;      // the animated body shown while alive
    pe::Ref<pe::Object> deadbody;  // the ragdoll shown after death, inactive while alive; same nodes as body
    // Filled at death: the nodes of both bodies in hierarchy order, and the ragdoll's rigid bodies.
    std::vector<pe::Ref<pe::Object>> hips;
    std::vector<pe::Ref<pe::Object>> deadHips;
    std::vector<pe::Ref<pe::Rigidbody>> deadRigs;
    pe::Vec3 offset{0};       // carries no behaviour
    pe::Vec3 vect{0};         // carries no behaviour
    float timeOfStation = 0;  // carries no behaviour
    float timer = 0;          // carries no behaviour

    VnDinosaur();

    // The species' state dispatch, once a frame.
    virtual void Master() = 0;
    // The wound: the animal stands stunned until the alarm two seconds later (or the player comes into
    // sight).
    void OnDamage() override;
    // Removes the impact-sound zones, then Death().
    void OnDeath() override;
    // The species death: state, reports, and the body swap.
    void Death();
    void OnNormal() { SetLiveState(State::Normal); }

    // Squared distance from the agent to the player; infinite without a player.
    float PlayerSqrDistance() const;
    bool PlayerInSight(float sqrDistance) const { return sqrDistance < seeDistance * kSeeRangeFactor; }

  protected:
    void FindPlayer();
    void MoveSpeedTowards(float wanted);
    // A random point of the level as the new goal; the goal stays empty when the level has none.
    void ChooseRandomPoint();
    // Moves towards the goal at `wanted` speed; reaching it (squared distance below `arrival`) empties the
    // goal and calms the animal to Normal.
    void GoToTarget(float wanted, float arrival);
    // Every node of the dead body takes the world pose its twin has in the live body; the ragdoll starts at
    // rest and replaces the live body.
    void SwapBodies();
};
