// A zombie level's frame, headless: the shipped survival scene with 50, 200 and 500 zombies from the real
// template walking at the hunter from every side over the navigation mesh, the hunter turning on the spot
// and shooting the nearest one every second (a new one takes its place), and the physics, animation,
// navigation and interface services running as in a game. Reported per frame (the benchmark's time) and
// per zombie ("per_zombie", seconds).
#include <benchmark/benchmark.h>

#include <cmath>

#include "app/runtime/runtime.h"
#include "content/animals/zombie_templates.h"
#include "content/scenes/zombie_scenes.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/nav/navigation_world.h"
#include "engine/physics/physics_world.h"
#include "game/animals/vn_damage_controll.h"
#include "game/animals/zombie_control.h"
#include "game/core/vn_game_setting.h"
#include "game/level/vn_game_logic.h"

namespace {

struct Level {
    explicit Level(int zombies) : count(zombies) {
        pe::Log::SetQuiet(true);
        // The waves have no ending of their own, so the level plays as long as the benchmark runs.
        VnGameSetting::SetMap(0);
        VnGameSetting::SetTypeLevel(2);
        VnGameSetting::SetParameterLevel(0);
        h.LoadScene(content::kZombieScene);
        h.Step(2);
        mode = VnGameLogic::instance.Get();
        mode->CancelInvoke("Spawner");
        mode->spawnLogic.MaxEnemy = zombies;
        VnDamageControll::instance->SetHealth(1e9f);
        tmpl = h.world().resources().Load<pe::Template>(content::kZombiePrefab);
        nav = h.world().Service<pe::NavigationWorld>();
        for (int i = 0; i < zombies; ++i) Add();
        for (int i = 0; i < 60; ++i) Frame();
    }

    // A zombie somewhere on the ring 15 to 75 m round the hunter, on the mesh.
    void Add() {
        pe::Random& r = h.world().random();
        const pe::Vec3 centre = mode->Player()->position();
        for (int attempt = 0; attempt < 20; ++attempt) {
            const float a = r.Range(0.0f, 2 * pe::kPi), d = r.Range(15.0f, 75.0f);
            auto at = nav->SamplePosition(centre + pe::Vec3(d * std::cos(a), 0, d * std::sin(a)), 2);
            if (!at) continue;
            pe::Object& z = h.world().activeScene().Instantiate(*tmpl, *at, pe::kIdentityRotation);
            mode->enemyScene.emplace_back(&z);
            z.GetComponent<ZombieControl>()->Hunt(mode->Player(), SurvivalEnemy::Chase::Always);
            return;
        }
    }

    void Frame() {
        pe::Object* player = mode->Player();
        player->SetRotation(pe::EulerDegrees(0, static_cast<float>(frame) * 0.5f, 0));
        if (++frame % 60 == 0) {
            ZombieControl* nearest = nullptr;
            float best = 1e9f;
            for (auto& ref : mode->enemyScene)
                if (auto* z = ref ? ref->GetComponent<ZombieControl>() : nullptr; z && z->Alive())
                    if (const float d = pe::SqrDistance(ref->position(), player->position()); d < best)
                        best = d, nearest = z;
            if (nearest) {
                nearest->hitZones->FindChild("Head")->GetComponent<ZombieHitZone>()->OnHit(
                    {}, pe::Vec3(0, 0, 1), nullptr, 1000);
                Add();
            }
        }
        h.Step();
    }

    int count;
    runtime::Runtime h;
    VnGameLogic* mode = nullptr;
    pe::TemplateRef tmpl;
    pe::NavigationWorld* nav = nullptr;
    int frame = 0;
};

void ZombieFrame(benchmark::State& state) {
    const int zombies = static_cast<int>(state.range(0));
    Level level(zombies);
    for (auto _ : state) level.Frame();
    state.counters["alive"] = level.mode->AliveEnemies();
    state.counters["per_zombie"] = benchmark::Counter(
        zombies, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(ZombieFrame)->Arg(50)->Arg(200)->Arg(500)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
