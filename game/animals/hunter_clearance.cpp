#include "game/animals/hunter_clearance.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/character_motor.h"
#include "engine/physics/collider.h"
#include "game/animals/animals_logic.h"

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
// A lost hunter (a scene without one, a respawn) is looked for again at most this often.
constexpr double kSearchIntervalSeconds = 1;

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// The closest points of segments p1-q1 and p2-q2.
void ClosestPoints(const pe::Vec3& p1, const pe::Vec3& q1, const pe::Vec3& p2, const pe::Vec3& q2,
                   pe::Vec3& c1, pe::Vec3& c2) {
    const pe::Vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    float s = 0, t = 0;
    constexpr float kTiny = 1e-8f;
    if (a <= kTiny && e <= kTiny) {
        c1 = p1;
        c2 = p2;
        return;
    }
    if (a <= kTiny) {
        t = Clamp01(f / e);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= kTiny) {
            s = Clamp01(-c / a);
        } else {
            const float b = glm::dot(d1, d2), denom = a * e - b * b;
            s = denom > kTiny ? Clamp01((b * f - c * e) / denom) : 0;
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = Clamp01(-c / a);
            } else if (t > 1) {
                t = 1;
                s = Clamp01((b - c) / a);
            }
        }
    }
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * t;
}

float Largest(const pe::Vec3& v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }

}  // namespace

void HunterClearance::OnStart() {
    // Each zone as a segment with a radius, in the zones' frame: a sphere is a point, a capsule its core,
    // a box its centre with the half-diagonal as radius (a little fat, which only widens the margin).
    zones_.clear();
    reachM_ = 0;
    pe::Object* root = zones.Get();
    if (!root) return;
    const pe::Mat4 toZones = root->WorldToLocal();
    const float scale = Largest(root->lossyScale());
    root->ForEachInHierarchy([&](pe::Object& o) {
        auto* collider = o.GetComponent<pe::Collider>();
        if (!collider || collider->isTrigger()) return;
        const pe::Mat4 m = toZones * o.LocalToWorld();
        const float s = Largest(o.lossyScale()) / std::max(scale, 1e-6f);
        Zone z;
        z.collider = collider;
        pe::Vec3 a = collider->center(), b = a;
        if (auto* sphere = dynamic_cast<pe::SphereCollider*>(collider)) {
            z.radiusM = sphere->radius() * s;
        } else if (auto* capsule = dynamic_cast<pe::CapsuleCollider*>(collider)) {
            z.radiusM = capsule->radius() * s;
            pe::Vec3 axis(0);
            axis[static_cast<int>(capsule->direction())] =
                std::max(0.0f, capsule->height() * 0.5f - capsule->radius());
            a -= axis;
            b += axis;
        } else if (auto* box = dynamic_cast<pe::BoxCollider*>(collider)) {
            z.radiusM = glm::length(box->size()) * 0.5f * s;
        } else {
            return;
        }
        z.localA = pe::Vec3(m * pe::Vec4(a, 1));
        z.localB = pe::Vec3(m * pe::Vec4(b, 1));
        for (const pe::Vec3& p : {z.localA, z.localB})
            reachM_ = std::max(reachM_, std::hypot(p.x, p.z) * scale + z.radiusM * scale);
        z.radiusM *= scale;
        zones_.push_back(z);
    });
}

bool HunterClearance::FindHunter() {
    if (hunter_ && motor_) return true;
    if (time().unscaledTime < nextSearch_) return false;
    nextSearch_ = time().unscaledTime + kSearchIntervalSeconds;
    // A legal absence: menus and test scenes have no hunter, and a hunt may place him later.
    hunter_.Reset(world().FindWithTag("Player"));
    motor_.Reset(hunter_ ? hunter_->GetComponent<pe::CharacterMotor>() : nullptr);
    return hunter_ && motor_;
}

float HunterClearance::Gap(const pe::Vec3& axisA, const pe::Vec3& axisB, float radius, pe::Vec3& bodyPoint,
                           pe::Vec3& axisPoint) const {
    const pe::Object* root = zones.Get();
    const pe::Mat4& toWorld = root->LocalToWorld();
    float best = kInfinity;
    for (const Zone& z : zones_) {
        if (!z.collider) continue;
        const pe::Vec3 a(toWorld * pe::Vec4(z.localA, 1)), b(toWorld * pe::Vec4(z.localB, 1));
        pe::Vec3 onAxis, onZone;
        ClosestPoints(axisA, axisB, a, b, onAxis, onZone);
        const float gap = glm::length(onZone - onAxis) - radius - z.radiusM;
        if (gap < best) {
            best = gap;
            bodyPoint = onZone;
            axisPoint = onAxis;
        }
    }
    return best;
}

void HunterClearance::OnLateUpdate() {
    touching_ = false;
    gapM_ = kInfinity;
    const VnAnimalsLogic* logic = animal.Get();
    if (zones_.empty() || !zones || (logic && logic->IsDead()) || !FindHunter()) return;
    pe::Object& self = object();
    const pe::Vec3 feet = hunter_->position();
    const float radius = motor_->radius();
    const pe::Vec3 offset = self.position() - feet;
    const float across = std::hypot(offset.x, offset.z);
    if (across > reachM_ + radius + marginM + 0.5f) return;

    const pe::Vec3 axisA = feet + pe::Vec3(0, radius, 0);
    const pe::Vec3 axisB = feet + pe::Vec3(0, std::max(radius, motor_->height() - radius), 0);
    pe::Vec3 bodyPoint, axisPoint;
    gapM_ = Gap(axisA, axisB, radius, bodyPoint, axisPoint);
    if (gapM_ >= marginM) return;
    touching_ = true;

    // Away from the hunter across the ground, from his axis through the nearest point of the body.
    pe::Vec3 away = bodyPoint - axisPoint;
    away.y = 0;
    if (glm::dot(away, away) < 1e-8f) away = pe::Vec3(offset.x, 0, offset.z);
    if (glm::dot(away, away) < 1e-8f) away = -self.forward();
    away.y = 0;
    away = glm::normalize(away);
    pe::Vec3 move = away * (marginM - gapM_);
    // Slide round him on the side the animal was passing him on, so a wanderer does not push into him
    // for ever; one that walks straight at him turns to its right.
    pe::NavAgent* nav = agent.Get();
    const pe::Vec3 heading = nav && glm::dot(nav->desiredVelocity(), nav->desiredVelocity()) > 1e-4f
                                 ? nav->desiredVelocity()
                                 : self.forward();
    pe::Vec3 side(-away.z, 0, away.x);
    if (glm::dot(side, heading) < 0) side = -side;
    const bool pressing = glm::dot(pe::Vec3(heading.x, 0, heading.z), away) < 0;
    if (pressing) move += side * (sidestepMps * time().deltaTime);
    const pe::Vec3 target = self.position() + move;
    if (!nav || !nav->Warp(target)) self.SetPosition(target);
    gapM_ = Gap(axisA, axisB, radius, bodyPoint, axisPoint);
}
