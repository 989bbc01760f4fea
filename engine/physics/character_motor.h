#pragma once
// The first-person player's body: an upright capsule that walks on terrain and slopes, steps over small
// ledges, is stopped by walls and falls under gravity. It moves its object; the object's origin is at
// the capsule's feet.
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"

namespace pe {

class CharacterMotor final : public Collider {
  public:
    CharacterMotor();

    // Metres per second at a speed multiplier of 1.
    float forwardSpeed = 3;
    float sidewaysSpeed = 3;
    float backwardSpeed = 3;
    // How quickly the walking speed follows the input, in metres per second squared.
    float groundAcceleration = 30;
    float airAcceleration = 5;
    // Scales every walking speed: 1 walks, 1.6 runs.
    float speedMultiplier = 1;
    // The steepest ground it stands and walks on.
    float slopeLimitDegrees = 45;
    // Ledges up to this height are stepped over.
    float stepOffset = 0.35f;
    float gravityScale = 1;
    float maxFallSpeed = 50;
    // What it collides with.
    uint32_t collisionMask = LayerMask::kEverything;

    float radius() const { return radius_; }
    float height() const { return height_; }
    // Capsule size; the capsule stands on the object's origin (its centre is half the height up).
    void SetSize(float radius, float height);

    // Walking input in the object's frame: x strafes right, z walks forward, each -1..1. It holds until
    // the next call.
    void Move(const Vec3& direction);
    const Vec3& input() const { return input_; }
    // Sets the forward, sideways and backward speeds and the ground acceleration to one value.
    void SetSpeed(float value);
    float speed() const { return forwardSpeed; }

    bool isGrounded() const { return grounded_; }
    // Velocity of the last move, metres per second (world space).
    const Vec3& velocity() const { return velocity_; }
    // Normal of the ground under it (up while airborne).
    const Vec3& groundNormal() const { return groundNormal_; }

    // Moves by a world-space displacement, sliding along what it meets; returns whether it ended on
    // ground. Walking and falling call this; scripts may too.
    bool MoveBy(const Vec3& displacement);
    // Runs one movement step of `dt` seconds (OnUpdate does, with the frame's delta).
    void Step(float dt);

    void OnUpdate() override;
    ShapeDesc Describe() const override;

  private:
    struct Hit;
    bool Sweep(const Vec3& feet, const Vec3& motion, Hit& hit) const;
    Vec3 Slide(Vec3 feet, Vec3 motion, bool horizontal, bool* blockedBySteep) const;
    Vec3 Depenetrate(Vec3 feet) const;
    bool Walkable(const Vec3& normal) const;
    bool OnLedge(const Hit& hit, const Vec3& feet) const;

    // A move's inputs and what it came to. A body standing where the last still move left it, among the
    // same fixed colliders, would probe its way to the same outcome: it is taken as it was.
    struct StillMove {
        bool known = false;
        Vec3 start{0};
        bool wasGrounded = false;
        float radius = 0, height = 0, stepOffset = 0, slopeLimitDegrees = 0;
        Vec3 center{0};
        uint32_t collisionMask = 0;
        FixedSolids around;
        Vec3 feet{0};
        bool grounded = false;
        Vec3 normal{0, 1, 0};
        bool Matches(const CharacterMotor& m, const Vec3& from) const;
    };
    // The box every probe of a move from `feet` without displacement stays inside.
    void StillBox(const Vec3& feet, Vec3& min, Vec3& max) const;
    StillMove still_;

    float radius_ = 0.4f;
    float height_ = 1.8f;
    float skinWidth_ = 0.02f;
    Vec3 input_{0};
    Vec3 velocity_{0};
    Vec3 walkVelocity_{0};  // the walk asked for; a wall stops the body, not the wish
    Vec3 groundNormal_{0, 1, 0};
    bool grounded_ = false;
};

}  // namespace pe
