// Stepping the simulation, writing bodies back to their objects, contacts, body motion and joints.
#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/bullet/bullet_world.h"
#include "engine/physics/character_motor.h"

namespace pe {

using physics_detail::Access;
using namespace bullet;

namespace {

// Solid contacts further apart than this are near misses that Bullet keeps for later.
constexpr btScalar kTouchDistance = 0.001f;

// Counts the ancestors of an object: 0 for a root, 2 for a grandchild of a root. WriteBack sorts
// by it.
int Depth(const Object& o) {
    int d = 0;
    for (const Object* p = o.parent(); p; p = p->parent()) ++d;
    return d;
}

}  // namespace

void PhysicsWorld::FixedStep(World& world, float dt) {
    impl_->world = &world;
    impl_->Step(dt);
}

// The order matters. Pending changes are flushed and synced first so the solver sees them,
// velocities are saved before the solver alters them, and contacts are read afterwards from the
// manifolds this step left behind.
void PhysicsWorld::Impl::Step(float dt) {
    Flush();
    SyncAll();
    if (dynamicBodiesStale) {
        // Only bodies that physics moves have motion to keep and poses to write back: hundreds of kinematic
        // and query-only bodies are not looked at again this step.
        dynamicBodiesStale = false;
        // The list keeps indices into actors, and the loops over it dereference them without a
        // null check. Whatever removes an actor or changes its group has to set dynamicBodiesStale
        // before the next step.
        dynamicBodies.clear();
        for (std::size_t i = 0; i < actors.size(); ++i)
            if (const Actor* a = actors[i].get(); a && a->kind == ActorKind::Body && a->group == kDynamic)
                dynamicBodies.push_back(static_cast<int>(i));
    }
    // The solver cancels the approach speed on impact. A body that lands at 5 units per second and
    // stops would read 0 afterwards, so VelocityAt reports these saved values for contacts.
    for (int i : dynamicBodies) {
        Actor& a = *actors[static_cast<std::size_t>(i)];
        a.linearBefore = a.rigid()->getLinearVelocity();
        a.angularBefore = a.rigid()->getAngularVelocity();
    }
    // One step of exactly dt: the world already runs at a fixed step.
    dynamics.stepSimulation(dt, 0, dt);
    WriteBack();
    CollectContacts();
    contacts.EndStep();
}

// Bodies that Bullet has put to sleep are skipped, so their objects keep the pose they already
// have.
void PhysicsWorld::Impl::WriteBack() {
    std::vector<std::pair<int, Actor*>> moving;
    for (int i : dynamicBodies)
        if (Actor* a = actors[static_cast<std::size_t>(i)].get(); a->object->isActive())
            moving.emplace_back(Depth(*a->source), a);
    // Parents first: a child's world pose is only right once its parent has moved.
    std::stable_sort(moving.begin(), moving.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    // Bullet's transform sits at the centre of mass, and com leads from the object's pose to it,
    // so its inverse leads back. With com one unit up and an unrotated body at y = 5, the object
    // goes to y = 4.
    for (auto& [depth, a] : moving) {
        btTransform t = a->object->getWorldTransform() * a->com.inverse();
        a->source->SetPose(ToVec(t.getOrigin()), ToQuat(t.getRotation()));
    }
    // Only now are all the poses final; remember them so the next sync does not take them for teleports.
    for (auto& [depth, a] : moving) {
        // A part's version is stored as its distance from the body's version. With the body at 12
        // and the part at 15 it holds 3, which stays the same when both advance equally. The
        // body's value must therefore be set first.
        a->seenVersion = a->source->poseVersion();
        for (Part& p : a->parts) p.seenVersion = p.collider->object().poseVersion() - a->seenVersion;
    }
}

// Gives the velocity of an actor at a world point. Characters answer with their motor's velocity
// whatever the point is, and actors that are neither characters nor bodies count as standing
// still.
btVector3 PhysicsWorld::Impl::VelocityAt(const Actor& a, const btVector3& point) const {
    if (a.kind == ActorKind::Character) {
        if (auto* motor = dynamic_cast<CharacterMotor*>(a.parts[0].collider)) return ToBt(motor->velocity());
        return btVector3(0, 0, 0);
    }
    if (a.kind != ActorKind::Body) return btVector3(0, 0, 0);
    // The arm runs from the centre of mass, and spin adds angular x r to the linear velocity. An
    // angular velocity of (0, 0, 2) with r = (1, 0, 0) adds (0, 2, 0).
    btVector3 r = point - a.object->getWorldTransform().getOrigin();
    // A kinematic body's motion is what its transform did over this step.
    if (a.group != kDynamic) return a.rigid()->getLinearVelocity() + a.rigid()->getAngularVelocity().cross(r);
    return a.linearBefore + a.angularBefore.cross(r);
}

void PhysicsWorld::Impl::CollectContacts() {
    contacts.BeginStep();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const int points = m->getNumContacts();
        // Bullet keeps a manifold while two bounding boxes overlap, even when the shapes inside
        // have no contact point.
        if (points == 0) continue;
        const Actor* a = ActorAt(m->getBody0()->getUserIndex());
        const Actor* b = ActorAt(m->getBody1()->getUserIndex());
        if (!a || !b) continue;
        const bool trigger = a->kind == ActorKind::Trigger || b->kind == ActorKind::Trigger;
        for (int j = 0; j < points; ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            // Distance is negative when shapes penetrate. A gap of 0.0005 still counts as a touch
            // between solids, but a trigger needs a distance of 0 or less.
            if (pt.getDistance() > (trigger ? 0 : kTouchDistance)) continue;
            // Contacts are reported by collider, not by body, so each index has to be paired with
            // the actor from the same side of the manifold.
            Collider* ca = PartCollider(*a, pt.m_index0);
            Collider* cb = PartCollider(*b, pt.m_index1);
            if (!ca || !cb) continue;
            // This runs for every accepted point, so one pair of colliders can be reported several
            // times in a step.
            if (trigger)
                contacts.Overlap(*ca, *cb);
            else
                contacts.Touch(*ca, *cb, ToVec(pt.getPositionWorldOnB()), ToVec(pt.m_normalWorldOnB),
                               ToVec(VelocityAt(*a, pt.getPositionWorldOnA())),
                               ToVec(VelocityAt(*b, pt.getPositionWorldOnB())));
        }
    }
}

// --- body motion

namespace {
// Returns null while the component has no actor, and callers then fall back on the values stored
// in the component.
btRigidBody* BodyOf(PhysicsWorld::Impl& impl, const Rigidbody& b) {
    const Actor* a = impl.ActorAt(Access::Actor(b));
    return a ? a->rigid() : nullptr;
}
}  // namespace

physics_detail::Motion Access::ReadMotion(PhysicsWorld& w, const Rigidbody& b) {
    btRigidBody* body = BodyOf(Of(w), b);
    if (!body) return {b.velocity_, b.angularVelocity_};
    return {ToVec(body->getLinearVelocity()), ToVec(body->getAngularVelocity())};
}

// A null pointer leaves that velocity as it is, so either one can be set alone.
void Access::WriteMotion(PhysicsWorld& w, Rigidbody& b, const Vec3* linear, const Vec3* angular) {
    btRigidBody* body = BodyOf(Of(w), b);
    if (!body) return;  // applied when the body is built
    if (linear) body->setLinearVelocity(ToBt(*linear));
    if (angular) body->setAngularVelocity(ToBt(*angular));
    // Setting a velocity does not wake a sleeping Bullet body. It is woken here unless sleep was
    // asked for, which a plain velocity write must not undo.
    if (!MovedByTransform(b) && !b.sleepRequested_) body->activate(true);
}

void Access::Push(PhysicsWorld& w, Rigidbody& b, const Vec3& force, const Vec3& torque, ForceMode mode) {
    auto& impl = Of(w);
    // A body made this frame is built on first use, so a push right after spawning lands.
    if (Pending(b)) impl.Flush();
    btRigidBody* body = BodyOf(impl, b);
    if (!body || MovedByTransform(b)) return;
    b.sleepRequested_ = false;
    body->activate(true);
    const btVector3 f = ToBt(force), t = ToBt(torque);
    // Bullet stores the inverse inertia, so inverting it gives the world-space tensor that turns
    // an angular acceleration into a torque.
    const btMatrix3x3 inertia = body->getInvInertiaTensorWorld().inverse();
    switch (mode) {
        case ForceMode::Force:
            body->applyCentralForce(f);
            body->applyTorque(t);
            break;
        case ForceMode::Acceleration:
            // Multiplying by mass cancels Bullet's division by it: an acceleration of 3 on a mass
            // of 2 becomes a force of 6.
            body->applyCentralForce(f * b.mass());
            body->applyTorque(inertia * t);
            break;
        case ForceMode::Impulse:
            body->applyCentralImpulse(f);
            body->applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            body->setLinearVelocity(body->getLinearVelocity() + f);
            body->setAngularVelocity(body->getAngularVelocity() + t);
            break;
    }
}

void Access::SetSleeping(PhysicsWorld& w, Rigidbody& b, bool sleeping) {
    btRigidBody* body = BodyOf(Of(w), b);
    if (!body || MovedByTransform(b)) return;
    // Velocities are cleared first so the body does not resume its old motion when it wakes.
    if (sleeping) {
        body->setLinearVelocity(btVector3(0, 0, 0));
        body->setAngularVelocity(btVector3(0, 0, 0));
        body->forceActivationState(ISLAND_SLEEPING);
    } else {
        body->forceActivationState(ACTIVE_TAG);
        // The forced state alone leaves the deactivation timer running; activate also resets it,
        // so the body does not doze off again at once.
        body->activate(true);
    }
}

bool Access::IsSleeping(PhysicsWorld& w, const Rigidbody& b) {
    btRigidBody* body = BodyOf(Of(w), b);
    if (!body) return b.sleepRequested_;
    return !MovedByTransform(b) && body->getActivationState() == ISLAND_SLEEPING;
}

// --- joints

void Access::Attach(PhysicsWorld& w, Joint& j) {
    auto& impl = Of(w);
    // A joint is either waiting or linked, never queued twice. Creation is left to TryJoints,
    // since the bodies may not exist yet.
    if (Waiting(j) || Link(j) >= 0) return;
    Waiting(j) = true;
    impl.waitingJoints.emplace_back(&j);
    impl.jointsDirty = true;
}

void Access::Detach(PhysicsWorld& w, Joint& j) {
    auto& impl = Of(w);
    if (Waiting(j)) {
        Waiting(j) = false;
        std::erase_if(impl.waitingJoints, [&](const Ref<Joint>& r) { return !r || r.Get() == &j; });
    }
    // Passing false keeps the dropped joint from being queued again.
    if (Link(j) >= 0) impl.DropLink(Link(j), false);
}

void PhysicsWorld::Impl::TryJoints() {
    jointsDirty = false;
    // The queue is moved aside so that joints which still cannot be built can be put back while
    // the loop runs over the old list.
    auto waiting = std::move(waitingJoints);
    waitingJoints.clear();
    for (auto& ref : waiting) {
        Joint* j = ref.Get();
        if (!j || !Access::Waiting(*j)) continue;
        if (TryCreate(*j))
            Access::Waiting(*j) = false;
        else
            waitingJoints.push_back(ref);
    }
}

bool PhysicsWorld::Impl::TryCreate(Joint& j) {
    Rigidbody* own = j.object().GetComponent<Rigidbody>();
    Rigidbody* other = j.connectedBody.Get();
    Actor* a = own ? ActorAt(Access::Actor(*own)) : nullptr;
    Actor* b = other ? ActorAt(Access::Actor(*other)) : nullptr;
    // A joint without a connected body is valid and ties its own body to the world. A connected
    // body that has no actor yet makes the joint wait.
    if (!a || (other && !b)) return false;  // waits until its bodies are simulated
    if (a == b) {
        Log::Error(
            Fmt("physics: the joint on \"{}\" ties its body to itself; it holds nothing", j.object().name));
        return false;
    }
    // The joint's frame in the world, then in each body's centre-of-mass frame. The poses come from the
    // objects, which may be ahead of the bodies until the next sync.
    const JointDesc desc = j.Describe();
    // An axis of almost zero length cannot be normalised, so world X stands in for it.
    Vec3 axis = j.object().rotation() * j.axis;
    axis = glm::dot(axis, axis) > 1e-12f ? glm::normalize(axis) : Vec3(1, 0, 0);
    // Bullet hinges turn about the frame's Z axis and cone-twist joints twist about its X axis, so
    // that axis is the one rotated onto the joint's.
    const Vec3 frameAxis = desc.kind == JointDesc::Kind::Hinge ? Vec3(0, 0, 1) : Vec3(1, 0, 0);
    const btTransform frame(ToBt(glm::rotation(frameAxis, axis)), ToBt(j.object().TransformPoint(j.anchor)));
    // Pose times com is the body's centre-of-mass transform. Without rotation, a centre of mass at
    // y = 1 and an anchor at y = 3 give a local height of 2.
    const btTransform frameA = (PoseOf(*a->source) * a->com).inverse() * frame;
    btRigidBody* ra = a->rigid();
    std::unique_ptr<btTypedConstraint> constraint;
    if (desc.kind == JointDesc::Kind::Hinge) {
        std::unique_ptr<btHingeConstraint> hinge;
        if (b)
            hinge = std::make_unique<btHingeConstraint>(*ra, *b->rigid(), frameA,
                                                        (PoseOf(*b->source) * b->com).inverse() * frame);
        else
            hinge = std::make_unique<btHingeConstraint>(*ra, frameA);
        if (desc.useLimits)
            hinge->setLimit(desc.minAngleDegrees * kDegToRad, desc.maxAngleDegrees * kDegToRad);
        constraint = std::move(hinge);
    } else {
        std::unique_ptr<btConeTwistConstraint> cone;
        if (b)
            cone = std::make_unique<btConeTwistConstraint>(*ra, *b->rigid(), frameA,
                                                           (PoseOf(*b->source) * b->com).inverse() * frame);
        else
            cone = std::make_unique<btConeTwistConstraint>(*ra, frameA);
        const float swing = desc.swingLimitDegrees * kDegToRad;
        cone->setLimit(swing, swing, desc.twistLimitDegrees * kDegToRad);
        constraint = std::move(cone);
    }
    // Neighbouring parts overlap at the joint; they must not push each other apart.
    dynamics.addConstraint(constraint.get(), true);
    // Joints remember their slot by index, so emptied slots are reused and links is not compacted.
    auto slot = std::find_if(links.begin(), links.end(), [](const JointLink& l) { return !l.joint; });
    if (slot == links.end()) slot = links.insert(links.end(), JointLink{});
    slot->joint = &j;
    slot->constraint = std::move(constraint);
    slot->actorA = Access::Actor(*own);
    slot->actorB = other ? Access::Actor(*other) : -1;
    Access::Link(j) = static_cast<int>(slot - links.begin());
    UpdateJointsEnabled(slot->actorA);
    return true;
}

// The link must be in use. The constraint leaves the dynamics world before it is destroyed, as
// Bullet holds a raw pointer to it. With wait set, the joint is queued to be rebuilt.
void PhysicsWorld::Impl::DropLink(int link, bool wait) {
    JointLink& l = links[static_cast<std::size_t>(link)];
    dynamics.removeConstraint(l.constraint.get());
    l.constraint.reset();
    Joint* j = l.joint;
    l.joint = nullptr;
    Access::Link(*j) = -1;
    if (wait) {
        Access::Waiting(*j) = true;
        waitingJoints.emplace_back(j);
        jointsDirty = true;
    }
}

// Must run while the actor's body still exists, because the constraints refer to it.
void PhysicsWorld::Impl::DropJointsOf(int actor) {
    for (std::size_t i = 0; i < links.size(); ++i)
        if (links[i].joint && (links[i].actorA == actor || links[i].actorB == actor))
            DropLink(static_cast<int>(i), true);
}

// The missing actor of a world joint (index -1) counts as still. A kinematic body tied to the
// world is therefore disabled, while a dynamic one stays enabled.
void PhysicsWorld::Impl::UpdateJointsEnabled(int actor) {
    auto still = [&](int index) {
        const Actor* a = ActorAt(index);
        return !a || MovedByTransform(*a->body);
    };
    // Between two bodies that physics does not move a joint has nothing to do.
    for (auto& l : links)
        if (l.joint && (l.actorA == actor || l.actorB == actor))
            l.constraint->setEnabled(!(still(l.actorA) && still(l.actorB)));
}

}  // namespace pe
