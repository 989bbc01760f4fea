/*
 * Builds the ground on which the animal tests run and makes the hit records they fire. The
 * constructor first sees to the physics and navigation services and registers the content, then
 * builds the scene that relies on both, and steps once so the scene has started before a test
 * touches it. Spawn afterwards adds animals to that scene from the registered templates. Part
 * finds a zone below an animal and HitOn turns it into a ray hit, so a test can strike a part
 * without aiming.
 */
#include "tests/game/animals/hunt_range.h"

#include <unistd.h>
#include <atomic>
#include <filesystem>

#include "content/animals/animal_templates.h"
#include "content/player/player.h"
#include "content/sounds/sound_library.h"
#include "content/weapons/weapons.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/nav/nav.h"
#include "engine/physics/physics.h"
#include "game/animals/animals_logic.h"
#include "game/animals/vn_damage.h"
#include "game/core/events/vn_weapon_event_aggregator.h"
#include "game/level/load_template.h"
#include "game/level/vn_points.h"

namespace animaltest {

namespace fs = std::filesystem;

namespace {
// Process id and counter together keep directories apart, both between test programs running side
// by side and between ranges in one program: the second range of process 4242 gets
// "pe-animals-4242-1".
std::string NewCacheDir() {
    static std::atomic<int> counter{0};
    fs::path p = fs::temp_directory_path() /
                 ("pe-animals-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::create_directories(p);
    return p.string();
}
}  // namespace

HuntRange::HuntRange(RangeOptions options) : cacheDir_(NewCacheDir()) {
    pe::Log::SetQuiet(true);
    pe::World& w = h.world();
    // The harness may already supply a service, in which case that one is kept and none is added.
    if (!w.Service<pe::PhysicsWorld>()) w.AddService(std::make_unique<pe::PhysicsWorld>());
    if (!w.Service<pe::NavigationWorld>())
        w.AddService(
            std::make_unique<pe::NavigationWorld>(pe::NavigationOptions{.cacheDirectory = cacheDir_}));
    content::RegisterAnimals(w);
    content::RegisterSounds(w);
    content::RegisterWeapons(w);
    content::RegisterPlayer(w);

    scene_ = &h.Build("range", [&](pe::Scene& s) {
        pe::Object& ground = s.Create("Ground");
        ground.tag = "ground";
        constexpr float kSize = 240, kSpacing = 8;
        // Vertices per side, one more than the cells: 240 / 8 + 1 = 31. With 30 the field would
        // reach only 232 m.
        constexpr int n = static_cast<int>(kSize / kSpacing) + 1;
        pe::Object& field = s.Create("NavGround", &ground);
        // The height field grows from its corner, so moving it back by half its size centres it on
        // the origin, from -120 to 120.
        field.SetPosition(pe::Vec3(-kSize / 2, 0, -kSize / 2));
        field.AddComponent<pe::NavMeshSource>().SetHeightField(n, n, kSpacing, kSpacing,
                                                               std::vector<float>(n * n, 0.0f));
        pe::Object& floor = s.Create("Floor", &ground);
        // A box 1 m high centred at -0.5 has its top at y = 0, level with the navigation field.
        floor.SetPosition(pe::Vec3(0, -0.5f, 0));
        floor.AddComponent<pe::BoxCollider>().SetSize(pe::Vec3(kSize, 1, kSize));

        points_ = &s.Create("Points").AddComponent<VnPoints>();
        points_->points = options.points;

        // The shipped hunter, whose bite receiver is the one the game uses.
        pe::TemplateRef hunter =
            LoadTemplate(w.resources(), std::string(content::kPlayerFolder) + content::kHunterName);
        player_ = &s.Instantiate(*hunter, options.playerAt, pe::kIdentityRotation);
        player_->name = "Player";
        // damage() dereferences this pointer, so the hunter template must carry a VnDamage on its
        // root object.
        damage_ = player_->GetComponent<VnDamage>();

        s.Create("WeaponHub").AddComponent<VnWeaponEventAggregator>();
    });
    h.Step();
}

HuntRange::~HuntRange() {
    // With an error code the removal reports failure instead of throwing, which a destructor must
    // not do.
    std::error_code ec;
    fs::remove_all(cacheDir_, ec);
}

pe::Object& HuntRange::Spawn(art::Species species, const pe::Vec3& at, float yawDegrees) {
    pe::TemplateRef t = LoadTemplate(world().resources(),
                                     std::string(content::kAnimalPrefabFolder) + art::SpeciesName(species));
    pe::Object& o = scene_->Instantiate(*t, at, pe::EulerDegrees(0, yawDegrees, 0));
    // The name matters beyond display: death counts are stored under it, as in "DeathTriceratops",
    // so the instance takes exactly the template's name.
    o.name = t->name;
    return o;
}

void HuntRange::PlacePlayer(const pe::Vec3& at) { player_->SetPosition(at); }

pe::RaycastHit HitOn(pe::Object& zoneObject) {
    pe::RaycastHit hit;
    hit.point = zoneObject.position();
    // Faces against the +z direction in which the tests shoot, as the surface of a struck body
    // would.
    hit.normal = pe::Vec3(0, 0, -1);
    hit.distance = 30;
    hit.collider = zoneObject.GetComponent<pe::Collider>();
    return hit;
}

// Returns null when the animal has no "HitZones" child or no such part, so callers check first.
// "Leg" gives the first child ending in "Thigh" or "Upper", for example "BackLeftThigh"; other
// names must match exactly.
pe::Object* Part(pe::Object& animal, const std::string& part) {
    pe::Object* zones = animal.FindChild("HitZones");
    if (!zones) return nullptr;
    if (part == "Leg") {
        for (pe::Object* o : zones->children())
            if (o->name.ends_with("Thigh") || o->name.ends_with("Upper")) return o;
        return nullptr;
    }
    return zones->FindChild(part);
}

}  // namespace animaltest
