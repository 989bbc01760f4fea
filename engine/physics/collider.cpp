/*
 * Keeps each collider's shape settings and its membership of a physics world in step. The pointer
 * physics_ is the shared state: OnEnable sets it and attaches the collider, OnDisable detaches and
 * clears it, and everything between relies on it being non-null only while attached. Setters store
 * their value and then call ShapeChanged, which rejoins the world if there is one; otherwise the
 * value simply waits for the next OnEnable. Describe turns the stored values into a ShapeDesc in
 * local, unscaled units.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/access.h"

namespace pe {

using physics_detail::Access;

namespace {
// Ids count up from 1 in order of construction and are not reused, so 0 is never handed out.
uint64_t NextColliderId() {
    static uint64_t next = 0;
    return ++next;
}
}  // namespace

Object* Collision::object() const { return collider ? &collider->object() : nullptr; }
Object* RaycastHit::object() const { return collider ? &collider->object() : nullptr; }
Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

Collider::Collider() : id_(NextColliderId()) {}

Collider::~Collider() {
    // Covers a collider destroyed while still attached; after OnDisable the pointer is null and
    // nothing is detached twice.
    if (physics_) Access::Detach(*physics_, *this);
}

void Collider::OnEnable() {
    PhysicsWorld* w = world().Service<PhysicsWorld>();
    if (!w) {
        // Shared by all colliders and worlds, so the warning appears once per run, not once per
        // collider.
        static bool warned = false;
        if (!warned) {
            warned = true;
            Log::Warning(
                "physics: this world has no PhysicsWorld service; its colliders collide with nothing");
        }
        return;
    }
    physics_ = w;
    Access::Attach(*w, *this);
}

void Collider::OnDisable() {
    if (!physics_) return;
    Access::Detach(*physics_, *this);
    physics_ = nullptr;
}

// Outside a physics world this does nothing, which lets constructors of subclasses call the
// setters.
void Collider::ShapeChanged() {
    if (!physics_) return;
    // Leaving and joining again rebuilds the shape at the next query or step.
    Access::Detach(*physics_, *this);
    Access::Attach(*physics_, *this);
}

void Collider::SetTrigger(bool trigger) {
    // Setting the same value again returns early and spares a detach and attach.
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    ShapeChanged();
}

void Collider::SetQueryOnly(bool queryOnly) {
    if (queryOnly_ == queryOnly) return;
    queryOnly_ = queryOnly;
    ShapeChanged();
}

void Collider::SetCenter(const Vec3& center) {
    center_ = center;
    ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    // A collider enabled this frame learns its body when the world builds it.
    if (pending_ && physics_) Access::Settle(*physics_);
    return attachedBody_.Get();
}

Bounds Collider::bounds() const {
    if (physics_) return Access::ColliderBounds(*physics_, *this);
    Vec3 p = object().position();
    return {p, p};
}

// --- shapes

void BoxCollider::SetSize(const Vec3& size) {
    // Clamps each component separately: (-1, 2, 3) becomes (0, 2, 3).
    size_ = glm::max(size, Vec3(0));
    ShapeChanged();
}

ShapeDesc BoxCollider::Describe() const {
    ShapeDesc d;
    d.kind = ShapeKind::Box;
    d.halfExtents = size_ * 0.5f;
    d.center = center();
    return d;
}

void SphereCollider::SetRadius(float radius) {
    radius_ = std::max(radius, 0.0f);
    ShapeChanged();
}

ShapeDesc SphereCollider::Describe() const {
    ShapeDesc d;
    d.kind = ShapeKind::Sphere;
    d.radius = radius_;
    d.center = center();
    return d;
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = std::max(radius, 0.0f);
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = std::max(height, 0.0f);
    ShapeChanged();
}

void CapsuleCollider::SetDirection(Axis axis) {
    direction_ = axis;
    ShapeChanged();
}

ShapeDesc CapsuleCollider::Describe() const {
    ShapeDesc d;
    d.kind = ShapeKind::Capsule;
    d.radius = radius_;
    // A capsule cannot be shorter than its two caps: radius 0.5 with height 0.6 is described as
    // 1.0 high. The stored height_ stays 0.6, so shrinking the radius to 0.2 later brings 0.6
    // back.
    d.height = std::max(height_, 2 * radius_);
    d.axis = static_cast<int>(direction_);
    d.center = center();
    return d;
}

void MeshCollider::SetMesh(std::shared_ptr<const TriangleMesh> mesh) {
    mesh_ = std::move(mesh);
    ShapeChanged();
}

ShapeDesc MeshCollider::Describe() const {
    ShapeDesc d;
    d.kind = ShapeKind::Mesh;
    d.mesh = mesh_;
    d.center = center();
    return d;
}

void TerrainCollider::SetHeightField(std::shared_ptr<const HeightField> field) {
    // A null field is accepted and removes the terrain. An invalid one is logged, then treated as
    // null, so it also replaces any earlier field.
    if (field && !field->Valid()) {
        Log::Error(
            Fmt("physics: terrain \"{}\" got a height field of {} x {} samples with {} heights; "
                "it keeps no terrain",
                object().name, field->samplesX, field->samplesZ, field->heights.size()));
        field.reset();
    }
    field_ = std::move(field);
    ShapeChanged();
}

float TerrainCollider::SampleHeight(const Vec3& worldPoint) const {
    if (!field_) return 0;
    Vec3 origin = object().position();
    // The field is sampled in grid coordinates: with the object at (10, 5, 20), the point x 13, z
    // 24 samples (3, 4) and adds 5.
    return origin.y + field_->SampleHeight(worldPoint.x - origin.x, worldPoint.z - origin.z);
}

ShapeDesc TerrainCollider::Describe() const {
    ShapeDesc d;
    d.kind = ShapeKind::HeightField;
    d.heightField = field_;
    // The grid starts at a corner but the shape is placed by its middle, so half the extent is
    // added. A 100 by 60 field with heights from 2 to 10 shifts the centre by (50, 6, 30).
    if (field_)
        d.center = center() + Vec3(field_->SizeX() * 0.5f, (field_->MinHeight() + field_->MaxHeight()) * 0.5f,
                                   field_->SizeZ() * 0.5f);
    return d;
}

}  // namespace pe
