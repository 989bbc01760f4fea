/*
 * Shifts each foot vertically towards the ground found by a downward ray, after removing the shift
 * left from the previous frame. state_ runs parallel to feet by index and carries the eased offset
 * between frames, so easing continues from where it stood.
 */
#include "engine/kits/foot_placement.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/physics_world.h"

namespace pe {

float FootPlacement::adjustment(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= state_.size()) return 0;
    return state_[static_cast<std::size_t>(index)].offset;
}

void FootPlacement::TakeOff(std::size_t i) {
    Foot& f = state_[i];
    Object* node = feet[i].Get();
    // The animator poses the node afresh each frame; only an offset it did not overwrite is taken off.
    if (node && f.placed && node->localPosition() == f.placedLocal)
        node->SetPosition(node->position() - Vec3(0, f.offset, 0));
    f.placed = false;
}

void FootPlacement::OnLateUpdate() {
    state_.resize(feet.size());
    PhysicsWorld* physics = world().Service<PhysicsWorld>();
    const float dt = time().deltaTime;
    for (std::size_t i = 0; i < feet.size(); ++i) {
        TakeOff(i);
        Object* node = feet[i].Get();
        if (!node || !physics) continue;
        const Vec3 animated = node->position();
        float target = 0;
        // With the defaults the ray is 1.05 m long and ends 0.45 m below the animated foot, where
        // ground needs the full 0.4 m drop plus the foot height. Without a hit, target stays 0 and
        // the foot eases back to its animated height.
        const float reach = rayStartHeight + maximumAdjust + footHeight;
        for (const RaycastHit& h : physics->RaycastAll(animated + Vec3(0, rayStartHeight, 0), Vec3(0, -1, 0),
                                                       reach, groundMask, QueryTriggers::Ignore)) {
            const Object* o = h.object();
            if (!o || o == &object() || o->IsChildOf(object())) continue;  // its own body is no ground
            target = std::clamp(h.point.y + footHeight - animated.y, -maximumAdjust, maximumAdjust);
            break;
        }
        Foot& f = state_[i];
        // At 60 frames a second this closes a fifth of the gap (12 / 60); the clamp stops a long
        // frame from overshooting.
        f.offset += (target - f.offset) * Clamp01(easePerSecond * dt);
        node->SetPosition(animated + Vec3(0, f.offset, 0));
        f.placedLocal = node->localPosition();
        f.placed = true;
    }
}

void FootPlacement::OnDisable() {
    // Both sizes are checked because feet may have changed since the last update sized state_.
    for (std::size_t i = 0; i < state_.size() && i < feet.size(); ++i) {
        TakeOff(i);
        state_[i].offset = 0;
    }
}

}  // namespace pe
