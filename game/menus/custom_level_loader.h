#pragma once
// The plain scene loader. Every scene change goes through the scene "loading": LoadLevel stores the target
// and switches there at once; the loader component of that scene makes sure the localization table is
// loaded, frees what nothing references any more, switches unlimited energy on and loads the target in the
// background (the application's first start, with no target, loads StartScene).
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/core/state/world_static.h"

namespace pe {
class AsyncOperation;
class World;
}  // namespace pe

class CustomLevelLoader : public pe::Component {
  public:
    // The intermediate scene every plain load passes through.
    static constexpr const char* kLoadingScene = "loading";

    // The live loader; empty outside the loading scene.
    static inline WorldStatic<pe::Ref<CustomLevelLoader>> Instance;
    // The next hunt must start paused (read by the in-game menu when it is created).
    static inline WorldStatic<bool> NeedPause{false};
    static inline WorldStatic<bool> AppPause{false};
    static inline WorldStatic<std::string> SceneNameToLoad;
    static inline WorldStatic<int> SceneIndexToLoad{-1};  // -1: none
    // A load targeted the scene that was already loaded; only ever set (for the rest of the run).
    static inline WorldStatic<bool> IsSameScene{false};

    // --- configuration
    std::string StartScene = "menu";  // loaded when the loading scene starts without a target
    bool HandleBannerClick = true;
    bool HandleFullscreenImpression = true;
    bool HandleAppPause = true;
    float LoadWaitTime = 0.1f;  // seconds before the load when running inside the editor
    // The target of this loader, chosen when it is created.
    std::string SceneName;
    int SceneIndex = -1;
    // The background load once it runs (a loading screen may show its progress).
    std::shared_ptr<pe::AsyncOperation> async;

    CustomLevelLoader();

    // The world the static loads act on. Binding a world also ends the binding when that world is
    // destroyed, so a later load is dropped (with a log line) instead of reaching freed memory.
    static void Bind(pe::World* world);
    static pe::World* BoundWorld() { return world_; }

    // Stores the target, then LoadStatic.
    static void LoadLevel(const std::string& sceneName);
    static void LoadLevel(int index);
    // Notes whether the target is the scene loaded now, then replaces the current scene by "loading".
    static void LoadStatic();

    // Starts the background load of the target, then asks for an interstitial advert.
    void Load();
    // The background load of SceneName (or SceneIndex). A target the build list cannot load is logged and
    // StartScene is loaded instead, so the player is never left on the loading screen.
    void LoadAsync();
    // The same load done at once.
    void LoadNormal();

    static void SetNeedPause() { NeedPause = true; }
    static void UnsetNeedPause() { NeedPause = false; }
    static void SetNeedAppPause() { NeedPause = AppPause = true; }
    static void UnsetNeedAppPause() { NeedPause = AppPause = false; }

    // Registers, chooses the target, sets the time scale to 1, starts the loading routine and switches
    // unlimited energy on.
    void OnCreate() override;

  private:
    pe::Routine Loading();
    // The scene to load: SceneName if it is loadable, else SceneIndex, else StartScene; empty and -1 when
    // none of them is.
    std::pair<std::string, int> LoadableTarget() const;

    static inline WorldStatic<pe::World*> world_{nullptr};
};
