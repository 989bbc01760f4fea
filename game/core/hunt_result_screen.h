#pragma once
// What the level controllers need of the hunt's result screen. The result screen (VnTemplateUI) is the one
// implementation; the controllers reach it through HuntResultScreen::Instance without knowing the menus.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/core/state/world_static.h"

class HuntResultScreen : public pe::Component {
  public:
    // The result screen of the current scene; empty when the scene has none.
    static inline WorldStatic<pe::Ref<HuntResultScreen>> Instance;

    // Shows the win panel and hides the in-game menu's play-back button and the ammunition backdrop.
    virtual void WinEnabled() = 0;
    // Shows the loss panel and hides the ammunition backdrop.
    virtual void LossEnabled() = 0;
    // Lets the next-mission button take clicks only when the player has the stars it needs.
    virtual void ActivateNextLevel() = 0;
    // Shows the time-over label, when the screen has one.
    virtual void ShowTimeOver() = 0;
};
