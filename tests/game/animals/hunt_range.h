#pragma once
// A small hunting ground for the animal tests: flat ground with a navigation mesh and a physics floor,
// waypoints, the player (with the bite receiver, or the shipped hunter) and the weapon hub, on the harness's
// null services. Animals are made from the real templates.
#include <string>
#include <vector>

#include "content/art/animals.h"
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/physics/physics_world.h"
#include "tests/support/harness.h"

class VnAnimalsLogic;
class VnDamage;
class VnPoints;

namespace animaltest {

struct RangeOptions {
    std::vector<pe::Vec3> points{{40, 0, 40}, {-40, 0, 40}, {40, 0, -40}, {-40, 0, -40}};
    pe::Vec3 playerAt{0, 0, -110};  // far outside every see range
    bool missionController = false;
    // The player is the shipped hunter ("Prefabs/Player/Hunter") instead of a bare tagged object.
    bool hunter = false;
};

class HuntRange {
  public:
    explicit HuntRange(RangeOptions options = {});
    ~HuntRange();

    support::Harness h;
    pe::World& world() { return h.world(); }
    pe::Scene& scene() { return *scene_; }
    pe::Object& player() { return *player_; }
    VnPoints& points() { return *points_; }
    VnDamage& damage() { return *damage_; }

    // An animal made from its registered template, standing at `at`.
    pe::Object& Spawn(art::Species species, const pe::Vec3& at, float yawDegrees = 0);
    template <typename T = VnAnimalsLogic>
    T& SpawnLogic(art::Species species, const pe::Vec3& at) {
        return *Spawn(species, at).GetComponent<T>();
    }
    void PlacePlayer(const pe::Vec3& at);
    void Step(int frames = 1) { h.Step(frames); }
    void StepSeconds(double seconds) { h.StepSeconds(seconds); }

  private:
    std::string cacheDir_;
    pe::Scene* scene_ = nullptr;
    pe::Object* player_ = nullptr;
    VnPoints* points_ = nullptr;
    VnDamage* damage_ = nullptr;
};

// A shot's hit record on `zone`'s collider at its position.
pe::RaycastHit HitOn(pe::Object& zoneObject);

// The hit zone of an animal's part ("Head", "Neck", "Body", "LeftThigh", ...; "Leg" for any leg).
pe::Object* Part(pe::Object& animal, const std::string& part);

}  // namespace animaltest
