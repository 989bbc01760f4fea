// The game's start as the player meets it: the shipped content's loading scene run at the fixed step until
// the title menu stands ready, on the machine's clock (the runtime's own clock is the tests' to check).
#include <benchmark/benchmark.h>

#include <memory>

#include "app/runtime/runtime.h"
#include "content/content.h"
#include "engine/core/log.h"
#include "game/menus/n_menu.h"

namespace {

bool MenuReady() { return NMenu::Instance && NMenu::Instance->State() == NMenu::NMenuState::Normal; }

void LoadingSceneToMenu(benchmark::State& state) {
    pe::Log::SetQuiet(true);
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto run = std::make_unique<runtime::Runtime>();
        state.ResumeTiming();
        run->LoadScene(content::kStartScene);
        for (frames = 0; !MenuReady() && frames < 600; ++frames) run->Step(1);
        if (!MenuReady()) {
            state.SkipWithError("the loading scene did not reach the menu in 600 frames");
            return;
        }
        state.PauseTiming();
        run.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
}
BENCHMARK(LoadingSceneToMenu)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
