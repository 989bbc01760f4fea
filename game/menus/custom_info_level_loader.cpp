#include "game/menus/custom_info_level_loader.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/platform.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/math/math.h"
#include "engine/ui/image.h"
#include "game/menus/custom_level_loader.h"
#include "game/menus/interstitial.h"
#include "game/menus/n_game_menu.h"

CustomInfoLevelLoader::CustomInfoLevelLoader() {
    ExposeOperation("Next", [this](std::string_view) { Next(); });
    ExposeOperation("Load", [this](std::string_view) { Load(); });
    ExposeOperation("Back", [this](std::string_view) { Back(); });
}

void CustomInfoLevelLoader::LoadLevel(const std::string& sceneName) {
    SceneNameToLoad = sceneName;
    SceneIndexToLoad = -1;
    LoadStatic();
}

void CustomInfoLevelLoader::LoadLevel(int index) {
    SceneNameToLoad->clear();
    SceneIndexToLoad = index;
    LoadStatic();
}

void CustomInfoLevelLoader::LoadStatic() {
    pe::World* world = CustomLevelLoader::BoundWorld();
    if (!world) {
        pe::Log::Error("CustomInfoLevelLoader: no world is bound; the load is dropped");
        return;
    }
    world->LoadScene(kBriefingScene);
}

void CustomInfoLevelLoader::UnloadResources() {
    if (pe::World* world = CustomLevelLoader::BoundWorld()) world->resources().UnloadUnused();
}

void CustomInfoLevelLoader::OnCreate() {
    if (instance && instance.Get() != this) {
        world().Destroy(object().root());
        return;
    }
    registered_ = true;
    instance = this;
    // A briefing entered from a paused hunt starts at time scale 0, where a game-time delay would never end:
    // the delay before the load counts real time.
    InvokeRealtime("Load", world().platform().isEditor() ? LoadWaitTime : 0.1, [this] { Load(); });
    // The briefing stays on top of the hunt once that has loaded.
    world().KeepAcrossScenes(object().root());
}

void CustomInfoLevelLoader::OnStart() {
    if (!registered_) return;
    if (fill) fill->SetFillAmount(0);
    if (nextButton) nextButton->SetActive(false);
    if (backButton) backButton->SetActive(false);
    if (progressBar) progressBar->SetActive(true);
}

void CustomInfoLevelLoader::Load() {
    pe::World& w = world();
    // Every caller names its hunt; an index target is honoured too rather than loading nothing.
    if (!SceneNameToLoad->empty() && w.CanLoad(SceneNameToLoad.get()))
        async = w.LoadSceneAsync(SceneNameToLoad.get());
    else if (SceneNameToLoad->empty() && w.CanLoad(SceneIndexToLoad))
        async = w.LoadSceneAsync(SceneIndexToLoad);
    if (!async) {
        pe::Log::Error(
            pe::Fmt("CustomInfoLevelLoader: hunt scene {} is not in the build list; back to the menus",
                    SceneNameToLoad->empty() ? pe::Fmt("{}", SceneIndexToLoad)
                                             : "\"" + SceneNameToLoad.get() + "\""));
        w.SetTimeScale(1);
        w.Destroy(object().root());
        CustomLevelLoader::LoadLevel(std::string());
        return;
    }
    // From the start of the load the hunt behind the briefing runs at 1 % speed.
    w.SetTimeScale(kBriefingTimeScale);
    RequestInterstitial();
}

pe::Object* CustomInfoLevelLoader::FindControls(bool includeHidden) {
    if (g) return g.Get();
    pe::Object* found = world().Find(kControlsObject);
    if (!found && includeHidden)
        for (pe::Object* o : world().activeScene().Objects())
            if (o->name == kControlsObject) {
                found = o;
                break;
            }
    if (found) g = found;
    return found;
}

void CustomInfoLevelLoader::OnUpdate() {
    if (!registered_) return;
    if (async) {
        world().SetTimeScale(kBriefingTimeScale);
        if (fill) {
            const float target = async->progress + 0.1f;
            fill->SetFillAmount(pe::Lerp(fill->fillAmount(), target, 0.1f));
        }
        // The controls must not be usable while the briefing covers the hunt.
        if (pe::Object* controls = FindControls(false); controls && controls->activeSelf())
            controls->SetActive(false);
        const bool loaded = fill ? fill->fillAmount() >= 1 : async->isDone;
        if (loaded) {
            if (progressBar) progressBar->SetActive(false);
            if (nextButton) nextButton->SetActive(true);
            if (backButton) backButton->SetActive(!backScene.empty());
            world().SetTimeScale(kBriefingTimeScale);
            ready_ = true;
        }
    }
    auto* input = world().Service<pe::Input>();
    if (input && input->GetKeyDown(pe::Key::Return)) Next();
    if (input && input->GetKeyDown(pe::Key::Escape)) Back();
}

void CustomInfoLevelLoader::Next() {
    // Before the next button shows, leaving would take the pending load (or the call that starts it)
    // down with the briefing, and the player would stay in an empty scene.
    if (!registered_ || !ready_ || destroying() || object().destroying()) return;
    if (NGameMenu::Instance && NGameMenu::Instance->State() == NGameMenuState::Pause)
        NGameMenu::Instance->OnPlayBackButton_Click();
    if (pe::Object* controls = FindControls(true); controls && !controls->activeSelf())
        controls->SetActive(true);
    world().SetTimeScale(1);
    // The briefing goes at the end of this frame; its update later in the frame (after a click on the
    // next button) must not take the hunt back to 1 % speed. The world keeps the load going.
    async.reset();
    world().Destroy(object().root());
    UnloadResources();
}

void CustomInfoLevelLoader::Back() {
    // As with Next, the pending load must have finished: the scene change below then replaces the hunt.
    if (!registered_ || !ready_ || backScene.empty() || destroying() || object().destroying()) return;
    world().SetTimeScale(1);
    async.reset();
    world().Destroy(object().root());
    CustomLevelLoader::LoadLevel(backScene);
}
