// Which collider lives in which Bullet object, and keeping those objects on their objects' poses.
#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/physics/bullet/bullet_world.h"
#include "engine/physics/character_motor.h"

namespace pe {

using physics_detail::Access;
using namespace bullet;

PhysicsWorld::Impl::Impl(const PhysicsOptions& options) : gravity(options.gravity) {
    dynamics.setGravity(ToBt(gravity));
    dynamics.getSolverInfo().m_numIterations = std::max(1, options.solverIterations);
    // Static objects sleep and are moved only by us; we refresh their bounds when we move them.
    dynamics.setForceUpdateAllAabbs(false);
    // New overlaps are looked for once a step, tree against tree, rather than each time a box moves.
    broadphase.m_deferedcollide = true;
    // Nothing pairs in the query world: a moved box only moves in its tree.
    queryBroadphase.m_deferedcollide = true;
}

PhysicsWorld::Impl::~Impl() {
    for (std::size_t i = 0; i < links.size(); ++i)
        if (links[i].joint) DropLink(static_cast<int>(i), false);
    for (std::size_t i = 0; i < actors.size(); ++i)
        if (actors[i]) {
            for (auto& p : actors[i]->parts) {
                Access::Actor(*p.collider) = -1;
                Access::Part(*p.collider) = -1;
            }
            if (actors[i]->body) Access::Actor(*actors[i]->body) = -1;
            FreeActor(static_cast<int>(i));
        }
}

int PhysicsWorld::Impl::NewActor() {
    ++actorSerial;
    if (!freeActors.empty()) {
        int i = freeActors.back();
        freeActors.pop_back();
        actors[static_cast<std::size_t>(i)].emplace();
        return i;
    }
    actors.Append();
    return static_cast<int>(actors.size()) - 1;
}

void PhysicsWorld::Impl::FreeActor(int index) {
    ++actorSerial;
    auto& slot = actors[static_cast<std::size_t>(index)];
    if (slot->ownRay) std::erase(terrains, index);
    TakeOut(*slot);
    if (slot->kind == ActorKind::Body) dynamicBodiesStale = true;
    // The object goes before the shapes it points at.
    slot->object.reset();
    slot.reset();
    freeActors.push_back(index);
}

void PhysicsWorld::Impl::TakeOut(Actor& a) {
    if (!a.inWorld) return;
    if (a.queryOnly())
        queryWorld.removeCollisionObject(a.object.get());
    else if (a.kind == ActorKind::Body)
        dynamics.removeRigidBody(a.rigid());
    else
        dynamics.removeCollisionObject(a.object.get());
    a.inWorld = false;
}

Collider* PhysicsWorld::Impl::PartCollider(const Actor& a, int childIndex) const {
    if (a.parts.empty()) return nullptr;
    if (a.kind != ActorKind::Body || a.parts.size() == 1) return a.parts[0].collider;
    if (childIndex < 0 || childIndex >= static_cast<int>(a.parts.size())) return nullptr;
    return a.parts[static_cast<std::size_t>(childIndex)].collider;
}

Rigidbody* PhysicsWorld::Impl::NearestBody(const Collider& c) const {
    for (Object* o = &c.object(); o; o = o->parent())
        for (Rigidbody* rb : o->GetComponents<Rigidbody>())
            if (Access::Actor(*rb) >= 0) return rb;
    return nullptr;
}

void PhysicsWorld::Impl::Requeue(Collider& c) {
    if (Access::Actor(c) >= 0) RemoveCollider(c);
    if (!Access::Pending(c)) {
        Access::Pending(c) = true;
        pendingColliders.emplace_back(&c);
    }
}

void PhysicsWorld::Impl::MarkChanged(int bodyIndex) {
    Actor& a = *actors[static_cast<std::size_t>(bodyIndex)];
    if (a.partsChanged) return;
    a.partsChanged = true;
    changedBodies.push_back(bodyIndex);
}

void PhysicsWorld::Impl::Prepare() {
    if (!pendingBodies.empty() || !pendingColliders.empty() || jointsDirty) Flush();
    if (!world || world->time().frameCount != syncedFrame) SyncAll();
}

void PhysicsWorld::Impl::Flush() {
    // Bodies first, so that each collider finds the body it rides on.
    auto bodies = std::move(pendingBodies);
    pendingBodies.clear();
    for (auto& ref : bodies)
        if (Rigidbody* rb = ref.Get(); rb && Access::Pending(*rb)) {
            Access::Pending(*rb) = false;
            CreateBody(*rb);
        }
    auto colliders = std::move(pendingColliders);
    pendingColliders.clear();
    for (auto& ref : colliders)
        if (Collider* c = ref.Get(); c && Access::Pending(*c)) {
            Access::Pending(*c) = false;
            Place(*c);
        }
    auto changed = std::move(changedBodies);
    changedBodies.clear();
    for (int i : changed)
        if (Actor* a = ActorAt(i); a && a->partsChanged) RebuildBody(i);
    if (jointsDirty) TryJoints();
}

void PhysicsWorld::Impl::Place(Collider& c) {
    ShapeDesc desc = c.Describe();
    if ((desc.kind == ShapeKind::Mesh && !desc.mesh) ||
        (desc.kind == ShapeKind::HeightField && !desc.heightField))
        return;  // nothing to collide with until it gets its data
    Rigidbody* rb = NearestBody(c);
    // A query-only body takes every collider below it as a part, triggers too: nothing of it collides,
    // and queries tell a trigger part by its collider. A character's sensor sphere rides the body its parts
    // ride.
    const bool ridesQueryOnlyBody =
        rb && rb->isQueryOnly() && desc.kind != ShapeKind::Mesh && desc.kind != ShapeKind::HeightField;
    if (dynamic_cast<CharacterMotor*>(&c)) {
        Access::AttachedBody(c).Reset();
        PlaceStandalone(c, ActorKind::Character, kCharacter, desc);
    } else if (c.isQueryOnly() && !ridesQueryOnlyBody) {
        // It follows its object like a static collider, and is never a part of a body that collides: such
        // a body's parts all collide.
        Access::AttachedBody(c) = rb;
        PlaceStandalone(c, c.isTrigger() ? ActorKind::Trigger : ActorKind::Static, kQueryOnly, desc);
    } else if (c.isTrigger() && !ridesQueryOnlyBody) {
        Access::AttachedBody(c) = rb;
        bool moving = rb || c.object().GetComponentInParent<CharacterMotor>();
        PlaceStandalone(c, ActorKind::Trigger, moving ? kMovingTrigger : kStaticTrigger, desc);
    } else if (!rb || desc.kind == ShapeKind::Mesh || desc.kind == ShapeKind::HeightField) {
        Access::AttachedBody(c).Reset();
        PlaceStandalone(c, ActorKind::Static, kStaticSolid, desc);
    } else {
        int index = Access::Actor(*rb);
        Actor& a = *actors[static_cast<std::size_t>(index)];
        Part p;
        p.collider = &c;
        p.scale = c.object().lossyScale();
        p.shape = BuildShape(desc, p.scale);
        if (!p.shape) return;
        p.local = PoseOf(*a.source).inverse() * PoseOf(c.object()) * CenterOf(desc, p.scale);
        p.seenVersion = c.object().poseVersion() - a.source->poseVersion();
        Access::AttachedBody(c) = rb;
        Access::Actor(c) = index;
        Access::Part(c) = static_cast<int>(a.parts.size());
        a.parts.push_back(std::move(p));
        MarkChanged(index);
    }
}

void PhysicsWorld::Impl::PlaceStandalone(Collider& c, ActorKind kind, int group, const ShapeDesc& desc) {
    Part p;
    p.collider = &c;
    p.scale = c.object().lossyScale();
    p.shape = BuildShape(desc, p.scale);
    if (!p.shape) return;
    p.local = CenterOf(desc, p.scale);
    int index = NewActor();
    Actor& a = *actors[static_cast<std::size_t>(index)];
    a.kind = kind;
    a.group = group;
    a.source = &c.object();
    a.seenVersion = c.object().poseVersion();
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(p.shape->shape.get());
    object->setUserIndex(index);
    object->setWorldTransform(PoseOf(c.object()) * p.local);
    int flags = 0;
    if (kind == ActorKind::Trigger || group == kQueryOnly) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (IsStaticGroup(group)) {
        flags |= btCollisionObject::CF_STATIC_OBJECT;
        object->setActivationState(ISLAND_SLEEPING);
    } else {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        object->setActivationState(DISABLE_DEACTIVATION);
    }
    object->setCollisionFlags(flags);
    // Bullet's terrain ray visits every cell to the ray's end; ours stops at the first one it meets.
    if (kind == ActorKind::Static && desc.kind == ShapeKind::HeightField) {
        a.ownRay = true;
        terrains.push_back(index);
    }
    a.parts.push_back(std::move(p));
    a.object = std::move(object);
    btCollisionWorld& into = WorldOf(a);
    into.addCollisionObject(a.object.get(), group, MaskOf(group));
    into.updateSingleAabb(a.object.get());
    a.inWorld = true;
    Access::Actor(c) = index;
    Access::Part(c) = 0;
}

void PhysicsWorld::Impl::RemoveCollider(Collider& c) {
    int index = Access::Actor(c);
    Access::Actor(c) = -1;
    int part = Access::Part(c);
    Access::Part(c) = -1;
    Actor* a = ActorAt(index);
    if (!a) return;
    if (a->kind != ActorKind::Body) {
        FreeActor(index);
        return;
    }
    a->parts.erase(a->parts.begin() + part);
    for (std::size_t i = 0; i < a->parts.size(); ++i)
        Access::Part(*a->parts[i].collider) = static_cast<int>(i);
    // The compound still points at the removed shape: rebuild it before anything reads it.
    RebuildBody(index);
}

void PhysicsWorld::Impl::CreateBody(Rigidbody& rb) {
    int index = NewActor();
    Actor& a = *actors[static_cast<std::size_t>(index)];
    a.kind = ActorKind::Body;
    a.source = &rb.object();
    a.body = &rb;
    a.seenVersion = rb.object().poseVersion();
    a.compound = std::make_unique<btCompoundShape>(true, 0);
    a.placeholder = std::make_unique<btSphereShape>(0.05f);
    btRigidBody::btRigidBodyConstructionInfo info(rb.mass(), nullptr, a.compound.get(), btVector3(1, 1, 1));
    auto body = std::make_unique<btRigidBody>(info);
    body->setUserIndex(index);
    body->setWorldTransform(PoseOf(rb.object()));
    body->setLinearVelocity(ToBt(Access::StoredVelocity(rb)));
    body->setAngularVelocity(ToBt(Access::StoredAngularVelocity(rb)));
    a.object = std::move(body);
    Access::Actor(rb) = index;
    MarkChanged(index);
    jointsDirty = true;
    // Colliders below that were static, or rode a body further up, now ride this one.
    for (Collider* c : rb.object().GetComponentsInChildren<Collider>())
        if (Access::Actor(*c) >= 0 && NearestBody(*c) == &rb) Requeue(*c);
}

void PhysicsWorld::Impl::RemoveBody(Rigidbody& rb) {
    int index = Access::Actor(rb);
    Actor* a = ActorAt(index);
    if (!a) return;
    DropJointsOf(index);
    std::vector<Collider*> riders;
    for (auto& p : a->parts) riders.push_back(p.collider);
    for (Collider* c : rb.object().GetComponentsInChildren<Collider>(true))
        if (Access::Actor(*c) >= 0 && Access::AttachedBody(*c) == &rb && Access::Actor(*c) != index)
            riders.push_back(c);
    for (auto& p : a->parts) {
        Access::Actor(*p.collider) = -1;
        Access::Part(*p.collider) = -1;
    }
    FreeActor(index);
    Access::Actor(rb) = -1;
    // What rode the body becomes static (or rides the next body up) at the next flush.
    for (Collider* c : riders) {
        Access::AttachedBody(*c).Reset();
        Requeue(*c);
    }
}

void PhysicsWorld::Impl::RebuildBody(int index) {
    Actor& a = *actors[static_cast<std::size_t>(index)];
    a.partsChanged = false;
    btRigidBody* body = a.rigid();
    while (a.compound->getNumChildShapes() > 0)
        a.compound->removeChildShapeByIndex(a.compound->getNumChildShapes() - 1);
    // Centre of mass: the volume-weighted middle of the parts.
    btVector3 centre(0, 0, 0);
    float weight = 0;
    for (const Part& p : a.parts) {
        float w = std::max(p.shape->volume, 1e-6f);
        centre += p.local.getOrigin() * w;
        weight += w;
    }
    a.com = btTransform(btQuaternion::getIdentity(), weight > 0 ? centre / weight : btVector3(0, 0, 0));
    btTransform toCom = a.com.inverse();
    for (const Part& p : a.parts) a.compound->addChildShape(toCom * p.local, p.shape->shape.get());
    if (a.parts.empty()) a.compound->addChildShape(btTransform::getIdentity(), a.placeholder.get());
    a.compound->recalculateLocalAabb();
    btTransform pose = PoseOf(*a.source) * a.com;
    body->setWorldTransform(pose);
    body->setInterpolationWorldTransform(pose);
    a.seenVersion = a.source->poseVersion();
    a.sourceScale = a.source->lossyScale();
    ApplySettings(a);
    // Joint frames are kept relative to the centre of mass, which may have moved.
    for (std::size_t i = 0; i < links.size(); ++i)
        if (links[i].joint && (links[i].actorA == index || links[i].actorB == index))
            DropLink(static_cast<int>(i), true);
}

void PhysicsWorld::Impl::ApplySettings(Actor& a) {
    btRigidBody* body = a.rigid();
    a.anchor.Reset();  // the next sync looks afresh
    const Rigidbody& rb = *a.body;
    const bool queryOnly = rb.isQueryOnly();
    const bool kinematic = MovedByTransform(rb);
    int flags = body->getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    // Without colliders a body falls through everything.
    if (a.parts.empty()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    body->setCollisionFlags(flags);
    btVector3 inertia(0, 0, 0);
    if (!kinematic) a.compound->calculateLocalInertia(rb.mass(), inertia);
    body->setMassProps(kinematic ? 0 : rb.mass(), inertia);
    body->updateInertiaTensor();
    body->setDamping(rb.drag(), rb.angularDrag());
    const int group = queryOnly ? kQueryOnly : kinematic ? kKinematic : kDynamic;
    if (a.group != group) TakeOut(a);
    a.group = group;
    if (!a.inWorld) {
        if (queryOnly)
            queryWorld.addCollisionObject(body, group, MaskOf(group));
        else
            dynamics.addRigidBody(body, group, MaskOf(group));
        a.inWorld = true;
    }
    dynamicBodiesStale = true;
    if (rb.useGravity()) {
        body->setFlags(body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body->setGravity(ToBt(gravity));
    } else {
        body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body->setGravity(btVector3(0, 0, 0));
    }
    if (kinematic) {
        body->forceActivationState(DISABLE_DEACTIVATION);
    } else if (Access::SleepRequested(*a.body)) {
        body->forceActivationState(ISLAND_SLEEPING);
    } else {
        body->forceActivationState(ACTIVE_TAG);
        body->activate(true);
    }
    WorldOf(a).updateSingleAabb(body);
    a.paddedKnown = false;
    UpdateJointsEnabled(Access::Actor(*a.body));
}

void PhysicsWorld::Impl::SyncAll() {
    syncedFrame = world ? world->time().frameCount : -1;
    actors.ForEach([this](Actor& a) { SyncActor(a); });
}

namespace {

bool Inside(const btVector3& lo, const btVector3& hi, const btVector3& outerLo, const btVector3& outerHi) {
    return outerLo.x() <= lo.x() && outerLo.y() <= lo.y() && outerLo.z() <= lo.z() && hi.x() <= outerHi.x() &&
           hi.y() <= outerHi.y() && hi.z() <= outerHi.z();
}

}  // namespace

void PhysicsWorld::Impl::MoveStaticBounds(Actor& a) {
    btCollisionObject& o = *a.object;
    const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold,
                              gContactBreakingThreshold);
    if (a.paddedKnown) {
        // The shape's own box carried to its pose: what the shape itself would give for a box or a
        // compound, and a box round it for any other shape (exact for a sphere, which does not turn).
        const btTransform& t = o.getWorldTransform();
        const btVector3 half = (a.shapeMax - a.shapeMin) * btScalar(0.5);
        const btVector3 centre = t((a.shapeMax + a.shapeMin) * btScalar(0.5));
        const btMatrix3x3& b = t.getBasis();
        const btVector3 extent =
            a.roundShape
                ? half
                : btVector3(b[0].absolute().dot(half), b[1].absolute().dot(half), b[2].absolute().dot(half));
        if (Inside(centre - extent - threshold, centre + extent + threshold, a.paddedMin, a.paddedMax))
            return;
    }
    btBroadphaseProxy* proxy = o.getBroadphaseHandle();
    if (!proxy) return;
    btVector3 lo, hi;
    o.getCollisionShape()->getAabb(o.getWorldTransform(), lo, hi);
    lo -= threshold;
    hi += threshold;
    if (!a.paddedKnown) {
        o.getCollisionShape()->getAabb(btTransform::getIdentity(), a.shapeMin, a.shapeMax);
        a.roundShape = o.getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE;
        a.paddedMin = proxy->m_aabbMin;
        a.paddedMax = proxy->m_aabbMax;
        a.paddedKnown = true;
    }
    if (Inside(lo, hi, proxy->m_aabbMin, proxy->m_aabbMax)) return;
    // Re-inserting a box makes the broadphase search both of its trees for overlaps, which a crowd of
    // body-part shapes and sensors walking among each other pays every step. Padded bounds are re-inserted
    // only once the shape has walked out of them; rays, sweeps, overlaps and contacts still test the
    // exact shape at its exact pose.
    btVector3 slack = (hi - lo) * btScalar(0.5);
    slack.setMax(btVector3(1.5f, 1.5f, 1.5f));
    WorldOf(a).getBroadphase()->setAabb(proxy, lo - slack, hi + slack, &dispatcher);
    a.paddedMin = proxy->m_aabbMin;
    a.paddedMax = proxy->m_aabbMax;
}

bool PhysicsWorld::Impl::FollowAnchor(Actor& a) {
    const Object* anchor = a.anchor.Get();
    if (!anchor || anchor->parent() || anchor->belowPoseVersion() != a.anchorBelowVersion) return false;
    if (anchor->ownPoseVersion() == a.anchorOwnVersion) return true;
    if (anchor->localScale() != a.anchorScale) return false;
    a.anchorOwnVersion = anchor->ownPoseVersion();
    a.object->setWorldTransform(PoseOf(*anchor) * a.fromAnchor);
    UpdateBounds(a);
    return true;
}

void PhysicsWorld::Impl::SetAnchor(Actor& a, Object& root) {
    a.anchor.Reset(&root);
    a.anchorOwnVersion = root.ownPoseVersion();
    a.anchorBelowVersion = root.belowPoseVersion();
    a.anchorScale = root.localScale();
    a.fromAnchor = PoseOf(root).inverse() * a.object->getWorldTransform();
}

void PhysicsWorld::Impl::SyncStandalone(Actor& a) {
    if (FollowAnchor(a)) return;
    Object& src = *a.source;
    const uint64_t version = src.poseVersion();
    if (version != a.seenVersion) {
        Part& p = a.parts[0];
        if (src.lossyScale() != p.scale) {
            // A new size is a new shape.
            Requeue(*p.collider);
            return;
        }
        a.object->setWorldTransform(PoseOf(src) * p.local);
        UpdateBounds(a);
    }
    a.seenVersion = version;
    SetAnchor(a, src.root());
}

void PhysicsWorld::Impl::UpdateBounds(Actor& a) {
    if (IsStaticGroup(a.group))
        MoveStaticBounds(a);
    else
        dynamics.updateSingleAabb(a.object.get());
}

void PhysicsWorld::Impl::SyncActor(Actor& a) {
    if (a.kind != ActorKind::Body) {
        SyncStandalone(a);
        return;
    }
    // A kinematic body keeps an anchor as a standalone shape does (a dynamic one never has one): a crowd's
    // body-part bodies then cost a few reads each, all of them of the actor and its anchor.
    const bool kinematic = a.group != kDynamic;
    if (kinematic && FollowAnchor(a)) return;
    btRigidBody* body = a.rigid();
    Object& src = *a.source;
    // A version is a walk up the parent chain: each is read once here. A part's version less the
    // source's counts only the changes between the two, so a body that moves as a whole leaves its
    // compound alone.
    const uint64_t version = src.poseVersion();
    const bool moved = version != a.seenVersion;
    bool partsMoved = false;
    for (std::size_t i = 0; i < a.parts.size() && !partsMoved; ++i)
        if (const Part& p = a.parts[i];
            &p.collider->object() != &src && p.collider->object().poseVersion() - version != p.seenVersion)
            partsMoved = true;
    if (moved && !partsMoved && src.lossyScale() != a.sourceScale) partsMoved = true;  // each part checks
    if (partsMoved) {
        btTransform toCom = a.com.inverse();
        btTransform inverseSource = PoseOf(src).inverse();
        for (std::size_t i = 0; i < a.parts.size(); ++i) {
            Part& p = a.parts[i];
            Object& o = p.collider->object();
            p.seenVersion = o.poseVersion() - version;
            if (o.lossyScale() != p.scale) {
                Requeue(*p.collider);
                return;  // the body is rebuilt at the next flush
            }
            if (&o == &src) continue;
            p.local = inverseSource * PoseOf(o) * CenterOf(p.collider->Describe(), p.scale);
            a.compound->updateChildTransform(static_cast<int>(i), toCom * p.local, false);
        }
        a.compound->recalculateLocalAabb();
        a.paddedKnown = false;  // a new box for the shape
        a.sourceScale = src.lossyScale();
    }
    if (moved || partsMoved) {
        a.seenVersion = version;
        btTransform pose = PoseOf(src) * a.com;
        body->setWorldTransform(pose);
        if (!kinematic) {
            // Moved by its transform: a teleport, not a motion.
            body->setInterpolationWorldTransform(pose);
            body->activate(true);
        }
        UpdateBounds(a);
    }
    // A part whose object has left the body's tree (a collider is not told of a new parent) moves on its
    // own: such a body is always looked at part by part.
    auto inside = [&](const Part& p) {
        for (const Object* o = &p.collider->object(); o; o = o->parent())
            if (o == &src) return true;
        return false;
    };
    if (kinematic && !std::all_of(a.parts.begin(), a.parts.end(), inside))
        a.anchor.Reset();
    else if (kinematic)
        SetAnchor(a, src.root());
}

}  // namespace pe
