#pragma once
// Joints between rigid bodies. A joint sits on an object with a Rigidbody and ties it to
// `connectedBody` (or to the world when that is empty) at `anchor`.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"

namespace pe {

class PhysicsWorld;
class Rigidbody;
namespace physics_detail {
struct Access;
}

struct JointDesc {
    enum class Kind { ConeTwist, Hinge } kind = Kind::ConeTwist;
    float swingLimitDegrees = 45;  // cone twist: the cone's half-angle
    float twistLimitDegrees = 20;  // cone twist: either way around the axis
    bool useLimits = false;        // hinge
    float minAngleDegrees = -90;   // hinge
    float maxAngleDegrees = 90;    // hinge
};

class Joint : public Component {
  public:
    ~Joint() override;

    // The body at the other end; empty ties this one to the world. Set before the joint wakes, or call
    // Rebuild after changing it (or any field below).
    Ref<Rigidbody> connectedBody;
    // Pivot in this object's local space.
    Vec3 anchor{0};
    // Twist axis (cone twist) or hinge axis, in this object's local space.
    Vec3 axis{1, 0, 0};

    // Re-creates the joint from the fields and the bodies' present poses.
    void Rebuild();
    // True while the joint holds its bodies in a physics world.
    bool IsConnected() const { return link_ >= 0; }

    void OnEnable() override;
    void OnDisable() override;

    virtual JointDesc Describe() const = 0;

  private:
    friend struct physics_detail::Access;
    PhysicsWorld* physics_ = nullptr;
    int link_ = -1;
    bool waiting_ = false;
};

// A ball joint with a swing cone and a twist limit: shoulders, hips, necks, tails.
class CharacterJoint final : public Joint {
  public:
    float swingLimitDegrees = 40;
    float twistLimitDegrees = 20;
    JointDesc Describe() const override;
};

// Turns about `axis` only: knees, elbows, jaws, doors.
class HingeJoint final : public Joint {
  public:
    bool useLimits = false;
    float minAngleDegrees = -90;
    float maxAngleDegrees = 90;
    JointDesc Describe() const override;
};

}  // namespace pe
