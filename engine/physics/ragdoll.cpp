/*
 * Builds a ragdoll from a hierarchy of parts by jointing each body to the closest body above it,
 * and switches all its bodies between kinematic and falling.
 */
#include "engine/physics/ragdoll.h"

#include "engine/physics/joints.h"
#include "engine/physics/rigidbody.h"

namespace pe {

namespace {
// Starts at the parent, so a part never finds itself, and passes over ancestors without a body.
Rigidbody* NearestAncestorBody(const Object& part) {
    for (Object* o = part.parent(); o; o = o->parent())
        if (auto* rb = o->GetComponent<Rigidbody>()) return rb;
    return nullptr;
}
}  // namespace

int JointRagdoll(Object& root, const RagdollSettings& settings) {
    int added = 0;
    root.ForEachInHierarchy([&](Object& part) {
        // Skipping parts that already have a joint keeps a second call from adding duplicates.
        if (!part.GetComponent<Rigidbody>() || part.GetComponent<Joint>()) return;
        Rigidbody* parentBody = NearestAncestorBody(part);
        if (!parentBody) return;
        auto& joint = part.AddComponent<CharacterJoint>();
        joint.connectedBody = parentBody;
        joint.anchor = Vec3(0);
        // Twist along the bone, from the parent part's origin to this one's.
        Vec3 bone = part.position() - parentBody->object().position();
        // The bone is a world-space offset, but the joint's axis is in the part's local space.
        Vec3 local = glm::inverse(part.rotation()) * bone;
        // Origins closer than about 0.0001 give no usable direction, so X stands in.
        joint.axis = glm::dot(local, local) > 1e-8f ? glm::normalize(local) : Vec3(1, 0, 0);
        joint.swingLimitDegrees = settings.swingLimitDegrees;
        joint.twistLimitDegrees = settings.twistLimitDegrees;
        ++added;
    });
    return added;
}

void SetRagdollKinematic(Object& root, bool kinematic) {
    for (Rigidbody* rb : root.GetComponentsInChildren<Rigidbody>(true)) {
        rb->SetKinematic(kinematic);
        if (!kinematic) {
            rb->SetVelocity(Vec3(0));
            rb->SetAngularVelocity(Vec3(0));
            rb->WakeUp();
        }
    }
}

}  // namespace pe
