#pragma once
// Internal to engine/physics: how components reach the physics world they are in, and how the world
// reaches their book-keeping. Game code never includes this.
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace pe::physics_detail {

struct Motion {
    Vec3 linear{0};
    Vec3 angular{0};
};

struct Access {
    // --- hooks the components call (defined beside the world's implementation)
    static void Attach(PhysicsWorld& w, Collider& c);
    static void Detach(PhysicsWorld& w, Collider& c);
    static Bounds ColliderBounds(PhysicsWorld& w, const Collider& c);
    // Builds what was enabled since the last query or step.
    static void Settle(PhysicsWorld& w);
    static void Attach(PhysicsWorld& w, Rigidbody& b);
    static void Detach(PhysicsWorld& w, Rigidbody& b);
    static void SettingsChanged(PhysicsWorld& w, Rigidbody& b);
    static Motion ReadMotion(PhysicsWorld& w, const Rigidbody& b);
    static void WriteMotion(PhysicsWorld& w, Rigidbody& b, const Vec3* linear, const Vec3* angular);
    static void Push(PhysicsWorld& w, Rigidbody& b, const Vec3& force, const Vec3& torque, ForceMode mode);
    static void SetSleeping(PhysicsWorld& w, Rigidbody& b, bool sleeping);
    static bool IsSleeping(PhysicsWorld& w, const Rigidbody& b);
    static void Attach(PhysicsWorld& w, Joint& j);
    static void Detach(PhysicsWorld& w, Joint& j);

    // --- the components' book-keeping, for the world
    static PhysicsWorld::Impl& Of(PhysicsWorld& w) { return *w.impl_; }
    static uint64_t Id(const Collider& c) { return c.id_; }
    static int& Actor(Collider& c) { return c.actor_; }
    static int& Part(Collider& c) { return c.part_; }
    static bool& Pending(Collider& c) { return c.pending_; }
    static Ref<Rigidbody>& AttachedBody(Collider& c) { return c.attachedBody_; }
    static int& Actor(Rigidbody& b) { return b.actor_; }
    static int Actor(const Rigidbody& b) { return b.actor_; }
    static bool& Pending(Rigidbody& b) { return b.pending_; }
    static Vec3& StoredVelocity(Rigidbody& b) { return b.velocity_; }
    static Vec3& StoredAngularVelocity(Rigidbody& b) { return b.angularVelocity_; }
    static bool& SleepRequested(Rigidbody& b) { return b.sleepRequested_; }
    static int& Link(Joint& j) { return j.link_; }
    static bool& Waiting(Joint& j) { return j.waiting_; }
};

}  // namespace pe::physics_detail
