#pragma once
// The main menu's controller: keeps the menu's screen state, shows and hides its buttons and panels for
// each state, waits for the localization table before it shows the menu, starts the next scene from the
// play button, and keeps small per-level unlock marks in the file store. Scene changes go through the plain
// scene loader, which also tells the menu that the one-time start-up work is done (InitComplete).
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/signal.h"
#include "game/core/state/world_static.h"
#include "game/menus/menu_widgets.h"

namespace pe {
class Object;
class UIRoot;
class Widget;
}  // namespace pe
class BannerSetup;

class NMenu : public pe::Component, public MenuWidgets {
  public:
    // Value 4 is reserved and never entered.
    enum class NMenuState : int32_t {
        Normal = 0,
        Settings = 1,
        Select = 2,
        Statistic = 3,
        Bag = 5,
        Energy = 6,
        Loading = 7,
        Weapon = 8,
        Exit = 9
    };
    class InitEvent : public pe::SceneEvent<> {};

    // "Normal", "Settings", ... as declared; "4" for the reserved value.
    static std::string StateName(NMenuState state);

    // --- statics: they survive scene changes
    static inline WorldStatic<pe::Ref<NMenu>> Instance;
    // The one-time start-up work (localization loaded) is done; set by the scene loader.
    static inline WorldStatic<bool> InitComplete{false};

    // Offset, in build order, from the menu scene to the scene the play button starts.
    static int32_t NextLevel() { return _nextLevel; }
    // Stores `value` if the build list can load that index; otherwise logs "Level {0} not found!".
    static void SetNextLevel(int32_t value);
    // The scene the play button starts; wins over NextLevel when not empty.
    static const std::string& NextLevelName() { return _nextLevelName; }
    // Empty clears it; a name the build list cannot load is refused like SetNextLevel, the old value stays.
    static void SetNextLevelName(const std::string& name);
    static bool LockedLevels() { return lockedLevels_; }
    static void SetLockedLevels(bool on) { lockedLevels_ = on; }
    // When on, the in-game menu's next level is the scene after the active one in the build list.
    static bool AutoUnlock() { return autoUnlock_; }
    static void SetAutoUnlock(bool on) { autoUnlock_ = on; }

    // Per-level marks in the file store: "Level_unlocked_" followed by the number or the name.
    static void UnlockLevel(int number);
    static void UnlockLevel(const std::string& name);
    // True once the level has been marked by UnlockLevel.
    static bool isLevelLocked(int number);
    static bool isLevelLocked(const std::string& name);

    // --- configuration (set by the scene)
    bool DebugMode = false;
    bool HasSelectLevelMenu = false;  // the play button first opens the level selection panel
    bool HasStatisticMenu = false;    // the statistics button is shown on the main screen
    bool UseKeyboardEvents = true;    // Escape (the Android back key) leaves the sub-screens
    bool ShowExitButton = false;
    bool NeedToCheckBuildParams = false;

    NMenuState st = NMenuState::Normal;
    pe::Ref<pe::Object> playButton, exitButton, backButton, settingsButton;
    // Each switch is a pair of buttons of which one is shown.
    pe::Ref<pe::Object> soundEnabledButton, soundDisabledButton, musicEnabledButton, musicDisabledButton;
    pe::Ref<pe::Object> LoadingLabel;  // hidden in every screen
    // Optional panels and the statistics button.
    pe::Ref<pe::Object> SettingsPanel, SelectLevelPanel, StatisticButton, StatisticPanel;
    std::string loadingText;
    InitEvent OnInitComplete;

    NMenu();

    NMenuState State() const { return st; }

    // --- operations bound to buttons (and called by the screens built on this menu)
    void OnPlayButton_Click();
    void OnSettingsButton_Click();
    void OnBackButton_Click();
    void OnStatisticButton_Click();
    void OnEnergyButton_Click();
    void OnWeaponButton_Click();
    void OnCoinButton_Click() {}
    void OnExitButton_Click() {}
    void OnSoundEnabledButton_Click();
    void OnSoundDisabledButton_Click();
    void OnMusicEnabledButton_Click();
    void OnMusicDisabledButton_Click();
    void OnEscapeClick();
    // Show exactly the switch button that matches the user's setting.
    void SwitchSoundButton();
    void SwitchMusicButton();
    // The load of the play button without the state change.
    void LoadNewLevel(const std::string& levelName);
    void LoadNewLevel(int index);

    // Shows (false) or hides (true) the menu's controls.
    void DisableAllControls(bool enable);

    // A first-load path: loads the localization table, continues, then announces OnInitComplete.
    void OnCustomCodeLoaded();
    void ContinueLoad(bool first);
    void WaitForCustomCode() {}
    void CheckBuildParams() {}
    void CheckMusic() {}

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

  private:
    void SetState(NMenuState value);
    void ShowNormal();
    void ShowSettings();
    void ShowSelect();
    void ShowStatistic();
    void ShowEnergy();
    void ShowWeapon();
    void ShowLoading() {}
    void SetWidgets();
    pe::Widget* LoadChildWidget(const std::string& name) const;
    pe::Routine WaitingForLocalizator();
    void DebugLog(const std::string& line) const;

    static inline WorldStatic<int32_t> _nextLevel{1};
    static inline WorldStatic<std::string> _nextLevelName;
    static inline WorldStatic<bool> lockedLevels_{false};
    static inline WorldStatic<bool> autoUnlock_{false};
    bool registered_ = false;  // this copy is the live menu (a second copy removes itself)
};
