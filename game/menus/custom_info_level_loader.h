#pragma once
// The loader that starts a hunt behind the mission briefing. LoadLevel switches to the scene "loadingInfo";
// its info loader keeps its own object (the briefing) across the scene change, loads the hunt in the
// background while holding game time at 1 %, hides the hunt's controls, fills the progress bar, and on the
// next button (or Return) removes the briefing and lets the hunt run at full speed.
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/core/state/world_static.h"

namespace pe {
class AsyncOperation;
class Image;
class Object;
}  // namespace pe

class CustomInfoLevelLoader : public pe::Component {
  public:
    static constexpr const char* kBriefingScene = "loadingInfo";
    // The hunt's controls, hidden while the briefing is up.
    static constexpr const char* kControlsObject = "Controll";
    // Game time runs at this scale behind the briefing.
    static constexpr float kBriefingTimeScale = 0.01f;

    static inline WorldStatic<pe::Ref<CustomInfoLevelLoader>> instance;
    static inline WorldStatic<std::string> SceneNameToLoad;
    static inline WorldStatic<int> SceneIndexToLoad{-1};

    // --- configuration
    pe::Ref<pe::Image> fill;  // the progress bar's image; its fill runs 0..1
    pe::Ref<pe::Object> progressBar;
    pe::Ref<pe::Object> nextButton;
    pe::Ref<pe::Object> backButton;  // shown with the next button
    std::string backScene;           // where Back (and Escape) leads instead of the hunt
    float LoadWaitTime = 0.1f;       // seconds before the load when running inside the editor

    // --- state
    std::shared_ptr<pe::AsyncOperation> async;  // the hunt's background load, once started
    pe::Ref<pe::Object> g;                      // the hunt's controls object, once found

    CustomInfoLevelLoader();

    static void LoadLevel(const std::string& sceneName);
    static void LoadLevel(int index);
    // Replaces the current scene by "loadingInfo" at once.
    static void LoadStatic();
    // Releases resources that nothing references any more (does not wait for it).
    static void UnloadResources();

    // Starts the background load of the target, then asks for an interstitial advert. A target the build
    // list cannot load is logged and the plain loader takes the player to its start scene instead.
    void Load();
    // Once the next button shows (the hunt has loaded), leaves the briefing: resumes a paused hunt, shows its
    // controls, restores time scale 1 and removes the briefing.
    void Next();
    // Once the hunt has loaded, leaves it unplayed for `backScene` (nothing without one).
    void Back();

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

  private:
    pe::Object* FindControls(bool includeHidden);
    bool registered_ = false;
    bool ready_ = false;  // the hunt has loaded and the next button shows
};
