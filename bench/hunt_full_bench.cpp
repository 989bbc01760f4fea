// The whole first mission (Fern Valley, mission 1) as the game runs it: the scene with its terrain,
// trees, truck, herd, hunter, rifle, touch controls and interface, one frame at the fixed step. Headless
// (the null renderer and audio, as tests and bots run it) and drawn at 1280 x 720 on Mesa's software
// renderer through SDL's offscreen driver.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "app/runtime/runtime.h"
#include "bench/offscreen_window.h"
#include "engine/app/sdl_platform.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "game/animals/dog/vn_dog_controll.h"

namespace {

constexpr const char* kHunt = "Location1_Mission";

// The prefs a player has once the first mission is chosen.
void ChooseFirstMission(runtime::Runtime& h) {
    h.prefs().SetInt("map", 0);
    h.prefs().SetInt("thisLevel", 0);
    h.prefs().SetString("namestars", "stars_location0_mission0");
}

// Loads the hunt and lets it settle: the herd spreads out, the rifle is drawn, the first batches are
// built and shaders compiled.
bool StartHunt(runtime::Runtime& h) {
    ChooseFirstMission(h);
    if (!h.LoadScene(kHunt)) return false;
    h.Step(120);
    return h.world().activeScene().name() == kHunt;
}

void HuntFrameHeadless(benchmark::State& state) {
    pe::Log::SetQuiet(true);
    // A fresh hunt for every run: the mission's four minutes are never used up.
    runtime::Runtime h;
    if (!StartHunt(h)) {
        state.SkipWithError("the hunt did not load");
        return;
    }
    for (auto _ : state) h.Step(1);
    state.counters["objects"] = static_cast<double>(h.world().activeScene().Objects().size());
}
BENCHMARK(HuntFrameHeadless)->Unit(benchmark::kMicrosecond);

// The same frame with the tracking dog sent after the herd, and without the dog at all: what the dog
// costs the frame.
void HuntFrameHeadlessDog(benchmark::State& state) {
    pe::Log::SetQuiet(true);
    runtime::Runtime h;
    if (!StartHunt(h)) {
        state.SkipWithError("the hunt did not load");
        return;
    }
    VnDogControll* dog = VnDogControll::instance.Get();
    if (!dog) {
        state.SkipWithError("the hunt has no dog");
        return;
    }
    if (state.range(0) == 1)
        dog->SwichState();
    else
        h.world().Destroy(dog->object());
    h.Step(1);
    for (auto _ : state) h.Step(1);
}
BENCHMARK(HuntFrameHeadlessDog)->ArgName("sent")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// The same frame with the backpack full: its panel shown, the back door's marker up and every carcass
// marker ready to show the full backpack.
void HuntFrameHeadlessFullBackpack(benchmark::State& state) {
    pe::Log::SetQuiet(true);
    runtime::Runtime h;
    if (!StartHunt(h)) {
        state.SkipWithError("the hunt did not load");
        return;
    }
    pe::Object* backpack = h.world().Find("Backpack");
    if (!backpack || !backpack->CallOperation("AddToBackpack", "3")) {
        state.SkipWithError("the hunt has no backpack");
        return;
    }
    h.Step(30);  // the panel fades in and stays while the frames are timed
    for (auto _ : state) h.Step(1);
}
BENCHMARK(HuntFrameHeadlessFullBackpack)->Unit(benchmark::kMicrosecond);

// One window for every run: a second GL context in the same process starts slower on Mesa.
struct Window : bench::OffscreenWindow {
    int frames = 0;
};

Window* SharedWindow() {
    static Window* window = [] {
        std::unique_ptr<Window> w = bench::OpenOffscreenWindow<Window>();
        if (!w || !StartHunt(*w->harness)) return static_cast<Window*>(nullptr);
        return w.release();
    }();
    return window;
}

void HuntFrameRendered(benchmark::State& state) {
    pe::Log::SetQuiet(true);
    Window* w = SharedWindow();
    if (!w) {
        state.SkipWithError("no offscreen GL window, or the hunt did not load");
        return;
    }
    // About 15 s of the four minutes a repetition; the runs share one hunt.
    if (w->frames > 60 * 60 * 3) {
        state.SkipWithError("the shared hunt is close to its time limit");
        return;
    }
    for (auto _ : state) {
        w->harness->Step(1);
        ++w->frames;
    }
    bench::ReportDrawing(state, w->harness->world());
}
// Real time: the rasteriser's threads do most of the work, not this one.
BENCHMARK(HuntFrameRendered)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
