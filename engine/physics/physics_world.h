#pragma once
// The physics world: a service of pe::World that steps rigid bodies at the fixed step, keeps colliders in
// step with their objects' transforms, answers ray, sweep and overlap queries, and delivers trigger and
// collision callbacks to the components of both objects. Headless and windowed runs use the same world.
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/math/math.h"
#include "engine/physics/layers.h"

namespace pe {

class Collider;
class Rigidbody;
class Joint;
namespace physics_detail {
struct Access;
}

// Whether a query reports trigger colliders.
enum class QueryTriggers { Hit, Ignore };

struct RaycastHit {
    Vec3 point{0};
    Vec3 normal{0, 1, 0};    // unit, facing the query
    float distance = 0;      // from the query's origin along its direction
    Ref<Collider> collider;  // empty once the struck collider is destroyed
    // The struck collider's object and body; nullptr once it is gone or when it has none.
    Object* object() const;
    Rigidbody* rigidbody() const;
};

// How deep a shape overlaps a collider: moving it `depth` along `normal` separates them.
struct Penetration {
    Vec3 normal{0, 1, 0};
    float depth = 0;
    Ref<Collider> collider;
};

// The solid colliders that stand fixed in a box, as the queries see them there. A query inside the box
// that leaves triggers out answers the same at two moments whose snapshots are the same.
struct FixedSolids {
    struct Entry {
        int actor = -1;
        const Collider* collider = nullptr;
        int layer = 0;
        std::array<float, 12> pose{};  // rotation rows and position of the collision shape
        bool operator==(const Entry&) const = default;
    };
    // False while a body or a character reaches into the box: those move by themselves.
    bool settled = false;
    uint64_t serial = 0;  // counts colliders coming and going anywhere in the world
    std::vector<Entry> entries;
    // Both settled, the same colliders in the same places.
    bool SameAs(const FixedSolids& other) const {
        return settled && other.settled && serial == other.serial && entries == other.entries;
    }
};

struct PhysicsOptions {
    Vec3 gravity{0, -9.81f, 0};
    int solverIterations = 10;
};

struct PhysicsStats {
    int colliders = 0;
    int bodies = 0;
    int awakeBodies = 0;
    int joints = 0;
};

class PhysicsWorld final : public WorldService {
  public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // Rays and sweeps never reach further than this (an "unlimited" ray included), in metres.
    static constexpr float kMaxQueryDistance = 10000;

    explicit PhysicsWorld(PhysicsOptions options = {});
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // One simulation step of `dt` seconds, then the callbacks of what started or stopped touching.
    void FixedStep(World& world, float dt) override;

    const Vec3& gravity() const;
    void SetGravity(const Vec3& gravity);

    // The nearest collider on a layer in `mask` along the ray; nothing for a zero direction. A collider
    // that contains the origin is not reported, nor `ignore`.
    std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction,
                                      float maxDistance = kInfinity, uint32_t mask = LayerMask::kEverything,
                                      QueryTriggers triggers = QueryTriggers::Hit,
                                      const Collider* ignore = nullptr);
    // Every collider along the ray, each once at its nearest hit, nearest first.
    std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction,
                                       float maxDistance = kInfinity, uint32_t mask = LayerMask::kEverything,
                                       QueryTriggers triggers = QueryTriggers::Hit);
    // Every collider that overlaps the sphere, each once.
    std::vector<Collider*> OverlapSphere(const Vec3& center, float radius,
                                         uint32_t mask = LayerMask::kEverything,
                                         QueryTriggers triggers = QueryTriggers::Hit);
    // The first collider met by a capsule (sphere centres p0 and p1) swept along `direction`; `ignore`
    // is left out. A collider the capsule already overlaps at the start is not reported.
    std::optional<RaycastHit> CapsuleCast(const Vec3& p0, const Vec3& p1, float radius, const Vec3& direction,
                                          float maxDistance = kInfinity,
                                          uint32_t mask = LayerMask::kEverything,
                                          QueryTriggers triggers = QueryTriggers::Ignore,
                                          const Collider* ignore = nullptr);
    std::optional<RaycastHit> SphereCast(const Vec3& origin, float radius, const Vec3& direction,
                                         float maxDistance = kInfinity,
                                         uint32_t mask = LayerMask::kEverything,
                                         QueryTriggers triggers = QueryTriggers::Ignore);
    // How a capsule placed here overlaps solid colliders (triggers never count); `ignore` is left out.
    std::vector<Penetration> CapsulePenetrations(const Vec3& p0, const Vec3& p1, float radius,
                                                 uint32_t mask = LayerMask::kEverything,
                                                 const Collider* ignore = nullptr);

    // What stands fixed in the box between `min` and `max`; `ignore` is left out.
    FixedSolids FixedSolidsIn(const Vec3& min, const Vec3& max, const Collider* ignore = nullptr);

    // Brings every collider up to its object's present pose. Queries and steps do this once a frame by
    // themselves; call it after moving an object when a query in the same frame must see the move.
    void SyncTransforms();

    PhysicsStats stats() const;

    struct Impl;

  private:
    friend struct physics_detail::Access;
    std::unique_ptr<Impl> impl_;
};

}  // namespace pe
