#pragma once
// A rigid body: makes its object (and the colliders on it and its children) move under physics.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/math.h"

namespace pe {

class PhysicsWorld;
namespace physics_detail {
struct Access;
}

enum class ForceMode {
    Force,           // newtons, spread over the next step
    Acceleration,    // metres per second squared, over the next step, whatever the mass
    Impulse,         // newton-seconds, at once
    VelocityChange,  // metres per second, at once, whatever the mass
};

class Rigidbody final : public Component {
  public:
    ~Rigidbody() override;

    // Kilograms; at least 0.001.
    float mass() const { return mass_; }
    void SetMass(float kilograms);
    // A kinematic body follows its object's transform and pushes dynamic bodies; physics does not move it.
    bool isKinematic() const { return kinematic_; }
    void SetKinematic(bool kinematic);
    // A query-only body is found by rays, sweeps and overlap tests but takes no part in the step: it
    // follows its object as a kinematic body does, pushes nothing and reports no contact, and reads as
    // still. A crowd's body-part shapes can ride such bodies, so a step with hundreds of characters has
    // none of them to move, bound and pair.
    bool isQueryOnly() const { return queryOnly_; }
    void SetQueryOnly(bool queryOnly);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    // Damping of linear and angular velocity, 0..1 of the velocity lost per second.
    float drag() const { return drag_; }
    float angularDrag() const { return angularDrag_; }
    void SetDrag(float drag);
    void SetAngularDrag(float drag);

    // World-space velocity in metres per second (kinematic: the speed its transform moved at).
    Vec3 velocity() const;
    void SetVelocity(const Vec3& metresPerSecond);
    // World-space angular velocity in radians per second.
    Vec3 angularVelocity() const;
    void SetAngularVelocity(const Vec3& radiansPerSecond);

    // A world-space push through the centre of mass; ignored by kinematic bodies. Wakes the body.
    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);

    // A sleeping body costs nothing until something touches or pushes it.
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;
    // True while the body is simulated by a physics world.
    bool inPhysicsWorld() const { return physics_ != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend struct physics_detail::Access;
    void SettingsChanged();

    float mass_ = 1;
    bool kinematic_ = false;
    bool queryOnly_ = false;
    bool useGravity_ = true;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    // Velocities set before the body joined a physics world, applied when it does.
    Vec3 velocity_{0};
    Vec3 angularVelocity_{0};
    bool sleepRequested_ = false;

    PhysicsWorld* physics_ = nullptr;
    int actor_ = -1;
    bool pending_ = false;
};

}  // namespace pe
