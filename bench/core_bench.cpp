// The frame loop: an empty scene, many updating components, a signal raise, start-up.
#include <benchmark/benchmark.h>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/signal.h"
#include "engine/core/world.h"

namespace {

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
    world.Frame(1.0 / 60);
    for (auto _ : state) world.Frame(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(UpdatingComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);

struct Listener {
    int hits = 0;
    void Hit(int v) { hits += v; }
};

void SignalRaise(benchmark::State& state) {
    std::vector<Listener> listeners(static_cast<std::size_t>(state.range(0)));
    pe::Signal<int> signal;
    for (auto& l : listeners) signal.Add(&l, &Listener::Hit);
    for (auto _ : state) signal.Raise(1);
    benchmark::DoNotOptimize(listeners.front().hits);
}
BENCHMARK(SignalRaise)->Arg(100);

}  // namespace

BENCHMARK_MAIN();
