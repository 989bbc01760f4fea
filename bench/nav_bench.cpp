// Navigation costs on a hunting-ground-sized map: building the mesh of a 256 x 256 m terrain with 300
// obstacles, loading it back from the cache, and one crowd step for 50, 200 and 1000 agents.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/nav/nav.h"

namespace {

namespace fs = std::filesystem;
using pe::Vec3;

constexpr float kSizeM = 256;

float TerrainHeight(float x, float z) {
    return 2.0f * std::sin(x / 17.0f) * std::cos(z / 23.0f) + 1.5f * std::sin((x + z) / 41.0f);
}

// A small fixed generator, so every run places the same obstacles and agents.
struct Lcg {
    uint64_t state;
    float Next01() {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<float>(state >> 40) / static_cast<float>(1ull << 24);
    }
    float Range(float lo, float hi) { return lo + (hi - lo) * Next01(); }
};

void HuntingGround(pe::Scene& s) {
    pe::Object& ground = s.Create("terrain");
    ground.SetPosition(Vec3(-kSizeM / 2, 0, -kSizeM / 2));
    const int n = static_cast<int>(kSizeM) + 1;  // a sample every metre
    std::vector<float> heights(static_cast<std::size_t>(n * n));
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x)
            heights[static_cast<std::size_t>(z * n + x)] = TerrainHeight(x - kSizeM / 2, z - kSizeM / 2);
    ground.AddComponent<pe::NavMeshSource>().SetHeightField(n, n, 1, 1, std::move(heights));

    // Rocks and trees: half boxes at random turns, half trunks.
    Lcg rng{42};
    for (int i = 0; i < 300; ++i) {
        const float x = rng.Range(-120, 120), z = rng.Range(-120, 120);
        pe::Object& o = s.Create("obstacle");
        o.SetPosition(Vec3(x, TerrainHeight(x, z), z));
        auto& ob = o.AddComponent<pe::NavMeshObstacle>();
        ob.bakeIntoMesh = true;
        if (i % 2 == 0) {
            ob.size = Vec3(rng.Range(1, 4), 3, rng.Range(1, 4));
            o.SetRotation(pe::EulerDegrees(0, rng.Range(0, 180), 0));
        } else {
            ob.shape = pe::NavMeshObstacle::Shape::Cylinder;
            ob.radius = rng.Range(0.5f, 2);
            ob.height = 4;
        }
    }
}

struct Bench {
    explicit Bench(pe::NavigationOptions options) : world(platform, {.fixedDeltaTime = 1.0f / 60}) {
        pe::Log::SetQuiet(true);
        cacheDir = (fs::temp_directory_path() / ("pe-nav-bench-" + std::to_string(::getpid()))).string();
        options.cacheDirectory = cacheDir;
        nav = &world.AddService(std::make_unique<pe::NavigationWorld>(options));
    }
    ~Bench() {
        std::error_code ec;
        fs::remove_all(cacheDir, ec);
    }
    pe::HeadlessPlatform platform;
    pe::World world;
    pe::NavigationWorld* nav = nullptr;
    std::string cacheDir;
};

void ReportMesh(benchmark::State& state, const pe::NavigationWorld& nav) {
    state.counters["tiles"] = nav.stats().tiles;
    state.counters["polygons"] = nav.stats().polygons;
}

// The build alone, as a scene load pays for it when the cache is switched off.
void BM_NavMeshBuild_256m_300Obstacles(benchmark::State& state) {
    pe::NavigationOptions options;
    options.useCache = false;
    Bench b(options);
    b.world.LoadSceneNow("ground", HuntingGround);
    for (auto _ : state) benchmark::DoNotOptimize(b.nav->Rebuild(b.world));
    ReportMesh(state, *b.nav);
}
BENCHMARK(BM_NavMeshBuild_256m_300Obstacles)->Unit(benchmark::kMillisecond)->UseRealTime();

// What a first load pays: the build and writing the cache file.
void BM_NavMeshBuildAndStore_256m_300Obstacles(benchmark::State& state) {
    Bench b({});
    b.world.LoadSceneNow("ground", HuntingGround);
    for (auto _ : state) benchmark::DoNotOptimize(b.nav->Rebuild(b.world));
    ReportMesh(state, *b.nav);
}
BENCHMARK(BM_NavMeshBuildAndStore_256m_300Obstacles)->Unit(benchmark::kMillisecond)->UseRealTime();

// What every later load pays: hashing the inputs, reading the file, setting up the mesh and the crowd.
void BM_NavMeshLoadFromCache_256m_300Obstacles(benchmark::State& state) {
    Bench b({});
    b.world.LoadSceneNow("ground", HuntingGround);  // builds and stores
    for (auto _ : state) benchmark::DoNotOptimize(b.nav->Build(b.world));
    if (b.nav->stats().cacheLoads == 0) state.SkipWithError("the mesh was never read from the cache");
    ReportMesh(state, *b.nav);
}
BENCHMARK(BM_NavMeshLoadFromCache_256m_300Obstacles)->Unit(benchmark::kMillisecond)->UseRealTime();

// One frame of a world whose only work is the crowd: agents walk between random points of the map and
// get a new one on arrival.
void BM_CrowdUpdate(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Bench b({});
    std::vector<pe::NavAgent*> agents;
    Lcg rng{7};
    auto randomPoint = [&] {
        for (;;) {
            const Vec3 p(rng.Range(-120, 120), 0, rng.Range(-120, 120));
            if (auto on = b.nav->SamplePosition(Vec3(p.x, TerrainHeight(p.x, p.z), p.z), 2)) return *on;
        }
    };
    b.world.LoadSceneNow("ground", HuntingGround);
    for (int i = 0; i < count; ++i) {
        pe::Object& o = b.world.activeScene().Create("animal");
        o.SetPosition(randomPoint());
        auto& agent = o.AddComponent<pe::NavAgent>();
        agent.speed = 4;
        agent.SetDestination(randomPoint());
        agents.push_back(&agent);
    }
    auto retarget = [&] {
        for (pe::NavAgent* a : agents)
            if (a->remainingDistance() < 1) a->SetDestination(randomPoint());
    };
    for (int i = 0; i < 120; ++i) b.world.Frame(1.0 / 60);  // past the first plans
    int frame = 0;
    for (auto _ : state) {
        b.world.Frame(1.0 / 60);
        if (++frame % 30 == 0) {
            state.PauseTiming();
            retarget();
            state.ResumeTiming();
        }
    }
    int moving = 0;
    for (pe::NavAgent* a : agents) moving += glm::length(a->velocity()) > 0.5f ? 1 : 0;
    state.counters["moving"] = moving;
}
BENCHMARK(BM_CrowdUpdate)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
