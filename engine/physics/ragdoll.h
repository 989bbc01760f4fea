#pragma once
// Ragdolls: a model's parts with colliders and rigid bodies, tied together by joints.
#include "engine/core/object.h"

namespace pe {

struct RagdollSettings {
    float swingLimitDegrees = 40;
    float twistLimitDegrees = 20;
};

// Gives every part under `root` (root included) that has a Rigidbody and no Joint a CharacterJoint to the
// nearest ancestor part with a Rigidbody, pivoting at the part's origin and twisting along the bone from
// that ancestor. The top-most part stays free. Returns how many joints were added.
int JointRagdoll(Object& root, const RagdollSettings& settings = {});

// Switches every rigid body under `root` (inactive parts included) between following the animation
// (kinematic) and falling as a ragdoll; going limp starts every part at rest.
void SetRagdollKinematic(Object& root, bool kinematic);

}  // namespace pe
