#pragma once
// The sound and music volume bars of the menus' settings and the hunt's menu screens. A bar shows the
// user's volume, sets it when moved, and keeps a volume of 0 and its switch's off position together:
// dragging to 0 turns the switch off, dragging up turns it on, and turning the switch off (anywhere)
// empties the bar and remembers the volume, which turning it on brings back. Every bar follows the
// settings' change notifications, so bars on every screen show the same.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"

namespace pe {
class Slider;
}

class VolumeBar : public pe::Component {
  public:
    enum class Channel { Sound, Music };

    explicit VolumeBar(Channel channel) : channel_(channel) {}

    pe::Ref<pe::Slider> bar;
    float prevValue = 0.5f;  // the volume the switch brings back
    // After the bar turned its switch on or off: the screen's switch buttons show it (bound in the scene).
    pe::SceneEvent<> onSwitchChanged;

    // The bar was moved by the user.
    void OnValueChange();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

  private:
    void OnBarMoved(float) { OnValueChange(); }
    bool Enabled() const;
    float Volume() const;
    void SetVolume(float value) const;
    void HandleSwitchChanged();
    void ShowVolume();

    Channel channel_;
    bool subscribed_ = false;
    bool showing_ = false;  // the bar is being set by code, not moved by the user
};

// The settings panel's two bars.
class SoundVolumeBar : public VolumeBar {
  public:
    SoundVolumeBar() : VolumeBar(Channel::Sound) {}
    std::string TypeName() const override { return "SoundVolumeBar"; }
};
class MusicVolumeBar : public VolumeBar {
  public:
    MusicVolumeBar() : VolumeBar(Channel::Music) {}
    std::string TypeName() const override { return "MusicVolumeBar"; }
};
