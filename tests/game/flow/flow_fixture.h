#pragma once
// A run of the scene flow: the harness with the localization text, the level tables and the menu scenes
// registered, the process-wide loader, menu and localization state fresh, and a stand-in hunt scene.
#include <functional>
#include <memory>
#include <string>

#include "content/level/level_data.h"
#include "content/localization/localization.h"
#include "content/menus/menu_scenes.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "game/localization/localizator.h"
#include "game/menus/custom_info_level_loader.h"
#include "game/menus/custom_level_loader.h"
#include "game/menus/n_game_menu.h"
#include "game/menus/n_menu.h"
#include "tests/support/harness.h"

namespace flow_test {

inline void ResetFlowStatics() {}

// A hunt scene that builds over `steps` frames of a background load: the controls object "Controll" and an
// in-game menu that shows it while the hunt runs.
inline void RegisterStandInHunt(pe::World& world, const std::string& name, int steps = 4) {
    if (world.CanLoad(name)) return;
    pe::SceneDef def{name, {}};
    def.steps.push_back([](pe::Scene& s) {
        pe::Object& controls = s.Create(CustomInfoLevelLoader::kControlsObject);
        s.Create("ShotButton", &controls);
        auto& menu = s.Create("GameMenu").AddComponent<NGameMenu>();
        menu.controlWidget = &controls;
    });
    for (int i = 1; i < steps; ++i) def.steps.push_back([](pe::Scene&) {});
    world.AddToBuildList(std::move(def));
}

struct FlowRun {
    support::Harness h;
    pe::LogCapture log;

    explicit FlowRun(support::HarnessOptions options = {}) : h(std::move(options)) {
        pe::Log::SetQuiet(true);
        pe::Log::SetDevelopment(true);  // the flows read the game's trace lines (an advert asked for)
        ResetFlowStatics();
        h.platform().SetSystemLanguage("English");
        pe::World& w = h.world();
        Localizator::Bind(&w.resources(), &w.platform());
        if (!w.resources().LoadText("loc")) content::RegisterLocalization(w);
        if (!w.resources().LoadText(content::kMissionsResource)) content::RegisterLevelData(w);
        content::RegisterMenuScenes(w);
    }
    ~FlowRun() {
        Localizator::Bind(nullptr, nullptr);
        ResetFlowStatics();
    }
    FlowRun(const FlowRun&) = delete;
    FlowRun& operator=(const FlowRun&) = delete;

    pe::World& world() { return h.world(); }
    std::string Scene() { return h.world().activeScene().name(); }
    float TimeScale() { return h.world().time().timeScale; }
    bool StepUntilScene(const std::string& name, int maxFrames = 600) {
        return h.StepUntil([&] { return Scene() == name; }, maxFrames);
    }
    // Starts the run in the loading scene, as the game does.
    void Start() { h.LoadScene(content::kLoadingScene); }
};

}  // namespace flow_test
