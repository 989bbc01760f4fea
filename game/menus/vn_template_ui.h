#pragma once
// The hunt's own interface on top of the in-game menu: it takes over the menu's pause, play-back, menu,
// next-mission and energy buttons and its pause panel, and runs the pause panel's restart (behind a
// confirmation), the win panel (next mission with its star requirement, menu) and the loss panel (its
// reason, retry, menu).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/core/hunt_menu.h"
#include "game/core/hunt_result_screen.h"
#include "game/core/state/world_static.h"

namespace pe {
class Object;
}
class Levels;

class VnTemplateUI : public HuntResultScreen {
  public:
    static inline WorldStatic<pe::Ref<VnTemplateUI>> instance;
    // The last mission of a location: its win has no next mission.
    static constexpr int32_t kLastMission = 4;

    pe::Ref<pe::Object> pauseButton, playBackButton, nextLevelButton, menuButton, restartButton;
    std::vector<pe::Ref<pe::Object>> energyButton, energyPlayBackButton;
    pe::Ref<pe::Object> PausePanel, WinPanel, LossPanel, ammoBackGround, timeLabel, needMoreStarsFlag;
    // When set, the win screen's next button leads to this scene instead of the next mission (the tutorial
    // leads on to the selection screen), and no star count holds it back.
    std::string leadsOnTo;
    // Where the menu buttons, and the next button after the last mission, lead.
    std::string menuScene = "MainMenu";
    // A rifle hunt's screen: the level is one of the rifle hunts' level list, which has no briefing (its
    // levels are no missions). The restart reloads the hunt as the shop starts it, and the next button
    // leads through the list: to the following level while its location is owned, and to the menu after
    // the last level.
    bool rifleHunt = false;
    // Shown on a rifle hunt's win panel while the next level's location is still to be bought.
    pe::Ref<pe::Object> needLocationFlag;
    pe::Ref<Levels> level;
    // The star keys of the current location's missions, in mission order.
    std::vector<std::string> playerPref;
    int32_t mission = 0;  // the mission index when the hunt started

    // --- the panels' own buttons (each panel holds its own way out)
    std::vector<pe::Ref<pe::Object>> extraMenuButtons;  // the win and loss panels' menu buttons
    pe::Ref<pe::Object> retryButton;                    // the loss panel's
    // The pause panel's rows: its buttons, and the question that a restart asks first (yes, no).
    pe::Ref<pe::Object> pauseButtons, restartConfirm, restartYesButton, restartNoButton;
    // The loss panel's reason when the clock did not run out (the hunter was killed).
    pe::Ref<pe::Object> deathLabel;

    VnTemplateUI();

    void OnCreate() override {
        instance = this;
        HuntResultScreen::Instance = this;
    }
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    // Shows the win panel (hides it when this component is disabled), hides the in-game menu's play-back
    // button and the ammunition backdrop.
    void WinEnabled() override;
    // Shows the loss panel (hidden when this component is disabled) and hides the ammunition backdrop.
    void LossEnabled() override;
    // The next mission needs 3 stars per mission played so far in this location: below that the button
    // stops taking clicks and the "more stars" flag shows. A rifle hunt's next level needs its location
    // owned instead: until it is, the button takes no clicks and the location flag shows.
    void ActivateNextLevel() override;
    // Shows the time-over label when there is one.
    void ShowTimeOver() override;

    // The in-game menu's next-mission click, while it shows the win screen.
    void NextLevel();
    // The mission after `number` in this location: the same scene again with the next level and its stars
    // key; after the last mission, the main menu.
    void OnNextLevelButton_Click(int32_t number);
    void OnLeadOnButton_Click();
    // A rifle hunt's next button: the following level of the list (moving to its location when it starts
    // one), or the menu after the last level. Does nothing while that location is not owned.
    void OnNextRifleLevel_Click();
    void OnNextLevelButton_ClickAfterVideo();
    // The hunt again: from its briefing, or, in a rifle hunt, straight into it.
    void OnRestartButton_Click();
    void LoadLevel() { OnRestartButton_Click(); }
    void LoadLevelAfterVideo() { OnRestartButton_Click(); }
    void OnMenuButton_Click();
    void OnMenuButton_ClickAfterVideo() { OnMenuButton_Click(); }
    // Shows the pause panel exactly when `state` is "Pause".
    void PauseEnabled(const std::string& state);

    // The pause panel's restart: asks first; yes restarts, no (or Escape) goes back to the pause buttons.
    void AskRestart();
    void CancelRestart();
    bool askingRestart() const { return askingRestart_; }

  private:
    void TakeOverMenu();
    void OnMenuState(NGameMenuState state);
    void ShowLossReason();
    // The rifle level after this one, or -1 after the last that can be hunted.
    int32_t NextRifleLevel() const;
    // Only the first of the buttons that leave the hunt counts: a double click loads once.
    bool Leave();
    bool leaving_ = false;
    bool askingRestart_ = false;
    bool giveMenuKeysBack_ = false;  // the menu takes Escape again from the next frame
    bool menuWasHidden_ = false;     // the menu's own hidden flag before the question
};
