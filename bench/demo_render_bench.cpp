// Frames drawn at 1280 x 720 on Mesa's software renderer (SDL's offscreen driver): the demo scene with and
// without the interface and at each quality level, and the first mission's hunt with 200 animals in view
// at each quality level. Frames a second, draw calls, triangles and shadow casters a frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/runtime/runtime.h"
#include "bench/offscreen_window.h"
#include "content/animals/animal_templates.h"
#include "content/art/animals.h"
#include "content/art/demo_scene.h"
#include "engine/camera/camera.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/navigation_world.h"
#include "engine/render/renderer.h"
#include "game/level/load_template.h"
#include "game/settings/graphic_settings.h"

namespace {

constexpr const char* kHunt = "Location1_Mission";
constexpr int kAnimals = 200;
// Grazers only: a predator would end the hunter, and with him the hunt.
constexpr art::Species kHerd[] = {art::Species::Triceratops, art::Species::Diplodocus,
                                  art::Species::Pachycephalosaurus};

// One window for every case, its runtime switching between the two scenes: a second GL context in the
// same process starts slower on Mesa, which would colour whichever case ran second.
struct Window : bench::OffscreenWindow {
    std::vector<pe::Ref<pe::Object>> herd;
    int huntFrames = 0;

    pe::World& world() { return harness->world(); }
    pe::Renderer* renderer() { return world().Service<pe::Renderer>(); }

    bool ShowDemo() {
        if (world().activeScene().name() == content::kDemoScene) return true;
        if (!harness->LoadScene(content::kDemoScene)) return false;
        // Let shaders compile, batches build and the animals get going before timing.
        harness->Step(60);
        return world().activeScene().name() == content::kDemoScene;
    }

    // The first mission as a player starts it, with 200 more grazers spread in front of the hunter.
    bool ShowHunt() {
        if (world().activeScene().name() == kHunt) return true;
        harness->prefs().SetInt("map", 0);
        harness->prefs().SetInt("thisLevel", 0);
        harness->prefs().SetString("namestars", "stars_location0_mission0");
        if (!harness->LoadScene(kHunt)) return false;
        harness->Step(60);
        if (world().activeScene().name() != kHunt || !pe::Camera::Main(world())) return false;
        pe::Random& r = world().random();
        for (int placed = 0, attempts = 0; placed < kAnimals && attempts < 20 * kAnimals; ++attempts) {
            const auto at = Ahead(r.Range(15.0f, 70.0f));
            if (!at) continue;
            const art::Species species = kHerd[placed % 3];
            pe::TemplateRef t = LoadTemplate(
                world().resources(), std::string(content::kAnimalPrefabFolder) + art::SpeciesName(species));
            if (!t) return false;
            pe::Object& o =
                world().activeScene().Instantiate(*t, *at, pe::EulerDegrees(0, r.Range(0.0f, 360.0f), 0));
            o.name = t->name;
            herd.emplace_back(&o);
            ++placed;
        }
        harness->Step(60);
        huntFrames = 0;
        return static_cast<int>(herd.size()) == kAnimals;
    }

    // A point of the navigation mesh `metres` in front of the eye, within the middle of the view.
    std::optional<pe::Vec3> Ahead(float metres) {
        auto* nav = world().Service<pe::NavigationWorld>();
        const pe::Camera* eye = pe::Camera::Main(world());
        if (!nav || !eye) return std::nullopt;
        const float a = world().random().Range(-22.0f, 22.0f) * pe::kDegToRad;
        pe::Vec3 ahead = eye->object().forward();
        ahead.y = 0;
        ahead = glm::normalize(ahead);
        const pe::Vec3 side(ahead.z, 0, -ahead.x);
        return nav->SamplePosition(
            eye->object().position() + (ahead * std::cos(a) + side * std::sin(a)) * metres, 3);
    }

    // The herd that stands in the eye's view now.
    int InView() {
        const pe::Camera* eye = pe::Camera::Main(world());
        int n = 0;
        for (const auto& a : herd) {
            if (!a || !eye) continue;
            const pe::Vec3 v = eye->WorldToViewportPoint(a->position() + pe::Vec3(0, 1, 0), 1280.0f / 720.0f);
            n += v.z > 0 && v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1 ? 1 : 0;
        }
        return n;
    }

    // One hunt frame; a grazer that wandered out of the view is put back in front of the hunter.
    void HuntFrame() {
        const pe::Camera* eye = pe::Camera::Main(world());
        for (const auto& a : herd) {
            if (!a || !eye) continue;
            const pe::Vec3 v = eye->WorldToViewportPoint(a->position(), 1280.0f / 720.0f);
            if (v.z > 5 && v.x > -0.05f && v.x < 1.05f) continue;
            if (auto at = Ahead(world().random().Range(30.0f, 70.0f)))
                if (auto* agent = a->GetComponent<pe::NavAgent>()) agent->Warp(*at);
        }
        harness->Step(1);
        ++huntFrames;
    }
};

Window* Shared() {
    static Window* window = [] {
        std::unique_ptr<Window> w = bench::OpenOffscreenWindow<Window>();
        return w ? w.release() : static_cast<Window*>(nullptr);
    }();
    return window;
}

// The level applied as the settings screen applies it: to the platform and the renderer, read at once by
// the hunt's undergrowth.
void ApplyLevel(Window& w, int level) {
    GraphicSettings::ApplyQuality(w.world(), level);
    w.harness->Step(2);
}

void ReportQuality(benchmark::State& state, Window& w, int level) {
    bench::ReportDrawing(state, w.world());
    if (pe::Renderer* r = w.renderer()) {
        state.counters["shadow_casters"] = r->stats().shadowCasters;
        state.counters["scene_width"] = r->stats().sceneWidth;
    }
    state.SetLabel(pe::Platform::QualityNames()[static_cast<std::size_t>(level)]);
}

void DemoFrame(benchmark::State& state) {
    pe::Log::SetQuiet(true);
    Window* w = Shared();
    if (!w || !w->ShowDemo()) {
        state.SkipWithError("no offscreen GL window, or the demo did not load");
        return;
    }
    ApplyLevel(*w, static_cast<int>(pe::Platform::QualityNames().size()) - 1);
    w->renderer()->drawInterface = state.range(0) != 0;
    w->harness->Step(10);
    for (auto _ : state) w->harness->Step(1);
    bench::ReportDrawing(state, w->world());
    w->renderer()->drawInterface = true;
    state.SetLabel(state.range(0) ? "with interface" : "without interface");
}
// Real time: the rasteriser's threads do most of the work, not this one.
BENCHMARK(DemoFrame)->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The demo's frames at each quality level, the interface drawn.
void DemoQuality(benchmark::State& state) {
    pe::Log::SetQuiet(true);
    Window* w = Shared();
    if (!w || !w->ShowDemo()) {
        state.SkipWithError("no offscreen GL window, or the demo did not load");
        return;
    }
    const int level = static_cast<int>(state.range(0));
    ApplyLevel(*w, level);
    w->harness->Step(10);
    for (auto _ : state) w->harness->Step(1);
    ReportQuality(state, *w, level);
}
BENCHMARK(DemoQuality)->DenseRange(0, 5)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The first mission with 200 animals in view, at each quality level: what the levels' choices cost in
// the game's own scene.
void HuntQuality(benchmark::State& state) {
    pe::Log::SetQuiet(true);
    Window* w = Shared();
    if (!w || !w->ShowHunt()) {
        state.SkipWithError("no offscreen GL window, or the hunt did not load");
        return;
    }
    // The mission lasts four minutes; the cases share one hunt.
    if (w->huntFrames > 60 * 60 * 3) {
        state.SkipWithError("the shared hunt is close to its time limit");
        return;
    }
    const int level = static_cast<int>(state.range(0));
    ApplyLevel(*w, level);
    for (int i = 0; i < 10; ++i) w->HuntFrame();
    for (auto _ : state) w->HuntFrame();
    ReportQuality(state, *w, level);
    state.counters["animals_in_view"] = w->InView();
}
BENCHMARK(HuntQuality)->DenseRange(0, 5)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
