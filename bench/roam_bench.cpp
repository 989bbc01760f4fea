// The roaming workload, whole: N animals walk to random targets on a 200 x 200 m slab with eight box
// obstacles, 1200 frames at 1/60 s; each casts one vertical ground ray a frame (10 m above to 10 m below)
// and takes the hit's height, and adds its squared distance to the player to a running sum. With
// navigation each re-plans its path every 120 frames (staggered) and walks from corner to corner; without,
// it walks straight. Reported: mean ms per frame, median of 5 runs. scripts/roam.sh runs the peer's side.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/nav/nav.h"
#include "engine/physics/physics.h"

namespace {

using pe::Vec3;

// Moves plain Animal records over a fixed scene and times the whole loop. The scene holds only the
// slab and boxes; the navigation and physics services are queried and the world itself is not
// stepped. In each frame an animal re-plans if it is its turn, chooses a goal, moves, takes its
// height from a ray, draws a new target on arrival and adds its distance. The generator is seeded
// anew for each run, so each starts from the same positions and targets.
constexpr float kHalfM = 100;
constexpr float kSpeedMps = 4;
constexpr float kArriveM = 1;
constexpr float kCornerReachedM = 0.5f;
constexpr int kReplanFrames = 120;
constexpr int kFrames = 1200;
constexpr float kDt = 1.0f / 60;
const Vec3 kPlayer(10, 0, -20);

struct Lcg {
    uint64_t state;
    float Next01() {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        // The shift keeps the top 24 bits, which a float holds exactly, so the result is at least
        // 0 and below 1: top bits of 8388608 give 0.5.
        return static_cast<float>(state >> 40) / static_cast<float>(1ull << 24);
    }
    Vec3 OnPlane() { return Vec3(-kHalfM + 2 * kHalfM * Next01(), 0, -kHalfM + 2 * kHalfM * Next01()); }
};

void Slab(pe::Scene& s) {
    pe::Object& ground = s.Create("ground");
    // The slab is 1 m thick, so its centre at -0.5 puts the top at y = 0, where OnPlane places
    // points.
    ground.SetPosition(Vec3(0, -0.5f, 0));
    ground.AddComponent<pe::NavMeshSource>().SetBox(Vec3(2 * kHalfM, 1, 2 * kHalfM));
    ground.AddComponent<pe::BoxCollider>().SetSize(Vec3(2 * kHalfM, 1, 2 * kHalfM));
    const Vec3 boxes[] = {{20, 0, 20}, {-30, 0, 10}, {40, 0, -35}, {-50, 0, -50},
                          {0, 0, 60},  {70, 0, 70},  {-70, 0, 40}, {10, 0, -70}};
    for (const Vec3& b : boxes) {
        pe::Object& o = s.Create("box");
        o.SetPosition(b + Vec3(0, 2, 0));
        // Mesh source and collider get the same box, so paths and rays agree on the obstacle. The
        // first one spans x 16 to 24, z 14 to 26 and y 0 to 4.
        o.AddComponent<pe::NavMeshSource>().SetBox(Vec3(8, 4, 12));
        o.AddComponent<pe::BoxCollider>().SetSize(Vec3(8, 4, 12));
    }
}

struct Animal {
    Vec3 position;
    Vec3 target;
    pe::NavPath path;
    // Index of the corner being walked to; it means something only while path.corners is not
    // empty, and each new plan sets it back to 0.
    std::size_t corner = 0;
};

void BM_Roam(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const bool navigate = state.range(1) != 0;
    pe::Log::SetQuiet(true);
    pe::HeadlessPlatform platform;
    pe::World world(platform, {.fixedDeltaTime = kDt});
    pe::NavigationOptions options;
    options.useCache = false;
    auto& nav = world.AddService(std::make_unique<pe::NavigationWorld>(options));
    auto& physics = world.AddService(std::make_unique<pe::PhysicsWorld>());
    world.LoadSceneNow("roam", Slab);
    // No physics step follows, so this call is what makes the slab and boxes visible to the ground
    // rays.
    physics.SyncTransforms();

    double totalMs = 0;
    int runs = 0;
    int64_t plans = 0, emptyPlans = 0, near = 0, groundHits = 0;
    for (auto _ : state) {
        Lcg rng{12345};
        std::vector<Animal> animals(static_cast<std::size_t>(count));
        for (Animal& a : animals) {
            a.position = rng.OnPlane();
            a.target = rng.OnPlane();
        }
        double sum = 0;
        // The clock starts after the animals are placed, so ms_per_frame leaves that out.
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < kFrames; ++frame) {
            const int slot = frame % kReplanFrames;
            for (int i = 0; i < count; ++i) {
                Animal& a = animals[static_cast<std::size_t>(i)];
                // Animals 5 and 125 both plan in frames 5, 125, 245 and so on. Each plans 10 times
                // in 1200 frames, so 200 animals make 2000 plans per run.
                if (navigate && i % kReplanFrames == slot) {
                    // Targets are drawn anywhere, obstacles included: plan to the nearest walkable point.
                    const auto end = nav.SamplePosition(a.target, 10);
                    if (!nav.CalculatePath(a.position, end ? *end : a.target, a.path)) ++emptyPlans;
                    a.corner = 0;
                    ++plans;
                }
                Vec3 goal = a.target;
                if (navigate && !a.path.corners.empty()) {
                    const auto& c = a.path.corners;
                    // Passes over all corners closer than 0.5 m on the ground plane, but stops at
                    // the last one so the index stays valid.
                    while (a.corner + 1 < c.size() &&
                           glm::length(glm::vec2(c[a.corner].x - a.position.x,
                                                 c[a.corner].z - a.position.z)) < kCornerReachedM)
                        ++a.corner;
                    goal = c[a.corner];
                }
                const Vec3 d(goal.x - a.position.x, 0, goal.z - a.position.z);
                const float length = glm::length(d);
                // A full step is 4/60, about 0.067 m. The min prevents overshooting: at 0.05 m the
                // factor is 1 and the animal lands on the goal. The length check avoids dividing
                // by zero.
                if (length > 1e-4f) a.position += d * (std::min(kSpeedMps * kDt, length) / length);
                // The ray takes whatever it meets first, so an animal crossing a box is lifted to
                // its top at 4 m. On a miss the old height stays.
                if (auto hit = physics.Raycast(a.position + Vec3(0, 10, 0), Vec3(0, -1, 0), 20)) {
                    a.position.y = hit->point.y;
                    ++groundHits;
                }
                if (glm::length(glm::vec2(a.target.x - a.position.x, a.target.z - a.position.z)) < kArriveM) {
                    a.target = rng.OnPlane();
                    // The old path led to the old target. With no corners the animal heads
                    // straight for the new one until its next planning turn.
                    a.path.corners.clear();
                }
                const float d2 = pe::SqrDistance(a.position, kPlayer);
                sum += d2;
                // 900 is 30 m squared. An animal counts again in every frame it is this close, so
                // near is a sum over frames.
                if (d2 < 900) ++near;
            }
        }
        totalMs +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        ++runs;
        benchmark::DoNotOptimize(sum);
    }
    // Total time over runs and frames: 2400 ms for one run of 1200 frames gives 2.
    state.counters["ms_per_frame"] = totalMs / runs / kFrames;
    state.counters["plans_per_run"] = static_cast<double>(plans) / runs;
    state.counters["empty_plans"] = static_cast<double>(emptyPlans) / runs;
    state.counters["near"] = static_cast<double>(near) / runs;
    state.counters["ground_hits"] = static_cast<double>(groundHits) / runs;
}
// The first argument is range(0), the animal count, and the second range(1), navigation off or on,
// which makes six combinations.
BENCHMARK(BM_Roam)
    ->ArgNames({"N", "nav"})
    ->ArgsProduct({{50, 200, 1000}, {0, 1}})
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
