// A zombie level drawn at 1280 x 720 on Mesa's software renderer (SDL's offscreen driver) with 100
// zombies from the real template walking at the hunter in front of him, all in view: frames a second,
// draw calls and triangles a frame. A zombie that comes within 8 m is sent back to the far end of the
// field, so the crowd stays in view and on the move.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "app/runtime/runtime.h"
#include "bench/offscreen_window.h"
#include "content/animals/zombie_templates.h"
#include "content/scenes/zombie_scenes.h"
#include "engine/app/sdl_platform.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/navigation_world.h"
#include "engine/render/renderer.h"
#include "game/animals/vn_damage_controll.h"
#include "game/animals/zombie_control.h"
#include "game/core/vn_game_setting.h"
#include "game/level/vn_game_logic.h"

namespace {

constexpr int kZombies = 100;

struct Window : bench::OffscreenWindow {
    VnGameLogic* mode = nullptr;
    pe::NavigationWorld* nav = nullptr;

    // A point of the mesh in front of the hunter, `metres` off, within the middle of the view.
    std::optional<pe::Vec3> Ahead(float metres) {
        pe::Random& r = harness->world().random();
        pe::Object* player = mode->Player();
        const float a = r.Range(-30.0f, 30.0f) * pe::kDegToRad;
        pe::Vec3 ahead = player->forward();
        ahead.y = 0;
        ahead = glm::normalize(ahead);
        const pe::Vec3 side(ahead.z, 0, -ahead.x);
        return nav->SamplePosition(player->position() + (ahead * std::cos(a) + side * std::sin(a)) * metres,
                                   3);
    }

    bool Start() {
        VnGameSetting::SetMap(0);
        VnGameSetting::SetTypeLevel(2);  // the waves: no ending of their own
        VnGameSetting::SetParameterLevel(0);
        if (!harness->LoadScene(content::kZombieScene)) return false;
        harness->Step(2);
        mode = VnGameLogic::instance.Get();
        nav = harness->world().Service<pe::NavigationWorld>();
        if (!mode || !nav) return false;
        mode->CancelInvoke("Spawner");
        VnDamageControll::instance->SetHealth(1e9f);
        auto tmpl = harness->world().resources().Load<pe::Template>(content::kZombiePrefab);
        pe::Random& r = harness->world().random();
        for (int placed = 0, attempts = 0; placed < kZombies && attempts < 20 * kZombies; ++attempts) {
            auto at = Ahead(r.Range(10.0f, 45.0f));
            if (!at) continue;
            pe::Object& z = harness->world().activeScene().Instantiate(*tmpl, *at, pe::kIdentityRotation);
            mode->enemyScene.emplace_back(&z);
            z.GetComponent<ZombieControl>()->Hunt(mode->Player(), SurvivalEnemy::Chase::Always);
            ++placed;
        }
        harness->Step(120);
        return mode->AliveEnemies() >= kZombies;
    }

    void Frame() {
        pe::Object* player = mode->Player();
        for (auto& ref : mode->enemyScene) {
            if (!ref || pe::SqrDistance(ref->position(), player->position()) > 8 * 8) continue;
            if (auto at = Ahead(45))
                if (auto* agent = ref->GetComponent<pe::NavAgent>()) agent->Warp(*at);
        }
        harness->Step(1);
    }
};

Window* SharedWindow() {
    static Window* window = [] {
        std::unique_ptr<Window> w = bench::OpenOffscreenWindow<Window>();
        if (!w || !w->Start()) return static_cast<Window*>(nullptr);
        return w.release();
    }();
    return window;
}

void ZombiesInView(benchmark::State& state) {
    pe::Log::SetQuiet(true);
    Window* w = SharedWindow();
    if (!w) {
        state.SkipWithError("no offscreen GL window, or the level did not load");
        return;
    }
    for (auto _ : state) w->Frame();
    bench::ReportDrawing(state, w->harness->world());
    state.counters["zombies"] = w->mode->AliveEnemies();
}
// Real time: the rasteriser's threads do most of the work, not this one.
BENCHMARK(ZombiesInView)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
