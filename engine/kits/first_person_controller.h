#pragma once
// The first-person movement kit: turns walking and look input into the player's motion. The body is a
// CharacterMotor on the same object and walks the way the object faces; the look turns the object about
// the vertical (yaw) and the view node, a child holding the camera, up and down (pitch). Over the look it
// lays the aim's sway noise and the recoil kick: they move the view, not the walking direction, and the
// look settles back when they fade.
//
// Input controllers write `mouseDirection` and call Move every frame; the look is applied in the late
// update of the same frame and then used up, so a controller that stops writing stops the turn.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"

namespace pe {

class CharacterMotor;
class Object;

class FirstPersonController : public Component {
  public:
    // The node pitched by the look; its local rotation belongs to this controller while it is enabled.
    // Empty: the first child (depth first) that carries a camera, found when created.
    Ref<Object> view;
    // The body; empty: the CharacterMotor on this object, found when created.
    Ref<CharacterMotor> motor;

    // --- look
    // This frame's look input: x turns right, y looks up. Used up by the late update.
    Vec2 mouseDirection{0, 0};
    // Base sensitivities (the player's setting) and the multipliers a zoomed view sets.
    float sensitivityX = 1;
    float sensitivityY = 1;
    float sensitivityMultiplierX = 1;
    float sensitivityMultiplierY = 1;
    // Degrees turned per unit of look input at sensitivity 1.
    float degreesPerLookUnit = 10;
    float minimumPitchDegrees = -85;
    float maximumPitchDegrees = 85;

    // --- sway noise while aiming: a slow wander of the view, amplitudes in degrees
    bool noise = false;
    float noiseX = 0;  // yaw
    float noiseY = 0;  // pitch
    float noiseFrequencyHz = 0.35f;
    // How much more the aim wanders at an aim steadiness of 0 than at 1 (running, out of breath).
    float unsteadyNoiseFactor = 2;

    // --- aim steadiness: moves towards its target at this rate per second
    float breathHolderVal = 1;
    float breathHolderValtarget = 1;
    float breathRatePerSecond = 1;

    // --- recoil: a kick of strength s lifts the view by s degrees, recovering at this rate
    float kickRecoveryDegreesPerSecond = 10;
    float maximumKickDegrees = 15;

    // Walking input: x strafes right, z walks forward, each clamped to -1..1. Holds until the next call.
    void Move(const Vec3& direction);
    // The speed multiplier of the body: 1 walks, 1.6 runs.
    void Boost(float multiplier);
    // The target of the aim steadiness: 1 walking, 0 running.
    void Holdbreath(float value);
    // A recoil kick of strength `strength` (degrees of lift).
    void Stun(float strength);

    // The walking input last given to Move.
    const Vec3& direction() const { return direction_; }
    // The body's velocity (metres per second, world space); zero without a body.
    Vec3 velocity() const;
    // The change of the look during the last frame, Euler degrees (x: pitch, down positive; y: yaw).
    const Vec3& rotationDif() const { return rotationDif_; }
    // The look without noise and kick: yaw of the object and pitch of the view, degrees (up positive).
    float yawDegrees() const;
    float pitchDegrees() const { return pitch_; }
    void SetPitchDegrees(float pitch);
    // What the noise and the kick add to the view now, Euler degrees.
    Vec3 viewOffsetDegrees() const { return offset_; }

    void OnCreate() override;
    void OnDisable() override;
    void OnLateUpdate() override;

  private:
    void ApplyLook(float dt);
    void ApplyView(float dt);

    Vec3 direction_{0};
    Vec3 rotationDif_{0};
    Vec3 offset_{0};
    float pitch_ = 0;
    float kick_ = 0;
    float noiseEnvelope_ = 0;
    double noiseTime_ = 0;
};

}  // namespace pe
