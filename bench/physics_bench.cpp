// Ray casts against a hunting ground: 200 animal-sized colliders (capsules and boxes, 1-3 m) scattered on
// a 256 x 256 m height-field terrain; a simulation step with those animals walking by their transforms
// and a few ragdoll parts falling; and a frame with a hundred arrows in flight.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/kits/projectile.h"
#include "engine/physics/physics.h"

namespace {

// Times ray casts and fixed physics steps on a map made from a formula and fixed random seeds.
// Ground gives the terrain height at a point; it fills the height field and also sets the height
// of animals, ray origins and falling boxes, so they all agree with the terrain. Each benchmark
// builds its own HuntingGround before its timed loop, then calls the PhysicsWorld directly. The
// ray benchmarks leave the scene as built, while the step benchmark carries its changes from one
// iteration to the next.
constexpr float kSize = 256;
constexpr int kAnimals = 200;
constexpr int kAnimalLayer = 9;

// The first wave reaches 4 and the second 1, so heights stay within -5 to 5 m.
float Ground(float x, float z) {
    return 4 * std::sin(x * 0.031f) * std::cos(z * 0.027f) + std::sin(x * 0.2f + z * 0.13f);
}

// Member order matters: world is constructed from platform, and physics refers to a service added
// to world, so each must be declared after the one it needs.
struct HuntingGround {
    pe::HeadlessPlatform platform;
    pe::World world{platform, {.seed = 7, .fixedDeltaTime = 0.02f}};
    pe::PhysicsWorld& physics = world.AddService(std::make_unique<pe::PhysicsWorld>());
    std::vector<pe::Object*> animals;

    HuntingGround() {
        std::mt19937 rng(42);
        std::uniform_real_distribution<float> along(8, kSize - 8), size(1, 3), unit(0, 1);
        world.LoadSceneNow("ground", [&](pe::Scene& s) {
            auto field = pe::HeightField::Flat(kSize, kSize, 1);
            for (int z = 0; z < field.samplesZ; ++z)
                for (int x = 0; x < field.samplesX; ++x)
                    field.At(x, z) = Ground(static_cast<float>(x), static_cast<float>(z));
            s.Create("terrain").AddComponent<pe::TerrainCollider>().SetHeightField(
                std::make_shared<pe::HeightField>(std::move(field)));
            for (int i = 0; i < kAnimals; ++i) {
                auto& a = s.Create("animal");
                a.layer = kAnimalLayer;
                float x = along(rng), z = along(rng), length = size(rng);
                a.SetPosition(pe::Vec3(x, Ground(x, z) + length * 0.5f, z));
                a.SetRotation(pe::EulerDegrees(0, unit(rng) * 360, 0));
                // Odd animals get a capsule lying along Z, even ones a box. Both are half as thick
                // as they are long: a length of 2 gives a capsule of radius 0.5 or a box of 0.8 x
                // 1 x 2.
                if (i % 2) {
                    auto& c = a.AddComponent<pe::CapsuleCollider>();
                    c.SetRadius(length * 0.25f);
                    c.SetHeight(length);
                    c.SetDirection(pe::Axis::Z);
                } else {
                    a.AddComponent<pe::BoxCollider>().SetSize(pe::Vec3(length * 0.4f, length * 0.5f, length));
                }
                a.AddComponent<pe::Rigidbody>().SetKinematic(true);
                animals.push_back(&a);
            }
        });
        // The ray benchmarks run no simulation step, so the placed transforms have to reach the
        // physics world here, before the first cast.
        physics.SyncTransforms();
    }
};

// Aim rays: from a hunter's eye height somewhere on the map, in any direction a little below the
// horizon, up to 1000 m: they cross the terrain's cells and pass among the animals.
void RaycastAim(benchmark::State& state) {
    HuntingGround g;
    std::mt19937 rng(1);
    std::uniform_real_distribution<float> along(0, kSize), angle(0, 2 * pe::kPi), pitch(-0.25f, 0.02f);
    // Must stay a power of two: masking with kRays - 1 wraps the index, so turn 4096 uses ray 0
    // again. Preparing the rays here keeps the random draws and trigonometry out of the timed
    // loop.
    constexpr int kRays = 4096;
    std::vector<std::pair<pe::Vec3, pe::Vec3>> rays;
    for (int i = 0; i < kRays; ++i) {
        float x = along(rng), z = along(rng), a = angle(rng), p = pitch(rng);
        // Yaw a and pitch p give a vector of length 1, so the cast limit of 1000 is in metres. At
        // p = -0.25 a ray over flat ground would land about 7 m away.
        rays.emplace_back(pe::Vec3(x, Ground(x, z) + 1.7f, z),
                          pe::Vec3(std::cos(a) * std::cos(p), std::sin(p), std::sin(a) * std::cos(p)));
    }
    int hits = 0, animalHits = 0, i = 0;
    for (auto _ : state) {
        const auto& [origin, direction] = rays[static_cast<std::size_t>(i++ & (kRays - 1))];
        auto hit = g.physics.Raycast(origin, direction, 1000);
        if (hit) {
            ++hits;
            if (hit->object()->layer == kAnimalLayer) ++animalHits;
        }
        benchmark::DoNotOptimize(hit);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["hit%"] = 100.0 * hits / static_cast<double>(state.iterations());
    // A share of all rays, not of the hits: 4096 rays with 2048 hits, 512 of them on animals, give
    // 50 and 12.5.
    state.counters["animal%"] = 100.0 * animalHits / static_cast<double>(state.iterations());
}
BENCHMARK(RaycastAim);

// Ground rays: straight down 10 m from above a random point, as animals and spawners cast them.
void RaycastGround(benchmark::State& state) {
    HuntingGround g;
    std::mt19937 rng(2);
    std::uniform_real_distribution<float> along(0, kSize);
    constexpr int kRays = 4096;
    std::vector<pe::Vec3> origins;
    for (int i = 0; i < kRays; ++i) {
        float x = along(rng), z = along(rng);
        // Starting 3 m up leaves 7 m of the 10 m ray below the computed height.
        origins.emplace_back(x, Ground(x, z) + 3, z);
    }
    int i = 0;
    for (auto _ : state) {
        auto hit =
            g.physics.Raycast(origins[static_cast<std::size_t>(i++ & (kRays - 1))], pe::Vec3(0, -1, 0), 10);
        benchmark::DoNotOptimize(hit);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(RaycastGround);

// The shot's alarm ray: every collider along 1000 m.
void RaycastAll(benchmark::State& state) {
    HuntingGround g;
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> along(0, kSize), angle(0, 2 * pe::kPi);
    for (auto _ : state) {
        // Here each ray is drawn inside the loop, so the time includes three random draws and the
        // trigonometry.
        float x = along(rng), z = along(rng), a = angle(rng);
        auto hits = g.physics.RaycastAll(pe::Vec3(x, Ground(x, z) + 1.7f, z),
                                         pe::Vec3(std::cos(a), -0.01f, std::sin(a)), 1000);
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(RaycastAll);

// One fixed step with every animal moved by its transform (as navigation does) and 20 bodies falling.
void StepWalkingAnimals(benchmark::State& state) {
    HuntingGround fresh;
    std::mt19937 rng(4);
    std::uniform_real_distribution<float> along(20, kSize - 20);
    for (int i = 0; i < 20; ++i) {
        auto& o = fresh.world.activeScene().Create("shell");
        float x = along(rng), z = along(rng);
        o.SetPosition(pe::Vec3(x, Ground(x, z) + 5, z));
        o.AddComponent<pe::BoxCollider>().SetSize(pe::Vec3(0.3f));
        o.AddComponent<pe::Rigidbody>().SetMass(5);
    }
    float t = 0;
    for (auto _ : state) {
        t += 0.02f;
        // 0.02 m per 0.02 s step is a steady 1 m/s along z; the x part sways with sin(t) and evens
        // out over about 314 steps.
        for (pe::Object* a : fresh.animals) a->Translate(pe::Vec3(0.02f * std::sin(t), 0, 0.02f), true);
        fresh.physics.FixedStep(fresh.world, 0.02f);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(StepWalkingAnimals)->Unit(benchmark::kMicrosecond);

// A frame of the ground with N arrows of the projectile kit in flight (0: the same frame without them, so
// the difference is the arrows' work): each flies at 70 m/s a few metres above the animals in its own
// direction, testing its step's segment against everything, and is sent off again from where it started
// every two seconds, so every frame has them all in the air over the ground.
void ArrowsInFlight(benchmark::State& state) {
    HuntingGround ground;
    std::mt19937 rng(9);
    std::uniform_real_distribution<float> along(60, kSize - 60), turn(0, 6.2831853f);
    struct Flight {
        pe::Object* arrow;
        pe::Vec3 from, direction;
    };
    std::vector<Flight> flights;
    for (int i = 0; i < state.range(0); ++i) {
        auto& o = ground.world.activeScene().Create("arrow");
        const float x = along(rng), z = along(rng), yaw = turn(rng);
        auto& arrow = o.AddComponent<pe::Projectile>();
        arrow.gravityScale = 0;
        arrow.lifetimeSeconds = 0;
        flights.push_back({&o, pe::Vec3(x, Ground(x, z) + 6, z), pe::Vec3(std::cos(yaw), 0, std::sin(yaw))});
    }
    auto launch = [&] {
        for (const Flight& f : flights) {
            f.arrow->SetPosition(f.from);
            f.arrow->GetComponent<pe::Projectile>()->Launch(f.direction, 70);
        }
    };
    launch();
    ground.world.Frame(0.02);
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 100 == 0) launch();
        ground.world.Frame(0.02);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ArrowsInFlight)->Arg(0)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
