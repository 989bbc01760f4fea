// The demo scene drawn at 1280 x 720 on Mesa's software renderer (SDL's offscreen driver): frames a
// second and draw calls a frame, with and without the interface.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "content/art/demo_scene.h"
#include "engine/anim/anim.h"
#include "engine/app/sdl_platform.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/quality.h"
#include "engine/ui/ui_system.h"

namespace {

struct Demo {
    std::unique_ptr<pe::SdlPlatform> platform;
    std::unique_ptr<pe::World> world;
    pe::Renderer* renderer = nullptr;

    bool Open() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        platform = pe::SdlPlatform::Open(
            {.width = 1280, .height = 720, .vsync = false, .highDpi = false, .hidden = true});
        if (!platform) return false;
        world = std::make_unique<pe::World>(*platform);
        world->AddService(std::make_unique<pe::Input>());
        world->AddService(std::make_unique<pe::UISystem>());
        world->AddService(std::make_unique<pe::AnimatorSystem>());
        auto r = platform->CreateRenderer();
        if (!r) return false;
        renderer = &world->AddService<pe::Renderer>(std::move(r));
        world->LoadSceneNow(content::kDemoScene, content::BuildDemoScene);
        // Let shaders compile, batches build and the animals get going before timing.
        for (int i = 0; i < 60; ++i) world->Frame(1.0 / 60);
        return true;
    }
};

// One window for every run: a second GL context in the same process starts slower on Mesa, which would
// colour whichever case ran second.
Demo* Shared() {
    static Demo* demo = [] {
        auto* d = new Demo();
        if (!d->Open()) {
            delete d;
            return static_cast<Demo*>(nullptr);
        }
        return d;
    }();
    return demo;
}

// A few frames to settle, then the timed ones: frames a second, and what the last one drew.
void TimeFrames(Demo& demo, benchmark::State& state) {
    for (int i = 0; i < 10; ++i) demo.world->Frame(1.0 / 60);
    for (auto _ : state) demo.world->Frame(1.0 / 60);
    const pe::RenderStats& s = demo.renderer->stats();
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draw_calls"] = s.drawCalls;
    state.counters["triangles"] = s.triangles;
}

void DemoFrame(benchmark::State& state) {
    pe::Log::SetQuiet(true);
    Demo* shared = Shared();
    if (!shared) {
        state.SkipWithError("no offscreen GL window");
        return;
    }
    shared->renderer->drawInterface = state.range(0) != 0;
    TimeFrames(*shared, state);
    state.SetLabel(state.range(0) ? "with interface" : "without interface");
}
// Real time: the rasteriser's threads do most of the work, not this one.
BENCHMARK(DemoFrame)->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same frames at the lowest and the highest quality level (the interface drawn): what the levels'
// draw distance and fog save.
void DemoQuality(benchmark::State& state) {
    pe::Log::SetQuiet(true);
    Demo* shared = Shared();
    if (!shared) {
        state.SkipWithError("no offscreen GL window");
        return;
    }
    shared->renderer->drawInterface = true;
    shared->renderer->quality = pe::QualityPreset(static_cast<int>(state.range(0)));
    TimeFrames(*shared, state);
    state.SetLabel(pe::Platform::QualityNames()[static_cast<std::size_t>(state.range(0))]);
    shared->renderer->quality = {};
}
BENCHMARK(DemoQuality)->Arg(0)->Arg(5)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
