// The frame loop: an empty scene, many updating components, a scene change, a signal raise.
#include <benchmark/benchmark.h>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/signal.h"
#include "engine/core/world.h"

namespace {

// Each benchmark sets up its own state outside the timed loop and then repeats a single engine
// call inside it. The world benchmarks run on the headless platform, so no drawing is timed, and
// they use this component as the smallest update that still does some work. The signal benchmark
// needs no world.
struct Spinner : pe::Component {
    float angle = 0;
    void OnUpdate() override { angle += time().deltaTime; }
};

void EmptySceneFrame(benchmark::State& state) {
    pe::HeadlessPlatform platform;
    pe::World world(platform);
    world.LoadSceneNow("empty", [](pe::Scene&) {});
    for (auto _ : state) world.Frame(1.0 / 60);
}
BENCHMARK(EmptySceneFrame);

void UpdatingComponents(benchmark::State& state) {
    pe::HeadlessPlatform platform;
    pe::World world(platform);
    const int count = static_cast<int>(state.range(0));
    world.LoadSceneNow("many", [&](pe::Scene& s) {
        for (int i = 0; i < count; ++i) s.Create("o").AddComponent<Spinner>();
    });
    // One untimed frame keeps work that happens only on a scene's first frame out of the
    // measurement.
    world.Frame(1.0 / 60);
    for (auto _ : state) world.Frame(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(UpdatingComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Replacing a scene of `count` small hierarchies (a root and four children, two components each): the
// teardown of the old scene dominates.
void SceneChange(benchmark::State& state) {
    pe::HeadlessPlatform platform;
    pe::World world(platform);
    const int count = static_cast<int>(state.range(0));
    // Each hierarchy has five objects and nine Spinners: one on the root and two on each of the
    // four parts.
    auto build = [&](pe::Scene& s) {
        for (int i = 0; i < count; ++i) {
            pe::Object& root = s.Create("animal");
            root.AddComponent<Spinner>();
            for (int k = 0; k < 4; ++k) {
                pe::Object& part = s.Create("part");
                part.SetParent(&root);
                part.AddComponent<Spinner>();
                part.AddComponent<Spinner>();
            }
        }
    };
    // Loaded before timing so that the first measured load also has a full scene to tear down.
    world.LoadSceneNow("a", build);
    for (auto _ : state) world.LoadSceneNow("b", build);
    // The 5 counts objects, not hierarchies: 200 hierarchies make 1000 items per load.
    state.SetItemsProcessed(state.iterations() * count * 5);
}
BENCHMARK(SceneChange)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

struct Listener {
    int hits = 0;
    void Hit(int v) { hits += v; }
};

void SignalRaise(benchmark::State& state) {
    // Sized once, because the signal keeps the listeners' addresses and growing the vector would
    // move them. Being declared before the signal, it is also destroyed after it.
    std::vector<Listener> listeners(static_cast<std::size_t>(state.range(0)));
    pe::Signal<int> signal;
    for (auto& l : listeners) signal.Add(&l, &Listener::Hit);
    for (auto _ : state) signal.Raise(1);
    benchmark::DoNotOptimize(listeners.front().hits);
}
BENCHMARK(SignalRaise)->Arg(100);

}  // namespace

BENCHMARK_MAIN();
