#pragma once
// The in-game menu of a hunt: owns the screen state of the running level (playing, paused, won, lost,
// energy screen, loading), sets the time scale for each state, shows and hides the in-game buttons and
// panels, and reacts to Escape (the Android back key), to the application going to the background or
// losing focus, and to a banner clicked while the level was loading. Every state change is announced on
// NGameMenu::NEvent. Almost every hunt component works only while Instance->State() is Normal.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "game/core/hunt_menu.h"
#include "game/core/state/world_static.h"
#include "game/menus/menu_widgets.h"

namespace pe {
class Object;
class UIRoot;
class Widget;
}  // namespace pe
class BannerSetup;

class NGameMenu : public HuntMenu, public MenuWidgets {
  public:
    // The live menu of the current scene; empty (or destroyed) when the scene has none.
    static inline WorldStatic<pe::Ref<NGameMenu>> Instance;
    // Every transition, with the new state. Lives for the process: listeners remove themselves.
    static inline WorldStatic<NGameMenuStateEvent> NEvent;

    // --- configuration
    bool DebugMode = false;
    bool ShowPauseButtonInEditor = true;
    bool UseKeyboardEvents = true;
    float winTimeScale = 0.5f;
    float lossTimeScale = 0.5f;
    bool EventAppPause = true;
    bool PlatformAppPause = true;  // pause the hunt when the application goes to the background
    bool EditorPause = true;
    bool BannerClickPause = true;
    bool FullscreenShowPause = true;
    bool AutoResume = false;

    // --- state
    NGameMenuState lastState = NGameMenuState::Normal;
    NGameMenuState st = NGameMenuState::Normal;

    // --- widgets (found at start when not assigned; the template and user widgets are MenuWidgets')
    pe::Ref<pe::Object> pauseButton, menuButton, playBackButton, nextLevelButton;
    std::vector<pe::Ref<pe::Object>> energyButton;          // open the energy screen
    std::vector<pe::Ref<pe::Object>> energyPlayBackButton;  // leave it
    pe::Ref<pe::Object> pausePanel, winPanel, lossLabel, energyPanel, energyControll, controlWidget,
        notifyWidget;

    int32_t _nextLevel = 0;              // build index behind the next-level button
    std::string _nextLevelName;          // wins over _nextLevel when not empty
    std::string menuScene = "MainMenu";  // where the menu button (and Escape on a result) leads
    bool showPauseButton = true;
    bool force_pause = false;
    float force_pause_timer = 0;
    float force_pause_time = 1.5f;  // seconds of game time after a resume in which no forced pause is taken
    bool app_pause = false;
    pe::Ref<pe::Object> noTimeLabel;

    NGameMenu();

    NGameMenuState State() const override { return st; }
    // Won or lost: only a scene load leaves these.
    bool Ended() const;
    int32_t NextLevel() const { return _nextLevel; }
    // Refuses (with "Level {0} not found!") an index the build list cannot load; the old value stays.
    void SetNextLevel(int32_t index);
    const std::string& NextLevelName() const { return _nextLevelName; }
    // Empty clears it; an unknown scene is refused like SetNextLevel.
    void SetNextLevelName(const std::string& name);
    // True on Windows, macOS and the web player.
    bool IsStandalone() const;

    // --- operations (buttons, level controllers)
    void OnWon() override;
    void OnLost() override;
    void OnPauseButton_Click();
    void OnPlayBackButton_Click();
    void OnEnergyButton_Click();
    void OnMenuButton_Click();
    void OnRestartButton_Click();
    void OnNextLevelButton_Click();
    void LoadNextLevel(const std::string& levelName);
    void OnEscapeClick();

    // --- forced pause and advert notifications
    void ForcePause();
    void ForceResume();
    void HandlePauseEvent();
    void HandleResumeEvent();
    void HandleBannerClick();
    void HandleInterstitialImpression();
    void HandleBannerFromLoading();

    // Shows (false) or hides (true) every control of the menu.
    void DisableAllControls(bool enabled);
    // The widget set of the energy screen, for the component that presents it (entering Energy changes
    // no widget by itself).
    void ShowEnergy();

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnAppPause(bool paused) override;
    void OnAppFocus(bool focused) override;

  private:
    void SetState(NGameMenuState value);
    void ShowNormal();
    void ShowPause();
    void ShowWin();
    void ShowLoss();
    void ShowLoading();
    void SetWidgets();
    pe::Widget* LoadChildWidget(const std::string& name) const;
    void UpdateForcePause();
    void CheckEscape();
    void CheckBannerFromLoading();
    void Subscribe();
    void Unsubscribe();
    void LoadNewLevel(const std::string& levelName);
    void DebugLog(const std::string& line) const;
    void ScheduleForcePause();
    bool registered_ = false;  // this copy is the scene's menu (a second copy removes itself)
};
