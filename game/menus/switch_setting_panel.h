#pragma once
// The sound settings in two shapes: a panel of big switches for phones and a compact one for desktops.
// The platform picks one when the panel is created; the other is hidden. The chosen panel's four switch
// buttons are published in the class-level slots, for the screens that show and hide them, and the panel
// keeps exactly the button that matches the user's setting shown.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/core/state/world_static.h"

namespace pe {
class Object;
}

class SwitchSettingPanel : public pe::Component {
  public:
    // Each switch is a pair: the "enabled" button shows while the setting is on and turns it off.
    struct Switches {
        pe::Ref<pe::Object> musicEnabledButton, musicDisabledButton, soundEnabledButton, soundDisabledButton;
    };

    static inline WorldStatic<pe::Ref<pe::Object>> musicEnabledButtonActive;
    static inline WorldStatic<pe::Ref<pe::Object>> musicDisabledButtonActive;
    static inline WorldStatic<pe::Ref<pe::Object>> soundEnabledButtonActive;
    static inline WorldStatic<pe::Ref<pe::Object>> soundDisabledButtonActive;

    pe::Ref<pe::Object> standalonePanel, mobilePanel;
    Switches mobile, standalone;

    // True on the phones the mobile panel is for.
    bool MobileChosen() const;

    void OnSoundEnabledButton_Click();   // sound off
    void OnSoundDisabledButton_Click();  // sound on
    void OnMusicEnabledButton_Click();   // music off
    void OnMusicDisabledButton_Click();  // music on

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void ShowSwitches();
};
