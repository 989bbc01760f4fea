#pragma once
// What the drawn benchmarks share: one offscreen 1280 x 720 GL window with the game's runtime on it, opened
// once per program (a second GL context in the same process starts slower on Mesa), and the frame-rate
// and renderer counters they report.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "app/runtime/runtime.h"
#include "engine/app/sdl_platform.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"

namespace bench {

struct OffscreenWindow {
    std::unique_ptr<pe::Platform> platform;
    std::unique_ptr<runtime::Runtime> harness;
};

// The window and its runtime (in a `T` derived from OffscreenWindow, with what a benchmark keeps beside
// them); empty when no offscreen GL window can be made.
template <typename T = OffscreenWindow>
std::unique_ptr<T> OpenOffscreenWindow() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    auto w = std::make_unique<T>();
    w->platform = pe::OpenWindowPlatform({.width = 1280, .height = 720, .vsync = false, .highDpi = false});
    if (!w->platform) return nullptr;
    w->harness = std::make_unique<runtime::Runtime>(runtime::RuntimeOptions{.platform = w->platform.get()});
    return w;
}

// Frames a second over the timed iterations, and the last frame's draw calls and triangles.
inline void ReportDrawing(benchmark::State& state, pe::World& world) {
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    if (auto* r = world.Service<pe::Renderer>()) {
        state.counters["draw_calls"] = r->stats().drawCalls;
        state.counters["triangles"] = r->stats().triangles;
    }
}

}  // namespace bench
