#pragma once
// Internal: turns the pairs touching after each step into enter and exit callbacks. Pairs are keyed by
// collider ids, never by address, and every callback re-checks that both colliders still live.
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/physics/collider.h"

namespace pe::physics_detail {

class ContactTracker {
  public:
    // The pairs of one step are reported between BeginStep and EndStep.
    void BeginStep();
    // A trigger and another collider overlap.
    void Overlap(Collider& a, Collider& b);
    // Two solid colliders touch; `normalOnB` points from b towards a, velocities are from just before.
    void Touch(Collider& a, Collider& b, const Vec3& point, const Vec3& normalOnB, const Vec3& velocityA,
               const Vec3& velocityB);
    // Delivers the step's callbacks: exits of colliders that left, trigger enters and exits, collision
    // enters. Of a trigger pair the trigger's side hears first.
    void EndStep();

    // A collider leaves the world: its trigger pairs end (reported at the next EndStep if both colliders
    // still live then) and its collision pairs are forgotten.
    void Forget(Collider& c);

    int overlapCount() const { return static_cast<int>(overlaps_.size()); }

  private:
    struct Key {
        uint64_t a, b;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            return std::hash<uint64_t>()(k.a * 0x9E3779B97F4A7C15ull ^ k.b);
        }
    };
    struct Pair {
        Ref<Collider> a, b;
    };
    struct Contact {
        Ref<Collider> a, b;
        Vec3 point, normalOnB, velocityA, velocityB;
    };
    static Key KeyOf(const Collider& a, const Collider& b);

    std::unordered_map<Key, Pair, KeyHash> overlaps_;  // as of the last EndStep
    std::unordered_set<Key, KeyHash> touching_;        // as of the last EndStep
    std::vector<Key> overlapOrder_;                    // this step, in the order found
    std::unordered_map<Key, Pair, KeyHash> overlapsNow_;
    std::vector<Contact> contactsNow_;
    std::unordered_set<Key, KeyHash> touchingNow_;
    std::vector<Pair> leftEarly_;  // trigger pairs ended by a collider leaving the world
};

}  // namespace pe::physics_detail
