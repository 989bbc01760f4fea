// Ray casts, sweeps and overlap tests.
#include <algorithm>
#include <cmath>

#include "engine/physics/bullet/bullet_world.h"

namespace pe {

using namespace bullet;

// The test for a single collider, applied to each hit after Accepts has let its whole actor
// through. Null ignore matches nothing, since &c is never null. Trigger state is read from the
// collider itself, so the answer doesn't depend on the kind of actor that holds it.
bool PhysicsWorld::Impl::AcceptsPart(const Collider& c, const Filter& f) {
    return &c != f.ignore && LayerMask::Contains(f.mask, c.layer()) && (f.triggers || !c.isTrigger());
}

// A cheap test on the whole actor, used before Bullet does any shape work. One acceptable part
// lets a whole compound through, so a body with one part on a wanted layer and one on an unwanted
// layer passes here, and the collectors must run AcceptsPart again on the part that was hit. An
// actor without parts, such as a body with no colliders, is refused.
bool PhysicsWorld::Impl::Accepts(const Actor& a, const Filter& f) const {
    if (a.kind == ActorKind::Trigger && !f.triggers) return false;
    for (const Part& p : a.parts)
        if (AcceptsPart(*p.collider, f)) return true;
    return false;
}

namespace {

using Impl = PhysicsWorld::Impl;

// A hit before it becomes a RaycastHit. The fraction runs from 0 at the start to 1 at the end of
// the query, and a null collider means that nothing was hit. Sweeps fill in the point; rays leave
// it zero because ToHit works it out from the distance.
struct RawHit {
    btScalar fraction = 1;
    Collider* collider = nullptr;
    btVector3 normal{0, 1, 0};
    btVector3 point{0, 0, 0};
};

// Null when the user index names no live actor, as with the temporary probes below, which keep
// Bullet's default index of -1. Callers must check.
const Actor* ActorOf(const Impl& impl, const btCollisionObject* o) { return impl.ActorAt(o->getUserIndex()); }

// The collider a Bullet result names: compounds report their child in the triangle index.
Collider* ResultCollider(const Impl& impl, const btCollisionObject* o,
                         const btCollisionWorld::LocalShapeInfo* info) {
    const Actor* a = ActorOf(impl, o);
    if (!a) return nullptr;
    // Bullet gives no shape info for a lone convex shape, so -1 is passed to say that no child was
    // named.
    return impl.PartCollider(*a, info ? info->m_triangleIndex : -1);
}

// A ray against a terrain actor, walked on its grid in the field's own space.
std::optional<RawHit> TerrainRay(const Actor& a, const btVector3& from, const btVector3& to) {
    const Part& p = a.parts[0];
    const Shape& s = *p.shape;
    const HeightField& f = *s.field;
    // Absolute values keep a mirrored scale from turning the grid over, and the floor keeps the
    // divisions below finite when an axis is scaled to zero.
    const Vec3 k = glm::max(glm::abs(p.scale), Vec3(1e-6f));
    // Taking the part's local transform off the collision object's pose leads back to the source
    // object's frame, where the grid's corner is worked out next.
    const btTransform pose = a.object->getWorldTransform() * p.local.inverse();
    const btTransform inverse = pose.inverse();
    // The grid counts from its corner, while the collision shape is centred on its box, halfway
    // between the lowest and highest point. With a field 100 wide, scale 2 and no offset, the
    // corner lies at x = -100, so x = 100 in the object becomes (100 + 100) / 2 = 100, the far
    // edge of the grid.
    const Vec3 origin = ToVec(p.local.getOrigin()) -
                        Vec3(f.SizeX() * 0.5f, (s.minHeight + s.maxHeight) * 0.5f, f.SizeZ() * 0.5f) * k;
    // Both ends go through the same affine mapping, so the fraction found in field space holds
    // unchanged along the world ray.
    auto hit = f.Raycast((ToVec(inverse * from) - origin) / k, (ToVec(inverse * to) - origin) / k,
                         s.minHeight, s.maxHeight);
    if (!hit) return std::nullopt;
    // Normals scale by the inverse of the field's scale; then face the ray, as from either side.
    btVector3 n = (pose.getBasis() * ToBt(hit->normal / k)).normalized();
    if (n.dot(to - from) > 0) n = -n;
    return RawHit{hit->fraction, p.collider, n, btVector3(0, 0, 0)};
}

// Collects ray hits in one of two ways. For the nearest hit, each one found lowers
// m_closestHitFraction, so Bullet can skip what lies beyond. For all hits that fraction stays at
// 1, so nothing is cut off. The same collector goes through the terrains and both collision
// worlds, and so carries its limit from one to the next.
class RayCollector final : public btCollisionWorld::RayResultCallback {
  public:
    RayCollector(const Impl& impl, const Filter& filter, const btVector3& from, const btVector3& to, bool all)
        : impl_(impl), filter_(filter), direction_(to - from), all_(all) {}

    // Replaces Bullet's group and mask test, so queries are ruled by the filter and not by which
    // objects collide. Terrains are left out because AddTerrains answers for them; letting them in
    // would test them twice.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const Actor* a = ActorOf(impl_, static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return a && !a->ownRay && impl_.Accepts(*a, filter_);
    }

    // Terrains first: their hit shortens the ray for everything else.
    void AddTerrains(const btVector3& from, const btVector3& to) {
        for (int index : impl_.terrains) {
            const Actor* a = impl_.ActorAt(index);
            if (!a || !impl_.Accepts(*a, filter_)) continue;
            if (auto hit = TerrainRay(*a, from, to)) Add(*hit);
        }
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        Collider* c = ResultCollider(impl_, r.m_collisionObject, r.m_localShapeInfo);
        // Returning the fraction unchanged makes a refused part transparent: the ray goes on and
        // can still hit something behind it.
        if (!c || !Impl::AcceptsPart(*c, filter_)) return m_closestHitFraction;
        btVector3 n = normalInWorldSpace
                          ? r.m_hitNormalLocal
                          : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // A ray that starts inside a solid meets its far side from within: that is no hit.
        if (n.dot(direction_) > 0) return m_closestHitFraction;
        Add(RawHit{r.m_hitFraction, c, n.safeNormalize(), btVector3(0, 0, 0)});
        return m_closestHitFraction;
    }

    void Add(const RawHit& hit) {
        if (all_) {
            hits.push_back(hit);
        } else if (hit.fraction < m_closestHitFraction) {
            best = hit;
            m_closestHitFraction = hit.fraction;
        }
    }

    RawHit best;
    std::vector<RawHit> hits;

  private:
    const Impl& impl_;
    Filter filter_;
    btVector3 direction_;
    bool all_;
};

// Keeps the nearest hit of a moving convex shape. Unlike rays, sweeps have no path of their own
// for terrains, so needsCollision lets those through to Bullet's shape.
class SweepCollector final : public btCollisionWorld::ConvexResultCallback {
  public:
    SweepCollector(const Impl& impl, const Filter& filter, const btVector3& motion)
        : impl_(impl), filter_(filter), motion_(motion) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const Actor* a = ActorOf(impl_, static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return a && impl_.Accepts(*a, filter_);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        Collider* c = ResultCollider(impl_, r.m_hitCollisionObject, r.m_localShapeInfo);
        if (!c || !Impl::AcceptsPart(*c, filter_)) return m_closestHitFraction;
        btVector3 n = normalInWorldSpace
                          ? r.m_hitNormalLocal
                          : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Touching something at the start while moving away from it is no hit.
        if (n.dot(motion_) >= 0) return m_closestHitFraction;
        if (r.m_hitFraction < m_closestHitFraction) {
            best = {r.m_hitFraction, c, n.safeNormalize(), r.m_hitPointLocal};
            m_closestHitFraction = r.m_hitFraction;
        }
        return m_closestHitFraction;
    }

    RawHit best;

  private:
    const Impl& impl_;
    Filter filter_;
    btVector3 motion_;
};

// Gathers the points where a probe touches or enters other colliders. One collider can give
// several points; callers decide whether to merge them.
class ContactCollector final : public btCollisionWorld::ContactResultCallback {
  public:
    ContactCollector(const Impl& impl, const Filter& filter, const btCollisionObject& probe)
        : impl_(impl), filter_(filter), probe_(probe) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (o == &probe_) return false;
        const Actor* a = ActorOf(impl_, o);
        return a && impl_.Accepts(*a, filter_);
    }

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // Bullet may report points that are still apart, with a positive distance. Exact contact,
        // distance 0, is kept with depth 0.
        if (cp.getDistance() > 0) return 0;
        // Bullet may hand over the pair in either order, so the other object, its child index and
        // the sign of the normal must all be chosen by the same test.
        const bool probeFirst = w0->getCollisionObject() == &probe_;
        const btCollisionObject* other = probeFirst ? w1->getCollisionObject() : w0->getCollisionObject();
        const Actor* a = ActorOf(impl_, other);
        if (!a) return 0;
        Collider* c = impl_.PartCollider(*a, probeFirst ? index1 : index0);
        if (!c || !Impl::AcceptsPart(*c, filter_)) return 0;
        // Bullet's normal points from the second object to the first; we want it towards the probe.
        btVector3 towardsProbe = probeFirst ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
        // Distance is negative inside, so -0.02 becomes a depth of 0.02.
        points.push_back({towardsProbe, static_cast<float>(-cp.getDistance()), c});
        return 0;
    }

    struct Point {
        btVector3 normal;
        float depth;
        Collider* collider;
    };
    std::vector<Point> points;

  private:
    const Impl& impl_;
    Filter filter_;
    const btCollisionObject& probe_;
};

// A unit direction and a usable length, or false for a query that cannot hit anything.
bool Aim(const Vec3& direction, float maxDistance, Vec3& unit, float& length) {
    float d = glm::length(direction);
    // Written as negated comparisons so that NaN fails as well as zero and negative values.
    if (!(d > 1e-12f) || !(maxDistance > 0)) return false;
    unit = direction / d;
    // The cap also turns an infinite distance into a finite one; without it, the end point would
    // hold infinities or NaN.
    length = std::min(maxDistance, PhysicsWorld::kMaxQueryDistance);
    return true;
}

// With a length of 50, a fraction of 0.25 gives a distance of 12.5 and a point that far along the
// unit direction. The length must be the one Aim returned, since the fraction is measured against
// it.
RaycastHit ToHit(const RawHit& raw, const Vec3& origin, const Vec3& unit, float length) {
    RaycastHit h;
    h.distance = static_cast<float>(raw.fraction) * length;
    h.point = origin + unit * h.distance;
    h.normal = ToVec(raw.normal);
    h.collider = raw.collider;
    return h;
}

// A capsule between two sphere centres: its shape and the rotation that stands it on that segment.
struct CapsuleProbe {
    std::unique_ptr<btConvexShape> shape;
    btTransform pose;
};

CapsuleProbe MakeCapsule(const Vec3& p0, const Vec3& p1, float radius) {
    CapsuleProbe c;
    Vec3 axis = p1 - p0;
    float length = glm::length(axis);
    Vec3 middle = (p0 + p1) * 0.5f;
    // Centres this close give no dependable axis to divide by or rotate to, so a sphere stands in.
    // SphereCast relies on this by passing the same point twice.
    if (length < 1e-5f) {
        c.shape = std::make_unique<btSphereShape>(radius);
        c.pose = btTransform(btQuaternion::getIdentity(), ToBt(middle));
    } else {
        // Bullet's capsule stands along Y and its height is the distance between the sphere
        // centres, without the caps: centres 1 apart with radius 0.5 make a capsule 2 tall.
        c.shape = std::make_unique<btCapsuleShape>(radius, length);
        c.pose = btTransform(ToBt(glm::rotation(Vec3(0, 1, 0), axis / length)), ToBt(middle));
    }
    return c;
}

// Gathers the fixed solids whose broadphase bounds reach a box.
class FixedSolidsCollector final : public btBroadphaseAabbCallback {
  public:
    FixedSolidsCollector(const Impl& impl, const Collider* ignore, FixedSolids& out)
        : impl_(impl), ignore_(ignore), out_(out) {}

    // Records standalone static colliders and gives up at a body or character, whose pose may
    // change. Bounds are all it looks at, padded ones included, so an entry may lie near the box
    // without reaching it.
    bool process(const btBroadphaseProxy* proxy) override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const int index = o->getUserIndex();
        const Actor* a = impl_.ActorAt(index);
        if (!a || a->kind == ActorKind::Trigger) return true;  // no query here sees a trigger
        if (a->kind != ActorKind::Static) {
            // The collider being ignored is often the asker's own; when it is its actor's sole
            // part, that actor doesn't unsettle the result. A body with further parts still does.
            if (a->parts.size() == 1 && a->parts[0].collider == ignore_) return true;
            out_.settled = false;
            return false;
        }
        const Collider* c = a->parts[0].collider;
        if (c == ignore_ || c->isTrigger()) return true;
        FixedSolids::Entry e;
        e.actor = index;
        e.collider = c;
        // No mask is applied here, so the layer is stored for whoever reads the entries to filter
        // by.
        e.layer = c->layer();
        const btTransform& t = o->getWorldTransform();
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                e.pose[static_cast<std::size_t>(row * 3 + column)] = t.getBasis()[row][column];
        for (int axis = 0; axis < 3; ++axis) e.pose[static_cast<std::size_t>(9 + axis)] = t.getOrigin()[axis];
        out_.entries.push_back(e);
        return true;
    }

  private:
    const Impl& impl_;
    const Collider* ignore_;
    FixedSolids& out_;
};

}  // namespace

// Lists the fixed solids around a box, for a caller to keep. When settled is false the list is
// empty because something movable was near, not because the space is free, so settled must be read
// first.
FixedSolids PhysicsWorld::FixedSolidsIn(const Vec3& min, const Vec3& max, const Collider* ignore) {
    impl_->Prepare();
    FixedSolids out;
    out.settled = true;
    // Read after Prepare, which may itself make or free actors and so change the count.
    out.serial = impl_->actorSerial;
    FixedSolidsCollector cb(*impl_, ignore, out);
    impl_->broadphase.aabbTest(ToBt(min), ToBt(max), cb);
    if (out.settled) impl_->queryBroadphase.aabbTest(ToBt(min), ToBt(max), cb);
    // Fixed solids may have been recorded before the movable one turned up, and a partial list
    // would mislead.
    if (!out.settled) {
        out.entries.clear();
        return out;
    }
    // The trees may hand the same colliders over in another order after they rebalance.
    std::sort(out.entries.begin(), out.entries.end(),
              [](const FixedSolids::Entry& a, const FixedSolids::Entry& b) { return a.actor < b.actor; });
    return out;
}

// Nearest hit along a ray, or nothing. Aim comes first, so a query that can't hit costs no
// Prepare; Prepare must come before the tests, so that they see newly enabled colliders and
// current poses.
std::optional<RaycastHit> PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                uint32_t mask, QueryTriggers triggers,
                                                const Collider* ignore) {
    Vec3 unit;
    float length;
    if (!Aim(direction, maxDistance, unit, length)) return std::nullopt;
    impl_->Prepare();
    const btVector3 from = ToBt(origin), to = ToBt(origin + unit * length);
    RayCollector cb(*impl_, {mask, triggers == QueryTriggers::Hit, ignore}, from, to, false);
    cb.AddTerrains(from, to);
    impl_->dynamics.rayTest(from, to, cb);
    // The collector still holds the best fraction so far, so a query-only collider wins just when
    // it is nearer.
    impl_->queryWorld.rayTest(from, to, cb);
    if (!cb.best.collider) return std::nullopt;
    return ToHit(cb.best, origin, unit, length);
}

// Each collider appears at most once, nearest first. Hits at 0.2 on A, 0.5 on B and 0.7 on A come
// out as A at 0.2, then B at 0.5.
std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                 uint32_t mask, QueryTriggers triggers) {
    Vec3 unit;
    float length;
    if (!Aim(direction, maxDistance, unit, length)) return {};
    impl_->Prepare();
    const btVector3 from = ToBt(origin), to = ToBt(origin + unit * length);
    RayCollector cb(*impl_, {mask, triggers == QueryTriggers::Hit, nullptr}, from, to, true);
    cb.AddTerrains(from, to);
    impl_->dynamics.rayTest(from, to, cb);
    impl_->queryWorld.rayTest(from, to, cb);
    // A mesh or a compound can answer several times; keep each collider's nearest hit.
    std::sort(cb.hits.begin(), cb.hits.end(),
              [](const RawHit& a, const RawHit& b) { return a.fraction < b.fraction; });
    std::vector<RaycastHit> out;
    std::vector<const Collider*> seen;
    for (const RawHit& raw : cb.hits) {
        if (std::find(seen.begin(), seen.end(), raw.collider) != seen.end()) continue;
        seen.push_back(raw.collider);
        out.push_back(ToHit(raw, origin, unit, length));
    }
    return out;
}

// Colliders that the sphere touches or enters, each listed once however many contact points it
// gave, in the order Bullet found them.
std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vec3& center, float radius, uint32_t mask,
                                                   QueryTriggers triggers) {
    if (!(radius > 0)) return {};
    impl_->Prepare();
    btSphereShape sphere(radius);
    // The probe is never added to a world; contactTest takes a loose object. It points at the
    // sphere without owning it, so the sphere must outlive both tests.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    ContactCollector cb(*impl_, {mask, triggers == QueryTriggers::Hit, nullptr}, probe);
    impl_->dynamics.contactTest(&probe, cb);
    impl_->queryWorld.contactTest(&probe, cb);
    std::vector<Collider*> out;
    for (const auto& p : cb.points)
        if (std::find(out.begin(), out.end(), p.collider) == out.end()) out.push_back(p.collider);
    return out;
}

std::optional<RaycastHit> PhysicsWorld::CapsuleCast(const Vec3& p0, const Vec3& p1, float radius,
                                                    const Vec3& direction, float maxDistance, uint32_t mask,
                                                    QueryTriggers triggers, const Collider* ignore) {
    Vec3 unit;
    float length;
    if (!Aim(direction, maxDistance, unit, length) || !(radius > 0)) return std::nullopt;
    impl_->Prepare();
    CapsuleProbe probe = MakeCapsule(p0, p1, radius);
    btTransform to = probe.pose;
    // Just the origin moves, so the capsule keeps its tilt throughout the sweep.
    to.setOrigin(probe.pose.getOrigin() + ToBt(unit * length));
    SweepCollector cb(*impl_, {mask, triggers == QueryTriggers::Hit, ignore}, ToBt(unit));
    impl_->dynamics.convexSweepTest(probe.shape.get(), probe.pose, to, cb);
    impl_->queryWorld.convexSweepTest(probe.shape.get(), probe.pose, to, cb);
    if (!cb.best.collider) return std::nullopt;
    RaycastHit h;
    // How far the shape travels before contact, not the distance to the point below. With a length
    // of 10 and a fraction of 0.3 it is 3.
    h.distance = static_cast<float>(cb.best.fraction) * length;
    h.point = ToVec(cb.best.point);
    h.normal = ToVec(cb.best.normal);
    h.collider = cb.best.collider;
    return h;
}

std::optional<RaycastHit> PhysicsWorld::SphereCast(const Vec3& origin, float radius, const Vec3& direction,
                                                   float maxDistance, uint32_t mask, QueryTriggers triggers) {
    return CapsuleCast(origin, origin, radius, direction, maxDistance, mask, triggers);
}

// One entry for each contact point, so a collider may appear more than once. Each normal points
// towards the capsule, the way to move it out by that depth. Adding up the entries of one collider
// would count the same overlap repeatedly.
std::vector<Penetration> PhysicsWorld::CapsulePenetrations(const Vec3& p0, const Vec3& p1, float radius,
                                                           uint32_t mask, const Collider* ignore) {
    if (!(radius > 0)) return {};
    impl_->Prepare();
    CapsuleProbe shape = MakeCapsule(p0, p1, radius);
    btCollisionObject probe;
    probe.setCollisionShape(shape.shape.get());
    probe.setWorldTransform(shape.pose);
    // Triggers are always left out, as there is nothing to be pushed out of.
    ContactCollector cb(*impl_, {mask, false, ignore}, probe);
    impl_->dynamics.contactTest(&probe, cb);
    impl_->queryWorld.contactTest(&probe, cb);
    std::vector<Penetration> out;
    for (const auto& p : cb.points) out.push_back({ToVec(p.normal), p.depth, Ref<Collider>(p.collider)});
    return out;
}

}  // namespace pe
