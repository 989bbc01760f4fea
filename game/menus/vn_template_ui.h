#pragma once
// The hunt's own result screen: the win and loss panels, the time-over label and the next-mission button
// with its star requirement.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/core/hunt_result_screen.h"
#include "game/core/state/world_static.h"

namespace pe {
class Object;
}
class Levels;

class VnTemplateUI : public HuntResultScreen {
  public:
    static inline WorldStatic<pe::Ref<VnTemplateUI>> instance;

    pe::Ref<pe::Object> pauseButton, playBackButton, nextLevelButton, menuButton, restartButton;
    std::vector<pe::Ref<pe::Object>> energyButton, energyPlayBackButton;
    pe::Ref<pe::Object> PausePanel, WinPanel, LossPanel, ammoBackGround, timeLabel, needMoreStarsFlag;
    pe::Ref<Levels> level;
    // The star keys of the current location's missions, in mission order.
    std::vector<std::string> playerPref;
    int32_t mission = 0;  // the mission index when the hunt started

    void OnCreate() override {
        instance = this;
        HuntResultScreen::Instance = this;
    }
    void OnStart() override;

    // Shows the win panel (hides it when this component is disabled), hides the in-game menu's play-back
    // button and the ammunition backdrop.
    void WinEnabled() override;
    // Shows the loss panel (hidden when this component is disabled) and hides the ammunition backdrop.
    void LossEnabled() override;
    // The next mission needs 3 stars per mission played so far in this location: below that the button
    // stops taking clicks and the "more stars" flag shows.
    void ActivateNextLevel() override;
    // Shows the time-over label when there is one.
    void ShowTimeOver() override;
};
