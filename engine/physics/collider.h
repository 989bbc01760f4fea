#pragma once
// Colliders: the shapes the physics world knows. Each is a component; its layer is its object's layer.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "engine/physics/shape_desc.h"

namespace pe {

class PhysicsWorld;
class Rigidbody;
namespace physics_detail {
struct Access;
}

// An axis-aligned box in world space.
struct Bounds {
    Vec3 min{0};
    Vec3 max{0};
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
    bool Contains(const Vec3& p) const {
        return p.x >= min.x && p.y >= min.y && p.z >= min.z && p.x <= max.x && p.y <= max.y && p.z <= max.z;
    }
};

// Two colliders that started touching, told from one side.
struct Collision {
    Ref<Collider> collider;    // the other collider
    Ref<Rigidbody> rigidbody;  // the other collider's body; empty when it has none
    Vec3 point{0};             // a contact point in world space
    Vec3 normal{0, 1, 0};      // unit, pointing from the other collider towards this one
    Vec3 relativeVelocity{0};  // the other's velocity minus this one's, just before the impact
    // The other collider's object, or nullptr once it is destroyed.
    Object* object() const;
};

class Collider : public Component {
  public:
    Collider();
    ~Collider() override;

    // A trigger reports overlaps (OnTriggerEnter/Exit) and pushes nothing.
    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    // A query-only collider is found by rays, sweeps and overlap tests (as a trigger or a solid, by its
    // trigger flag) but touches nothing and reports no overlaps: a sensor that only queries read, such
    // as the range within which a passing ray counts as noticed. It never pairs with anything in the
    // physics step, which is what makes hundreds of them cheap.
    bool isQueryOnly() const { return queryOnly_; }
    void SetQueryOnly(bool queryOnly);
    // Where the shape's middle sits in the object's local space.
    const Vec3& center() const { return center_; }
    void SetCenter(const Vec3& center);

    int layer() const { return object().layer; }
    // The rigid body that moves this collider (on its object or a parent), or nullptr when it is static
    // or not in a physics world.
    Rigidbody* attachedRigidbody() const;
    // World-space box around the shape; a point at the object's position while not in a physics world.
    Bounds bounds() const;
    // True while the collider is part of a physics world (enabled, on an active object, with the service).
    bool inPhysicsWorld() const { return physics_ != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

    // The shape in the object's local units (unscaled).
    virtual ShapeDesc Describe() const = 0;

  protected:
    // Subclasses call this after a change of shape, so the physics world rebuilds it.
    void ShapeChanged();

  private:
    friend struct physics_detail::Access;

    bool isTrigger_ = false;
    bool queryOnly_ = false;
    Vec3 center_{0};
    // Book-keeping of the physics world this collider is in.
    PhysicsWorld* physics_ = nullptr;
    uint64_t id_;
    int actor_ = -1;
    int part_ = -1;
    bool pending_ = false;
    Ref<Rigidbody> attachedBody_;
};

class BoxCollider final : public Collider {
  public:
    const Vec3& size() const { return size_; }
    void SetSize(const Vec3& size);
    ShapeDesc Describe() const override;

  private:
    Vec3 size_{1};
};

class SphereCollider final : public Collider {
  public:
    float radius() const { return radius_; }
    void SetRadius(float radius);
    ShapeDesc Describe() const override;

  private:
    float radius_ = 0.5f;
};

enum class Axis { X = 0, Y = 1, Z = 2 };

class CapsuleCollider final : public Collider {
  public:
    float radius() const { return radius_; }
    // End to end, caps included; never less than twice the radius.
    float height() const { return height_; }
    Axis direction() const { return direction_; }
    void SetRadius(float radius);
    void SetHeight(float height);
    void SetDirection(Axis axis);
    ShapeDesc Describe() const override;

  private:
    float radius_ = 0.5f;
    float height_ = 2;
    Axis direction_ = Axis::Y;
};

// A static triangle mesh (level geometry). Under a rigid body it still does not move with the body's
// simulation: it follows its object's transform like any static collider.
class MeshCollider final : public Collider {
  public:
    const std::shared_ptr<const TriangleMesh>& mesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<const TriangleMesh> mesh);
    ShapeDesc Describe() const override;

  private:
    std::shared_ptr<const TriangleMesh> mesh_;
};

// A static height-field terrain; the grid starts at the object's origin (see HeightField).
class TerrainCollider final : public Collider {
  public:
    const std::shared_ptr<const HeightField>& heightField() const { return field_; }
    void SetHeightField(std::shared_ptr<const HeightField> field);
    // The terrain's surface height under a world point (x, z), by the object's position; the object is
    // expected not to be rotated or scaled. Clamped to the grid's edges; 0 without a field.
    float SampleHeight(const Vec3& worldPoint) const;
    ShapeDesc Describe() const override;

  private:
    std::shared_ptr<const HeightField> field_;
};

}  // namespace pe
