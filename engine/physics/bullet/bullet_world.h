#pragma once
// Private to engine/physics/bullet, the only files that include Bullet: the Bullet side of PhysicsWorld.
//
// Each collider lives in an actor, one Bullet collision object: a static collider, a trigger or the
// character motor's capsule stands alone; the solid colliders of a rigid body (on its object and the
// children it moves) are the parts of one compound shape. Actors are found from Bullet by index
// (btCollisionObject user index), so Bullet never holds a pointer into a component.
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/physics/access.h"
#include "engine/physics/contact_tracker.h"

namespace pe {

namespace bullet {

// Broadphase groups. Bullet pairs two objects only when each one's group is in the other's mask, which
// leaves out pairs that can never matter (a static wall and a static rock, two static triggers).
enum Group : int {
    kStaticSolid = 1,
    kDynamic = 2,
    kKinematic = 4,
    kStaticTrigger = 8,
    kMovingTrigger = 16,
    kCharacter = 32,
    kQueryOnly = 64,  // pairs with nothing: only queries find it
};
int MaskOf(int group);
// Groups whose objects Bullet treats as fixed: when one is moved, its padded bounds move with it.
inline bool IsStaticGroup(int group) {
    return group == kStaticSolid || group == kStaticTrigger || group == kQueryOnly;
}

// A body that physics does not move: kinematic, or found only by queries.
inline bool MovedByTransform(const Rigidbody& b) { return b.isKinematic() || b.isQueryOnly(); }

inline btVector3 ToBt(const Vec3& v) { return btVector3(v.x, v.y, v.z); }
inline Vec3 ToVec(const btVector3& v) {
    return Vec3(static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z()));
}
inline btQuaternion ToBt(const Quat& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Quat ToQuat(const btQuaternion& q) {
    return Quat(static_cast<float>(q.w()), static_cast<float>(q.x()), static_cast<float>(q.y()),
                static_cast<float>(q.z()));
}
// World position and rotation of an object (scale is baked into shapes).
inline btTransform PoseOf(const Object& o) { return btTransform(ToBt(o.rotation()), ToBt(o.position())); }

enum class ActorKind { Static, Trigger, Body, Character };

// A built Bullet shape and the data it reads from, which must outlive it.
struct Shape {
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleIndexVertexArray> meshArray;
    std::vector<btScalar> vertices;
    std::vector<int> indices;
    std::shared_ptr<const HeightField> field;
    float minHeight = 0, maxHeight = 0;  // of the field, read once
    float volume = 0;                    // cubic metres, weighs the part in its body's centre of mass
};

struct Part {
    Collider* collider = nullptr;
    std::unique_ptr<Shape> shape;
    btTransform local = btTransform::getIdentity();  // in the actor's source object's frame
    // Bodies' parts: the changes of pose between the part's object and the body's, when last looked at;
    // a standalone actor's only part keeps none.
    uint64_t seenVersion = 0;
    Vec3 scale{1};
};

struct Actor {
    // What every step's sync reads of an actor that follows its anchor comes first, in the same few cache
    // lines: hundreds of moving actors are looked at every step, most of them to find nothing changed.
    ActorKind kind = ActorKind::Static;
    int group = kStaticSolid;
    std::unique_ptr<btCollisionObject> object;  // a btRigidBody for bodies
    // Standalone actors and kinematic bodies: where the shape sits relative to the root of its object's
    // tree, valid while nothing below the root has moved (its below-version stays the same). A shape on
    // a bone then follows its character without a walk up the bones or a rebuild of their matrices.
    Ref<Object> anchor;
    uint64_t anchorOwnVersion = 0;
    uint64_t anchorBelowVersion = 0;
    Vec3 anchorScale{1};
    btTransform fromAnchor = btTransform::getIdentity();
    // Actors that Bullet treats as fixed: the padded bounds last given to the broadphase, and the shape's
    // own box (margin included) in the collision object's frame, so a move that stays inside the padding
    // reads neither the shape nor the broadphase proxy. Unknown until the first such move.
    bool paddedKnown = false;
    bool roundShape = false;  // a sphere: its box does not turn with it
    btVector3 paddedMin{0, 0, 0}, paddedMax{0, 0, 0};
    btVector3 shapeMin{0, 0, 0}, shapeMax{0, 0, 0};

    std::unique_ptr<btCompoundShape> compound;      // bodies
    std::unique_ptr<btCollisionShape> placeholder;  // a body without colliders
    std::vector<Part> parts;
    Object* source = nullptr;  // the object whose pose the actor follows
    Rigidbody* body = nullptr;
    uint64_t seenVersion = 0;
    Vec3 sourceScale{1};                           // bodies: the source's scale, which the parts' shapes have
    btTransform com = btTransform::getIdentity();  // bodies: centre of mass in the source's frame
    btVector3 linearBefore{0, 0, 0};
    btVector3 angularBefore{0, 0, 0};
    bool partsChanged = false;
    bool inWorld = false;
    bool ownRay = false;  // a terrain: rays walk its grid themselves

    btRigidBody* rigid() const { return static_cast<btRigidBody*>(object.get()); }
    bool queryOnly() const { return group == kQueryOnly; }
};

// The actors, in chunks of side-by-side storage: the step's walk over many actors then reads memory in
// order rather than chasing one allocation per actor. A slot keeps its address while in use; an empty slot
// is a freed actor's, waiting to be reused.
class ActorSlots {
  public:
    class Slot {
      public:
        explicit operator bool() const { return actor_.has_value(); }
        Actor* operator->() { return &*actor_; }
        const Actor* operator->() const { return &*actor_; }
        Actor& operator*() { return *actor_; }
        const Actor& operator*() const { return *actor_; }
        Actor* get() { return actor_ ? &*actor_ : nullptr; }
        const Actor* get() const { return actor_ ? &*actor_ : nullptr; }
        void emplace() { actor_.emplace(); }
        void reset() { actor_.reset(); }

      private:
        std::optional<Actor> actor_;
    };

    std::size_t size() const { return size_; }
    Slot& operator[](std::size_t i) { return (*chunks_[i / kChunk])[i % kChunk]; }
    const Slot& operator[](std::size_t i) const { return (*chunks_[i / kChunk])[i % kChunk]; }
    // A new slot at the end, holding a new actor.
    void Append() {
        if (size_ % kChunk == 0) chunks_.push_back(std::make_unique<std::array<Slot, kChunk>>());
        (*this)[size_++].emplace();
    }
    template <typename F>
    void ForEach(F&& f) {
        for (std::size_t i = 0; i < size_; ++i)
            if (Slot& s = (*this)[i]) f(*s);
    }
    template <typename F>
    void ForEach(F&& f) const {
        for (std::size_t i = 0; i < size_; ++i)
            if (const Slot& s = (*this)[i]) f(*s);
    }

  private:
    static constexpr std::size_t kChunk = 32;
    std::vector<std::unique_ptr<std::array<Slot, kChunk>>> chunks_;
    std::size_t size_ = 0;
};

struct JointLink {
    Joint* joint = nullptr;  // null: a free slot
    std::unique_ptr<btTypedConstraint> constraint;
    int actorA = -1;
    int actorB = -1;  // -1: tied to the world
};

// Which colliders a query reports.
struct Filter {
    uint32_t mask = LayerMask::kEverything;
    bool triggers = true;
    const Collider* ignore = nullptr;
};

std::unique_ptr<Shape> BuildShape(const ShapeDesc& desc, const Vec3& scale);
// The shape's own frame in its object's frame: the scaled centre (capsules pick their axis by class).
btTransform CenterOf(const ShapeDesc& desc, const Vec3& scale);

}  // namespace bullet

struct PhysicsWorld::Impl {
    explicit Impl(const PhysicsOptions& options);
    ~Impl();

    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &config};
    // Query-only colliders live in a world of their own that is never stepped: its broadphase only
    // answers queries, so the step's search for overlapping boxes never meets them.
    btDbvtBroadphase queryBroadphase;
    btCollisionWorld queryWorld{&dispatcher, &queryBroadphase, &config};
    Vec3 gravity{0, -9.81f, 0};

    bullet::ActorSlots actors;
    // The bodies that physics moves (indices into actors), listed afresh once a body comes, goes or
    // changes its kind.
    std::vector<int> dynamicBodies;
    bool dynamicBodiesStale = true;
    std::vector<int> freeActors;
    std::vector<bullet::JointLink> links;
    std::vector<Ref<Collider>> pendingColliders;
    std::vector<Ref<Rigidbody>> pendingBodies;
    std::vector<Ref<Joint>> waitingJoints;
    std::vector<int> terrains;       // actors whose rays we answer ourselves
    std::vector<int> changedBodies;  // bodies whose parts changed since the last flush
    bool jointsDirty = false;        // a waiting joint may find its bodies now
    physics_detail::ContactTracker contacts;
    World* world = nullptr;
    int64_t syncedFrame = -1;
    uint64_t actorSerial = 0;  // counts actors made and freed: a collider that came, went or was rebuilt

    // --- actors.cpp: membership and transforms
    // Const as a look-up, not as a promise about the actor (as with the owning pointers the actors once
    // were).
    bullet::Actor* ActorAt(int index) const {
        return index >= 0 && index < static_cast<int>(actors.size())
                   ? const_cast<bullet::ActorSlots&>(actors)[static_cast<std::size_t>(index)].get()
                   : nullptr;
    }
    Collider* PartCollider(const bullet::Actor& a, int childIndex) const;
    // Builds what was enabled since the last call and brings poses up to date once a frame.
    void Prepare();
    void Flush();
    void SyncAll();
    void SyncActor(bullet::Actor& a);
    void SyncStandalone(bullet::Actor& a);
    // The common case of a crowd: nothing below the root of the actor's tree moved since its anchor was
    // set, so the actor keeps its place relative to the root and follows it (or stays) without a walk up
    // its parent chain. False when that does not hold and the actor must be looked at afresh.
    bool FollowAnchor(bullet::Actor& a);
    void SetAnchor(bullet::Actor& a, Object& root);
    // New bounds for a moved standalone actor or body: padded ones for the static groups.
    void UpdateBounds(bullet::Actor& a);
    // A static collider or trigger that its object moved: its broadphase bounds, padded.
    void MoveStaticBounds(bullet::Actor& a);
    void Place(Collider& c);
    void PlaceStandalone(Collider& c, bullet::ActorKind kind, int group, const ShapeDesc& desc);
    void RemoveCollider(Collider& c);
    void CreateBody(Rigidbody& rb);
    void RemoveBody(Rigidbody& rb);
    void RebuildBody(int index);
    void ApplySettings(bullet::Actor& a);
    int NewActor();
    void FreeActor(int index);
    // Out of whichever collision world holds it.
    void TakeOut(bullet::Actor& a);
    // The collision world that holds (or is to hold) the actor: the query world for a query-only one.
    btCollisionWorld& WorldOf(const bullet::Actor& a) {
        return a.queryOnly() ? queryWorld : static_cast<btCollisionWorld&>(dynamics);
    }
    Rigidbody* NearestBody(const Collider& c) const;
    void Requeue(Collider& c);
    void MarkChanged(int bodyIndex);

    // --- simulation.cpp: stepping, contacts, joints
    void Step(float dt);
    void WriteBack();
    void CollectContacts();
    btVector3 VelocityAt(const bullet::Actor& a, const btVector3& point) const;
    void TryJoints();
    bool TryCreate(Joint& j);
    void DropLink(int link, bool wait);
    void DropJointsOf(int actor);
    void UpdateJointsEnabled(int actor);

    // --- queries.cpp
    bool Accepts(const bullet::Actor& a, const bullet::Filter& f) const;
    static bool AcceptsPart(const Collider& c, const bullet::Filter& f);
};

}  // namespace pe
