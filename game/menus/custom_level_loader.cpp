#include "game/menus/custom_level_loader.h"

#include "engine/core/log.h"
#include "engine/core/platform.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "game/core/scene_loads.h"
#include "game/core/text_table.h"
#include "game/core/vn_game_setting.h"
#include "game/menus/interstitial.h"
#include "game/menus/n_menu.h"

namespace {

// Lives as long as the bound world: its end ends the binding. The world's own subsystems load scenes
// through it.
class LoaderBinding final : public SceneLoads {
  public:
    explicit LoaderBinding(pe::World& world) : world_(world) {}
    ~LoaderBinding() override {
        if (CustomLevelLoader::BoundWorld() == &world_) CustomLevelLoader::Bind(nullptr);
    }
    void LoadScene(const std::string& sceneName) override { CustomLevelLoader::LoadLevel(sceneName); }

  private:
    pe::World& world_;
};

}  // namespace

// Both operations ignore their argument; the target comes from SceneName and SceneIndex.
CustomLevelLoader::CustomLevelLoader() {
    ExposeOperation("Load", [this](std::string_view) { Load(); });
    ExposeOperation("LoadNormal", [this](std::string_view) { LoadNormal(); });
}

void CustomLevelLoader::Bind(pe::World* world) {
    world_ = world;
    if (world && !world->Service<SceneLoads>())
        world->AddService<SceneLoads>(std::make_unique<LoaderBinding>(*world));
}

void CustomLevelLoader::LoadLevel(const std::string& sceneName) {
    SceneNameToLoad = sceneName;
    SceneIndexToLoad = -1;
    LoadStatic();
}

void CustomLevelLoader::LoadLevel(int index) {
    SceneNameToLoad->clear();
    SceneIndexToLoad = index;
    LoadStatic();
}

void CustomLevelLoader::LoadStatic() {
    if (!world_) {
        pe::Log::Error("CustomLevelLoader: no world is bound; the load is dropped");
        return;
    }
    const pe::Scene& now = world_->activeScene();
    // Decided anew for every load: after one restart, a load of another scene must still release what
    // the old one leaves unused. A name target leaves the index at -1, which must not match a scene
    // outside the build list.
    IsSameScene = (!SceneNameToLoad->empty() && now.name() == SceneNameToLoad) ||
                  (SceneIndexToLoad >= 0 && now.buildIndex() == SceneIndexToLoad);
    world_->LoadScene(kLoadingScene);
}

void CustomLevelLoader::OnCreate() {
    if (!Instance) Instance = this;
    NeedPause = false;
    AppPause = false;
    if (SceneNameToLoad->empty() && SceneIndexToLoad == -1)
        SceneName = StartScene;
    else if (!SceneNameToLoad->empty())
        SceneName = SceneNameToLoad;
    else
        SceneIndex = SceneIndexToLoad;
    world().SetTimeScale(1);
    StartRoutine(Loading());
    // From the first pass through here on, hunts cost no energy.
    VnGameSetting::SetInfinityEnergy(true);
}

pe::Routine CustomLevelLoader::Loading() {
    if (!TextTable::instance->IsLoaded()) TextTable::instance->Load();
    NMenu::InitComplete = true;
    if (!IsSameScene) {
        std::shared_ptr<pe::AsyncOperation> unload = world().resources().UnloadUnused();
        while (!unload->isDone) co_await pe::NextFrame();
    }
    // There is no collector to run: memory goes back as the last reference to it is dropped above.
    co_await pe::Wait(world().platform().isEditor() ? LoadWaitTime : 0.1);
    Load();
}

void CustomLevelLoader::Load() {
    LoadAsync();
    RequestInterstitial();
}

// A non-empty SceneName is tested alone, and SceneIndex counts only when the name is empty. With
// an unknown name and SceneIndex 3 the result is StartScene and -1, not index 3.
std::pair<std::string, int> CustomLevelLoader::LoadableTarget() const {
    const pe::World& w = world();
    if (!SceneName.empty() ? w.CanLoad(SceneName) : w.CanLoad(SceneIndex)) return {SceneName, SceneIndex};
    const std::string wanted = !SceneName.empty() ? "\"" + SceneName + "\"" : pe::Fmt("{}", SceneIndex);
    if (w.CanLoad(StartScene)) {
        pe::Log::Error(pe::Fmt("CustomLevelLoader: scene {} is not in the build list; loading \"{}\" instead",
                               wanted, StartScene));
        return {StartScene, -1};
    }
    pe::Log::Error(
        pe::Fmt("CustomLevelLoader: neither scene {} nor the start scene \"{}\" is in the build list", wanted,
                StartScene));
    // With this pair both callers start no load.
    return {"", -1};
}

void CustomLevelLoader::LoadAsync() {
    auto [name, index] = LoadableTarget();
    if (!name.empty())
        async = world().LoadSceneAsync(name);
    else if (index >= 0)
        async = world().LoadSceneAsync(index);
}

void CustomLevelLoader::LoadNormal() {
    auto [name, index] = LoadableTarget();
    if (!name.empty())
        world().LoadScene(name);
    else if (index >= 0)
        world().LoadScene(index);
}
