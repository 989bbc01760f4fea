// The components' way in (attach, detach, settings) and the service's own face.
#include <algorithm>
#include <utility>

#include "engine/core/world.h"
#include "engine/physics/bullet/bullet_world.h"

namespace pe {

using physics_detail::Access;
using namespace bullet;

// --- the components' hooks

void Access::Attach(PhysicsWorld& w, Collider& c) {
    auto& impl = Of(w);
    if (!impl.world) impl.world = &c.world();
    // Attaching only queues the collider; a flush builds it later. A second call while it is
    // queued or built does nothing.
    if (Pending(c) || Actor(c) >= 0) return;
    Pending(c) = true;
    impl.pendingColliders.emplace_back(&c);
}

void Access::Detach(PhysicsWorld& w, Collider& c) {
    auto& impl = Of(w);
    if (Pending(c)) {
        // The flag and the queue entry go together: if the flag stayed set, a later Attach would
        // return early and the collider would not be queued again.
        Pending(c) = false;
        // Entries whose collider is already gone are cleared out in the same pass.
        std::erase_if(impl.pendingColliders, [&](const Ref<Collider>& r) { return !r || r.Get() == &c; });
    }
    if (Actor(c) >= 0) impl.RemoveCollider(c);
    impl.contacts.Forget(c);
    AttachedBody(c).Reset();
}

void Access::Settle(PhysicsWorld& w) { Of(w).Flush(); }

Bounds Access::ColliderBounds(PhysicsWorld& w, const Collider& c) {
    auto& impl = Of(w);
    impl.Prepare();
    const bullet::Actor* a = impl.ActorAt(c.actor_);
    // A collider without an actor gets a box of zero size at its object's position.
    if (!a) {
        Vec3 p = c.object().position();
        return {p, p};
    }
    btVector3 lo, hi;
    // A body may carry several parts, and the box of its whole shape would cover the others too,
    // so the part's own shape is measured.
    if (a->kind == ActorKind::Body) {
        const bullet::Part& p = a->parts[static_cast<std::size_t>(c.part_)];
        // A body's Bullet transform sits at its centre of mass. Unrotated at (0, 5, 0) with a mass
        // offset of (0, 1, 0), its object is at (0, 4, 0), and a part at local (0, 2, 0) lands at
        // (0, 6, 0).
        btTransform t = a->object->getWorldTransform() * a->com.inverse() * p.local;
        p.shape->shape->getAabb(t, lo, hi);
    } else {
        a->object->getCollisionShape()->getAabb(a->object->getWorldTransform(), lo, hi);
    }
    return {ToVec(lo), ToVec(hi)};
}

void Access::Attach(PhysicsWorld& w, Rigidbody& b) {
    auto& impl = Of(w);
    if (!impl.world) impl.world = &b.world();
    if (Pending(b) || Actor(b) >= 0) return;
    Pending(b) = true;
    impl.pendingBodies.emplace_back(&b);
}

void Access::Detach(PhysicsWorld& w, Rigidbody& b) {
    auto& impl = Of(w);
    if (Pending(b)) {
        Pending(b) = false;
        std::erase_if(impl.pendingBodies, [&](const Ref<Rigidbody>& r) { return !r || r.Get() == &b; });
    }
    if (Actor(b) >= 0) impl.RemoveBody(b);
}

void Access::SettingsChanged(PhysicsWorld& w, Rigidbody& b) {
    auto& impl = Of(w);
    auto* a = impl.ActorAt(Actor(b));
    if (!a) return;
    if (a->queryOnly() != b.isQueryOnly()) {
        // Which of its colliders are parts depends on it (a query-only body takes triggers too): the
        // body is made afresh and its colliders placed again at the next flush.
        impl.RemoveBody(b);
        // Attach ignores a body that still has an actor, so the removal has to come first. The
        // pointer a must not be used after it.
        Attach(w, b);
        return;
    }
    impl.ApplySettings(*a);
}

// --- the service's own face

PhysicsWorld::PhysicsWorld(PhysicsOptions options) : impl_(std::make_unique<Impl>(options)) {}
PhysicsWorld::~PhysicsWorld() = default;

const Vec3& PhysicsWorld::gravity() const { return impl_->gravity; }

void PhysicsWorld::SetGravity(const Vec3& gravity) {
    impl_->gravity = gravity;
    // Bullet writes the new value into awake bodies that follow the world's gravity and passes
    // over sleeping ones, so the settings of each body are applied again afterwards.
    impl_->dynamics.setGravity(ToBt(gravity));
    impl_->actors.ForEach([&](Actor& a) {
        if (a.kind == ActorKind::Body) impl_->ApplySettings(a);
    });
}

void PhysicsWorld::SyncTransforms() {
    // Building what is queued first lets the sync include it.
    impl_->Flush();
    impl_->SyncAll();
}

PhysicsStats PhysicsWorld::stats() const {
    // Components attached since the last flush are built first, so they are counted.
    impl_->Flush();
    PhysicsStats s;
    std::as_const(impl_->actors).ForEach([&](const Actor& a) {
        s.colliders += static_cast<int>(a.parts.size());
        if (a.kind == ActorKind::Body) {
            ++s.bodies;
            if (!MovedByTransform(*a.body) && a.object->isActive()) ++s.awakeBodies;
        }
    });
    // Freed links stay in the list with a null joint and are not counted.
    for (const auto& l : impl_->links)
        if (l.joint) ++s.joints;
    return s;
}

}  // namespace pe
