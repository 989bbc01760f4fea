#pragma once
// The selection screen ("Selection"): three cross-fading panels (location, then mission, then weapon) over
// the main menu's state machine, whose settings, statistics and energy sub-screens fade the panels out
// while they show. The back button and Escape step back one panel, from the locations to the title; in a
// sub-screen they leave the sub-screen, exactly as its back button does. Play starts the chosen mission
// behind its briefing only when every choice is playable, and otherwise says what is missing.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"
#include "game/core/selection_choice.h"
#include "game/core/state/world_static.h"

class VnTemplateSelectionUI : public pe::Component {
  public:
    enum class SelectionState : int32_t { LocationSelect = 0, MissionSelect = 1, WeaponSelect = 2 };
    struct Panels {
        pe::Ref<pe::CanvasGroup> LocationPanel, MissionPanel, WeaponPanel;
    };

    static inline WorldStatic<pe::Ref<VnTemplateSelectionUI>> instance;

    std::vector<pe::Ref<pe::Object>> playButton;  // start the hunt
    pe::Ref<pe::Object> settingButton, statisticButton, energyButton;
    pe::Ref<pe::Object> backButton;  // one panel back, from the locations to the title
    pe::Ref<pe::Object> settingPanel, statisticPanel;
    pe::Ref<pe::Object> energyPanel;                      // shown exactly while the main menu is in Energy
    std::vector<pe::Ref<pe::CanvasGroup>> LocationImage;  // a background picture per location
    std::vector<std::string> Levels;                      // hunt scene per location
    Panels panels;
    pe::Ref<pe::CanvasGroup> background;
    // The panels' and pictures' fade, in opacity per second (by time, so at any frame rate alike).
    float fadePerSecond = 6;
    // What Play checks, in the order it reports: the location, the mission, the weapon.
    std::vector<pe::Ref<SelectionChoice>> choices;
    pe::Ref<pe::Label> message;       // what keeps Play from starting
    std::string titleScene = "menu";  // where back from the locations leads

    VnTemplateSelectionUI();

    SelectionState state() const { return state_; }
    void OnLocationSelectButton_Click() { SetState(SelectionState::LocationSelect); }
    void OnMissionSelectButton_Click() { SetState(SelectionState::MissionSelect); }
    void OnWeaponSelectButton_Click() { SetState(SelectionState::WeaponSelect); }
    // One step back: weapon → mission → location → the title screen.
    void OnPlayBackButton_Click();
    // Starts the hunt when every choice is playable; otherwise shows what is missing.
    void OnPlayButton_Click();
    void LoadLevel();

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

  private:
    void SetState(SelectionState value);
    void Say(const std::string& key);
    SelectionState state_ = SelectionState::LocationSelect;
    bool starting_ = false;
};
