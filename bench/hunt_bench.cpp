// A hunt's frame, headless: 20, 100, 200 and 500 dinosaurs from the real templates roam a 400 m valley on
// the navigation mesh (walking, fleeing, wandering and chasing), a rifle shot alarms whatever its line
// crosses every second, and the physics, animation and navigation services run as in a game. Reported
// per frame (the benchmark's time) and per animal ("per_animal", seconds).
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <atomic>
#include <cmath>
#include <filesystem>

#include "app/runtime/runtime.h"
#include "content/animals/animal_templates.h"
#include "content/animals/dog_template.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/nav/nav.h"
#include "engine/physics/physics.h"
#include "game/animals/animal_trigger.h"
#include "game/animals/dog/vn_dog_controll.h"
#include "game/animals/vn_damage.h"
#include "game/core/events/vn_weapon_event_aggregator.h"
#include "game/level/load_template.h"
#include "game/level/vn_points.h"

namespace {

namespace fs = std::filesystem;

constexpr float kValleyM = 400;
constexpr art::Species kSpecies[] = {art::Species::Triceratops, art::Species::Diplodocus,
                                     art::Species::Pachycephalosaurus, art::Species::Concavenator,
                                     art::Species::Giganotosaurus};

struct Valley {
    // `sideM`: the valley's width; the herd spawns and wanders inside 90 % of it.
    explicit Valley(int animals, float sideM, bool withDog = false)
        : side(sideM), cacheDir(fs::temp_directory_path() / ("pe-hunt-bench-" + std::to_string(::getpid()))) {
        pe::Log::SetQuiet(true);
        fs::create_directories(cacheDir);
        pe::World& w = h.world();
        physics = w.Service<pe::PhysicsWorld>();
        if (!physics) physics = &w.AddService(std::make_unique<pe::PhysicsWorld>());
        if (!w.Service<pe::NavigationWorld>())
            w.AddService(std::make_unique<pe::NavigationWorld>(
                pe::NavigationOptions{.cacheDirectory = cacheDir.string()}));
        content::RegisterAnimals(w);
        h.world().LoadSceneNow("valley", [&](pe::Scene& s) {
            constexpr float kSpacing = 8;
            const int n = static_cast<int>(side / kSpacing) + 1;
            pe::Object& ground = s.Create("Ground");
            ground.SetPosition(pe::Vec3(-side / 2, 0, -side / 2));
            ground.AddComponent<pe::NavMeshSource>().SetHeightField(
                n, n, kSpacing, kSpacing, std::vector<float>(static_cast<std::size_t>(n * n), 0.0f));
            pe::Object& floor = s.Create("Floor");
            floor.SetPosition(pe::Vec3(0, -0.5f, 0));
            floor.AddComponent<pe::BoxCollider>().SetSize(pe::Vec3(side, 1, side));
            auto& points = s.Create("Points").AddComponent<VnPoints>();
            pe::Random& r = w.random();
            for (int i = 0; i < 64; ++i)
                points.points.emplace_back(r.Range(-Roam(), Roam()), 0, r.Range(-Roam(), Roam()));
            player = &s.Create("Player");
            player->tag = "Player";
            player->AddComponent<VnDamage>();
            s.Create("WeaponHub").AddComponent<VnWeaponEventAggregator>();
            if (withDog) {
                s.Create("DogPoint", player).SetLocalPosition(pe::Vec3(-1, 0, -2));
                pe::TemplateRef dog = w.resources().Load<pe::Template>(content::kDogPrefab);
                dogLogic =
                    s.Instantiate(*dog, pe::Vec3(0), pe::kIdentityRotation).GetComponent<VnDogControll>();
            }
        });
        h.Step();
        pe::Random& r = w.random();
        for (int i = 0; i < animals; ++i) {
            const art::Species species = kSpecies[i % 5];
            pe::TemplateRef t = LoadTemplate(
                w.resources(), std::string(content::kAnimalPrefabFolder) + art::SpeciesName(species));
            pe::Object& o = w.activeScene().Instantiate(
                *t, pe::Vec3(r.Range(-Roam(), Roam()), 0, r.Range(-Roam(), Roam())),
                pe::EulerDegrees(0, r.Range(0.0f, 360.0f), 0));
            o.name = t->name;
        }
        // The hunter walks a circle through the herd (predators chase and bite; a bitten hunter stays dead,
        // the hunt goes on), and the herd settles into its rounds.
        for (int i = 0; i < 120; ++i) Frame();
        // The dog is sent after the herd and leads (or points) while the hunter walks.
        if (dogLogic) dogLogic->SwichState();
    }
    ~Valley() {
        std::error_code ec;
        fs::remove_all(cacheDir, ec);
    }

    void Frame() {
        const double t = h.world().time().time;
        const float radius = Roam() * 0.66f;
        player->SetPosition(pe::Vec3(radius * std::cos(t * 0.05), 0, radius * std::sin(t * 0.05)));
        // A rifle shot every second: its 1000 m line alarms every trigger it crosses.
        if (++frame % 60 == 0) {
            const pe::Vec3 from = player->position() + pe::Vec3(0, 1.7f, 0);
            const pe::Vec3 dir = glm::normalize(pe::Vec3(-from.x, 0, -from.z));
            for (const pe::RaycastHit& hit :
                 physics->RaycastAll(from, dir, 1000, pe::LayerMask::kEverything, pe::QueryTriggers::Hit))
                if (pe::Object* o = hit.object())
                    if (auto* trigger = o->GetComponent<VnAnimalTrigger>()) trigger->OnShot();
        }
        h.Step();
    }

    float Roam() const { return side * 0.45f; }

    float side;
    runtime::Runtime h;
    fs::path cacheDir;
    pe::PhysicsWorld* physics = nullptr;
    pe::Object* player = nullptr;
    VnDogControll* dogLogic = nullptr;
    int frame = 0;
};

void Measure(benchmark::State& state, float sideM, bool withDog = false) {
    const int animals = static_cast<int>(state.range(0));
    Valley valley(animals, sideM, withDog);
    for (auto _ : state) valley.Frame();
    int animated = 0;
    int everyFrame = 0;
    for (auto* a : valley.h.world().FindObjectsOfType<pe::Animator>())
        if (a->enabled()) {
            ++animated;
            if (a->updateInterval() == 0) ++everyFrame;
        }
    // Bodies posed at all, and those of them posed every frame.
    state.counters["animated"] = animated;
    state.counters["every_frame"] = everyFrame;
    // Seconds of frame per animal: the frame's time divided by the herd's size.
    state.counters["per_animal"] = benchmark::Counter(
        animals, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
// One valley for every herd size: the herd grows denser, as a crowded hunt does.
void HuntFrame(benchmark::State& state) { Measure(state, kValleyM); }
BENCHMARK(HuntFrame)->Arg(20)->Arg(100)->Arg(200)->Arg(500)->Unit(benchmark::kMicrosecond)->Iterations(1200);

// The valley grows with the herd (200 animals in 400 m): every animal keeps the same neighbourhood, so
// this shows how the frame scales with the number of animals alone.
void HuntFrameSameDensity(benchmark::State& state) {
    Measure(state, kValleyM * std::sqrt(static_cast<float>(state.range(0)) / 200.0f));
}
BENCHMARK(HuntFrameSameDensity)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond)->Iterations(1200);

// The same valley with the tracking dog sent after the herd.
void HuntFrameWithDog(benchmark::State& state) { Measure(state, kValleyM, true); }
BENCHMARK(HuntFrameWithDog)->Arg(200)->Unit(benchmark::kMicrosecond)->Iterations(1200);

}  // namespace

BENCHMARK_MAIN();
