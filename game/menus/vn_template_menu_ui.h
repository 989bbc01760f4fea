#pragma once
// The title screen over the main menu's state machine: Play goes to the selection screen, the settings
// hold the sound and music switches, and the tutorial button starts the tutorial hunt (hidden when the
// game has none). Escape does what the visible way back does: it leaves the settings; on the title itself
// it asks whether to quit (on a phone the platform's own back handling stays in charge).
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/core/state/world_static.h"

class VnTemplateMenuUI : public pe::Component {
  public:
    static inline WorldStatic<pe::Ref<VnTemplateMenuUI>> instance;

    pe::Ref<pe::Object> playButton, tutorialButton;
    pe::Ref<pe::Object> quitPanel;  // "Do you really want to quit?" with its yes and no buttons
    std::string selectionScene = "Selection";
    std::string tutorialScene = "Tutorial";
    // Level index the tutorial hunt runs as.
    int tutorialLevel = 15;
    // Escape on the title asks to quit here (desktops); off, the title leaves Escape to the platform.
    bool escapeAsksToQuit = true;

    VnTemplateMenuUI();

    void OnPlayButton_Click();
    void LoadTutorial();
    void AskToQuit();
    void OnQuitNo_Click();
    void OnQuitYes_Click();

    void OnCreate() override;
    void OnStart() override;
    // Escape steps back; the tutorial's button shows with the title's own buttons only, never over the
    // settings or the quit question.
    void OnUpdate() override;
    // The title goes quiet while the window is away and speaks again when it is back.
    void OnAppFocus(bool focused) override;

  private:
    void ShowTutorialButton();

  private:
    bool leaving_ = false;
};
