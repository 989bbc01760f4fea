/*
 * Steers an object round a closed loop of points. Each update turns the body by a limited amount,
 * steps along its new facing, then sets its height from the terrain; without a terrain the height
 * is left as it is.
 */
#include "content/art/waypoint_walker.h"

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/time.h"

namespace content {

float WaypointWalker::GroundAt(const pe::Vec3& p) const {
    if (!terrain) return p.y;
    return terrainOrigin.y + terrain->HeightAt(p.x - terrainOrigin.x, p.z - terrainOrigin.z);
}

void WaypointWalker::OnStart() {
    pe::Vec3 p = object().position();
    p.y = GroundAt(p);
    object().SetPosition(p);
}

void WaypointWalker::OnUpdate() {
    if (points.empty()) return;
    const float dt = time().deltaTime;
    pe::Vec3 p = object().position();
    pe::Vec3 goal = points[static_cast<std::size_t>(target_) % points.size()];
    pe::Vec3 flat(goal.x - p.x, 0, goal.z - p.z);
    // Distance ignores height. Beyond this test the direction is at least 1 m long, so it is never
    // zero for LookRotation.
    if (glm::length(flat) < 1.0f) {
        target_ = (target_ + 1) % static_cast<int>(points.size());
        return;
    }
    // Turn towards the goal first, then walk along the way the body faces: round corners, no sliding.
    pe::Quat want = pe::LookRotation(flat);
    float maxTurn = turnDegreesPerSecond * pe::kDegToRad * dt;
    pe::Quat now = object().rotation();
    float angle = glm::angle(glm::inverse(now) * want);
    // Slerp takes the fraction of the turn allowed this frame: at 90 degrees per second and 0.02
    // s, 1.8 of 90 degrees is 0.02.
    pe::Quat turned = angle <= maxTurn || angle < 1e-4f ? want : glm::slerp(now, want, maxTurn / angle);
    pe::Vec3 step = turned * pe::Vec3(0, 0, 1) * speedMetresPerSecond * dt;
    p += step;
    p.y = GroundAt(p);
    object().SetPose(p, turned);
    if (auto* animator = object().GetComponent<pe::Animator>())
        animator->SetFloat("Speed", speedMetresPerSecond);
}

}  // namespace content
