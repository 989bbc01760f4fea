#include "engine/physics/character_motor.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/physics/physics_world.h"

namespace pe {

struct CharacterMotor::Hit {
    float distance = 0;
    Vec3 normal{0, 1, 0};
    Vec3 point{0};
};

namespace {
constexpr int kSlideIterations = 4;
constexpr float kTiny = 1e-6f;
}  // namespace

CharacterMotor::CharacterMotor() { SetCenter(Vec3(0, height_ * 0.5f, 0)); }

void CharacterMotor::SetSize(float radius, float height) {
    radius_ = std::max(radius, 0.01f);
    height_ = std::max(height, 2 * radius_);
    SetCenter(Vec3(0, height_ * 0.5f, 0));
}

ShapeDesc CharacterMotor::Describe() const {
    ShapeDesc d;
    d.kind = ShapeKind::Capsule;
    d.radius = radius_;
    d.height = height_;
    d.axis = 1;
    d.center = center();
    return d;
}

void CharacterMotor::Move(const Vec3& direction) { input_ = direction; }

void CharacterMotor::SetSpeed(float value) {
    forwardSpeed = sidewaysSpeed = backwardSpeed = groundAcceleration = value;
}

bool CharacterMotor::Walkable(const Vec3& normal) const {
    return normal.y >= std::cos(slopeLimitDegrees * kDegToRad) - 1e-4f;
}

bool CharacterMotor::Sweep(const Vec3& feet, const Vec3& motion, Hit& hit) const {
    auto* physics = world().Service<PhysicsWorld>();
    float length = glm::length(motion);
    if (!physics || length < kTiny) return false;
    Vec3 middle = feet + center();
    Vec3 half(0, height_ * 0.5f - radius_, 0);
    auto h = physics->CapsuleCast(middle - half, middle + half, radius_, motion, length, collisionMask,
                                  QueryTriggers::Ignore, this);
    if (!h) return false;
    hit.distance = h->distance;
    hit.normal = h->normal;
    hit.point = h->point;
    return true;
}

bool CharacterMotor::OnLedge(const Hit& hit, const Vec3& feet) const {
    // Coming down on the edge of a kerb gives a slanted normal. If the surface just past the edge is
    // walkable and no more than a step above the feet we started from, it is ground to stand on.
    auto* physics = world().Service<PhysicsWorld>();
    if (!physics || hit.point.y > feet.y + stepOffset) return false;
    Vec3 outward(-hit.normal.x, 0, -hit.normal.z);
    if (glm::dot(outward, outward) < kTiny) return false;
    Vec3 probe = hit.point + glm::normalize(outward) * 0.02f + Vec3(0, 0.05f, 0);
    auto below = physics->Raycast(probe, Vec3(0, -1, 0), 0.1f, collisionMask, QueryTriggers::Ignore, this);
    return below && Walkable(below->normal);
}

Vec3 CharacterMotor::Slide(Vec3 feet, Vec3 motion, bool horizontal, bool* blockedBySteep) const {
    for (int i = 0; i < kSlideIterations; ++i) {
        float length = glm::length(motion);
        if (length < kTiny) break;
        Hit hit;
        if (!Sweep(feet, motion, hit)) {
            feet += motion;
            break;
        }
        Vec3 direction = motion / length;
        // Stop a skin short of the surface, so the next sweep does not start touching it.
        feet += direction * std::max(0.0f, hit.distance - skinWidth_);
        Vec3 remaining = direction * std::max(0.0f, length - hit.distance);
        Vec3 n = hit.normal;
        if (horizontal && !Walkable(n)) {
            // Too steep to walk: treat it as a wall, so walking into it never climbs it.
            n.y = 0;
            if (glm::dot(n, n) < kTiny) break;
            n = glm::normalize(n);
            if (blockedBySteep) *blockedBySteep = true;
        }
        motion = remaining - n * glm::dot(remaining, n);
    }
    return feet;
}

Vec3 CharacterMotor::Depenetrate(Vec3 feet) const {
    auto* physics = world().Service<PhysicsWorld>();
    if (!physics) return feet;
    Vec3 half(0, height_ * 0.5f - radius_, 0);
    for (int i = 0; i < 3; ++i) {
        Vec3 middle = feet + center();
        auto overlaps =
            physics->CapsulePenetrations(middle - half, middle + half, radius_, collisionMask, this);
        const Penetration* deepest = nullptr;
        for (const auto& p : overlaps)
            if (p.depth > 1e-3f && (!deepest || p.depth > deepest->depth)) deepest = &p;
        if (!deepest) break;
        feet += deepest->normal * (deepest->depth + skinWidth_ * 0.5f);
    }
    return feet;
}

bool CharacterMotor::StillMove::Matches(const CharacterMotor& m, const Vec3& from) const {
    return known && start == from && wasGrounded == m.grounded_ && radius == m.radius_ &&
           height == m.height_ && center == m.center() && stepOffset == m.stepOffset &&
           slopeLimitDegrees == m.slopeLimitDegrees && collisionMask == m.collisionMask;
}

void CharacterMotor::StillBox(const Vec3& feet, Vec3& min, Vec3& max) const {
    // The probes reach a step up and a step down (the snap) from the capsule, and the ledge probe a
    // little past its side; a margin more keeps every one of them inside.
    constexpr float kMargin = 0.25f;
    const Vec3 half(radius_ + kMargin, height_ * 0.5f + std::max(stepOffset, 0.0f) + skinWidth_ + kMargin,
                    radius_ + kMargin);
    min = feet + center() - half;
    max = feet + center() + half;
}

bool CharacterMotor::MoveBy(const Vec3& displacement) {
    Object& self = object();
    auto* physics = world().Service<PhysicsWorld>();
    if (!physics) {
        self.SetPosition(self.position() + displacement);
        return grounded_ = false;
    }
    // Standing still costs no probes while nothing near has changed.
    const bool still = displacement == Vec3(0);
    FixedSolids around;
    if (still) {
        Vec3 min, max;
        StillBox(self.position(), min, max);
        around = physics->FixedSolidsIn(min, max, this);
        if (still_.Matches(*this, self.position()) && around.SameAs(still_.around)) {
            grounded_ = still_.grounded;
            groundNormal_ = still_.normal;
            self.SetPosition(still_.feet);
            return grounded_;
        }
    }
    const Vec3 origin = self.position();
    const bool groundedBefore = grounded_;
    const Vec3 start = Depenetrate(origin);
    const Vec3 horizontal(displacement.x, 0, displacement.z);
    const float rise = std::max(displacement.y, 0.0f);
    const float fall = std::max(-displacement.y, 0.0f);
    const bool wasGrounded = grounded_;

    Vec3 base = rise > 0 ? Slide(start, Vec3(0, rise, 0), false, nullptr) : start;
    float lift = 0;
    if (wasGrounded && glm::dot(horizontal, horizontal) > kTiny && stepOffset > 0) {
        Hit hit;
        lift =
            Sweep(base, Vec3(0, stepOffset, 0), hit) ? std::max(0.0f, hit.distance - skinWidth_) : stepOffset;
    }

    struct Outcome {
        Vec3 feet;
        bool grounded = false;
        bool steepLanding = false;
        Vec3 normal{0, 1, 0};
    };
    // Lift by `lift`, walk, then come down by the lift, the fall and (on ground) a step's snap, so that
    // walking down a slope keeps the feet on it.
    auto attempt = [&](float up) {
        Outcome o;
        Vec3 feet = Slide(base + Vec3(0, up, 0), horizontal, true, nullptr);
        const float snap = wasGrounded && rise == 0 ? stepOffset : 0;
        const float drop = up + fall + snap;
        Hit hit;
        if (drop > 0 && Sweep(feet, Vec3(0, -drop, 0), hit)) {
            float travel = std::max(0.0f, hit.distance - skinWidth_);
            feet.y -= travel;
            if (Walkable(hit.normal) || OnLedge(hit, start)) {
                o.grounded = true;
                o.normal = Walkable(hit.normal) ? hit.normal : Vec3(0, 1, 0);
            } else {
                o.steepLanding = true;
                // Too steep to stand on: what is left of the fall slides down along it.
                float left = std::max(0.0f, up + fall - travel);
                Vec3 down(0, -left, 0);
                feet = Slide(feet, down - hit.normal * glm::dot(down, hit.normal), false, nullptr);
            }
        } else {
            feet.y -= up + fall;
        }
        o.feet = feet;
        return o;
    };
    Outcome result = attempt(lift);
    // A step may only lift onto walkable ground; otherwise walk as if there were no step.
    if (lift > 0 && (result.steepLanding || (!result.grounded && result.feet.y > start.y + 1e-3f)))
        result = attempt(0);

    grounded_ = result.grounded;
    groundNormal_ = result.grounded ? result.normal : Vec3(0, 1, 0);
    self.SetPosition(result.feet);
    // Only a move that found nothing to push it out is kept: its probes all stayed inside the box.
    still_.known = still && around.settled && start == origin;
    if (still_.known) {
        still_.start = origin;
        still_.wasGrounded = groundedBefore;
        still_.radius = radius_;
        still_.height = height_;
        still_.center = center();
        still_.stepOffset = stepOffset;
        still_.slopeLimitDegrees = slopeLimitDegrees;
        still_.collisionMask = collisionMask;
        still_.around = std::move(around);
        still_.feet = result.feet;
        still_.grounded = grounded_;
        still_.normal = groundNormal_;
    }
    return grounded_;
}

void CharacterMotor::Step(float dt) {
    if (!(dt > 0)) return;
    auto* physics = world().Service<PhysicsWorld>();
    const Vec3 gravity = (physics ? physics->gravity() : Vec3(0, -9.81f, 0)) * gravityScale;

    Vec3 in(input_.x, 0, input_.z);
    if (glm::dot(in, in) > 1) in = glm::normalize(in);
    const float along = in.z >= 0 ? forwardSpeed : backwardSpeed;
    // Walk along the facing turned flat, so looking up or down does not slow the walk.
    Vec3 forward = object().forward();
    forward.y = 0;
    forward = glm::dot(forward, forward) > kTiny ? glm::normalize(forward) : Vec3(0, 0, 1);
    const Vec3 right(forward.z, 0, -forward.x);
    const Vec3 desired = (right * (in.x * sidewaysSpeed) + forward * (in.z * along)) * speedMultiplier;

    const float acceleration =
        grounded_ ? groundAcceleration * std::max(1.0f, speedMultiplier) : airAcceleration;
    walkVelocity_ = MoveTowards(walkVelocity_, desired, acceleration * dt);
    float vertical = grounded_ ? 0 : std::max(velocity_.y + gravity.y * dt, -maxFallSpeed);

    const Vec3 before = object().position();
    MoveBy(Vec3(walkVelocity_.x, vertical, walkVelocity_.z) * dt);
    const Vec3 moved = (object().position() - before) / dt;
    // Report how it really moved; on ground the ups and downs of steps are no vertical speed.
    velocity_ = Vec3(moved.x, grounded_ ? 0 : moved.y, moved.z);
}

void CharacterMotor::OnUpdate() { Step(time().deltaTime); }

}  // namespace pe
