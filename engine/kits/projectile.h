#pragma once
// The projectile kit: an arrow that flies by itself. Once created with a position and a forward
// direction it flies along that direction under gravity, facing the way it goes, and reports the first
// solid collider it strikes: to the receiver on the struck collider's object (a target's part implements
// ProjectileReceiver) and to its own onHit binding. Then it sticks where it struck and goes away when its
// lifetime ends. It moves in the physics steps, so a pause (time scale 0) holds it in the air.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/core/template.h"
#include "engine/math/math.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"

namespace pe {

class Object;

struct ProjectileHit {
    RaycastHit hit;        // point, normal, distance from where the last step began, struck collider
    Vec3 direction{0};     // unit, the way the projectile was flying
    Object* projectile{};  // the projectile's object
    float damage = 0;
};

// Implemented by the components that take projectile hits (a target's parts).
class ProjectileReceiver {
  public:
    virtual ~ProjectileReceiver() = default;
    virtual void OnProjectileHit(const ProjectileHit& hit) = 0;
};

class Projectile : public Component {
  public:
    float speedMetresPerSecond = 60;
    float damage = 10;
    float gravityScale = 1;
    // Seconds from creation until the object is destroyed, hit or not; 0 or less: never.
    float lifetimeSeconds = 5;
    // What it can strike; triggers are always passed through.
    uint32_t hitMask = LayerMask::kEverything;
    // The shooter: colliders on it and below it are passed through.
    Ref<Object> ignore;
    // After a hit it hangs on the struck object (and moves with it); else it stays where it struck.
    bool stickOnHit = true;
    // Made at the hit point facing along the surface normal, removed after impactEffectSeconds.
    TemplateRef impactEffect;
    float impactEffectSeconds = 2;

    SceneEvent<const ProjectileHit&> onHit;

    // Starts the flight along `direction` (normalised here) at `speed`; otherwise the first physics step
    // launches it along the object's forward at speedMetresPerSecond.
    void Launch(const Vec3& direction, float speed);
    void Launch(const Vec3& direction) { Launch(direction, speedMetresPerSecond); }

    bool flying() const { return !struck_; }
    bool struck() const { return struck_; }
    const Vec3& velocity() const { return velocity_; }
    // The hit, once it has struck.
    const ProjectileHit& lastHit() const { return hit_; }

    void OnStart() override;
    void OnFixedUpdate() override;

  private:
    bool FirstSolidHit(PhysicsWorld& physics, const Vec3& from, const Vec3& step, RaycastHit& out) const;
    void Strike(const RaycastHit& hit);

    Vec3 velocity_{0};
    bool launched_ = false;
    bool struck_ = false;
    ProjectileHit hit_;
};

}  // namespace pe
