/*
 * Flies an object on a ballistic arc in fixed steps and ends the flight at the first solid hit.
 * Each step adds gravity to the velocity, casts a ray along the path about to be covered, and
 * moves the object only if nothing is in the way. Otherwise the strike places it, records the hit
 * and then notifies listeners. One flag makes an unlaunched projectile launch itself on its first
 * step; another ends the stepping after a strike.
 */
#include "engine/kits/projectile.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"

namespace pe {

void Projectile::Launch(const Vec3& direction, float speed) {
    const float length = glm::length(direction);
    if (!std::isfinite(length) || length < 1e-6f || !std::isfinite(speed)) {
        Log::Warning("projectile: launch with no direction or speed ignored; it drops from where it is");
        velocity_ = Vec3(0);
    } else {
        velocity_ = direction / length * speed;
        object().SetRotation(LookRotation(velocity_));
    }
    // Set for a rejected launch too, or the next step would replace the zero velocity with the
    // default launch.
    launched_ = true;
}

void Projectile::OnStart() {
    if (lifetimeSeconds > 0) world().Destroy(object(), lifetimeSeconds);
}

bool Projectile::FirstSolidHit(PhysicsWorld& physics, const Vec3& from, const Vec3& step,
                               RaycastHit& out) const {
    const float distance = glm::length(step);
    if (distance < 1e-7f) return false;
    const Object* shooter = ignore.Get();
    // Distances are not compared here, so this relies on RaycastAll giving the nearest hit first.
    for (RaycastHit& h :
         physics.RaycastAll(from, step / distance, distance, hitMask, QueryTriggers::Ignore)) {
        const Object* o = h.object();
        if (!o || o == &object() || o->IsChildOf(object())) continue;
        if (shooter && (o == shooter || o->IsChildOf(*shooter))) continue;
        out = h;
        return true;
    }
    return false;
}

void Projectile::OnFixedUpdate() {
    if (struck_) return;
    if (!launched_) Launch(object().forward());
    const float dt = time().fixedDeltaTime;
    PhysicsWorld* physics = world().Service<PhysicsWorld>();
    const Vec3 gravity = (physics ? physics->gravity() : Vec3(0, -9.81f, 0)) * gravityScale;
    const Vec3 from = object().position();
    const Vec3 next = velocity_ + gravity * dt;
    // The mean of old and new velocity is exact under constant gravity: from rest, at 9.81 and a
    // 0.02 s step, it falls 0.001962 m.
    const Vec3 step = (velocity_ + next) * 0.5f * dt;
    velocity_ = next;

    RaycastHit hit;
    if (physics && FirstSolidHit(*physics, from, step, hit)) {
        Strike(hit);
        return;
    }
    object().SetPosition(from + step);
    // Near zero velocity there is no direction to normalise, so the last rotation stays.
    if (glm::dot(velocity_, velocity_) > 1e-8f) object().SetRotation(LookRotation(velocity_));
}

void Projectile::Strike(const RaycastHit& hit) {
    struck_ = true;
    const float speed = glm::length(velocity_);
    hit_ = ProjectileHit{.hit = hit,
                         .direction = speed > 1e-6f ? velocity_ / speed : object().forward(),
                         .projectile = &object(),
                         .damage = damage};
    velocity_ = Vec3(0);
    object().SetPosition(hit.point);

    Object* struckObject = hit.object();
    if (impactEffect) {
        Object& effect = scene().Instantiate(*impactEffect, hit.point, LookRotation(hit.normal));
        if (impactEffectSeconds > 0) world().Destroy(effect, impactEffectSeconds);
    }
    // Parented after the move above, so the world pose kept is the one at the hit point.
    if (stickOnHit && struckObject) object().SetParent(struckObject, /*keepWorldPose=*/true);
    // The receiver may destroy what was struck (a target that breaks may swap itself for another), so it
    // comes last.
    onHit.Invoke(hit_);
    if (Object* target = hit.object())
        if (auto* receiver = target->GetComponent<ProjectileReceiver>()) receiver->OnProjectileHit(hit_);
}

}  // namespace pe
