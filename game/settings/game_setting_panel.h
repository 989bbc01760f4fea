#pragma once
// The in-game menu's sound and music panel: two sliders and a mute button each. A slider sets its volume
// and its switch (on above 0); the button mutes, remembering the slider's value, and unmutes back to it.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace pe {
class Object;
class Slider;
}  // namespace pe

class GameSettingPanel : public pe::Component {
  public:
    pe::Ref<pe::Slider> Music, Sound;
    // The on and off looks of the two mute buttons.
    pe::Ref<pe::Object> MusicEnable, MusicDisable, SoundEnable, SoundDisable;
    float prevValueMus = 0.5f, prevValueSound = 0.5f;

    void SetSoundVolume();
    void SetMusicVolume();
    void SoundButtonClick();
    void MusicButtonClick();

    void OnStart() override;

    std::string TypeName() const override { return "GameSettingPanel"; }

  private:
    void OnMusicMoved(float) { SetMusicVolume(); }
    void OnSoundMoved(float) { SetSoundVolume(); }
    void ShowLooks();
};
