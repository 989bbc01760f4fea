/*
 * Ties a joint's life to the physics world: enabling looks up the PhysicsWorld service and
 * attaches, while disabling or destroying detaches. OnDisable clears physics_, so the destructor
 * does not detach a second time.
 */
#include "engine/physics/joints.h"

#include "engine/core/world.h"
#include "engine/physics/access.h"

namespace pe {

using physics_detail::Access;

Joint::~Joint() {
    if (physics_) Access::Detach(*physics_, *this);
}

void Joint::OnEnable() {
    physics_ = world().Service<PhysicsWorld>();
    if (physics_) Access::Attach(*physics_, *this);
}

void Joint::OnDisable() {
    if (!physics_) return;
    Access::Detach(*physics_, *this);
    physics_ = nullptr;
}

void Joint::Rebuild() {
    // A detached joint needs no work here, as OnEnable attaches it later.
    if (!physics_) return;
    Access::Detach(*physics_, *this);
    Access::Attach(*physics_, *this);
}

JointDesc CharacterJoint::Describe() const {
    JointDesc d;
    d.kind = JointDesc::Kind::ConeTwist;
    d.swingLimitDegrees = swingLimitDegrees;
    d.twistLimitDegrees = twistLimitDegrees;
    return d;
}

JointDesc HingeJoint::Describe() const {
    JointDesc d;
    d.kind = JointDesc::Kind::Hinge;
    d.useLimits = useLimits;
    d.minAngleDegrees = minAngleDegrees;
    d.maxAngleDegrees = maxAngleDegrees;
    return d;
}

}  // namespace pe
