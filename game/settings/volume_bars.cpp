#include "game/settings/volume_bars.h"

#include "engine/ui/slider.h"
#include "game/core/user_settings.h"

bool VolumeBar::Enabled() const {
    return channel_ == Channel::Sound ? UserSettings::SoundEnabled() : UserSettings::MusicEnabled();
}

float VolumeBar::Volume() const {
    return channel_ == Channel::Sound ? UserSettings::SoundVolume() : UserSettings::MusicVolume();
}

void VolumeBar::SetVolume(float value) const {
    if (channel_ == Channel::Sound)
        UserSettings::SetSoundVolume(value);
    else
        UserSettings::SetMusicVolume(value);
}

void VolumeBar::OnCreate() {
    UserSettings::ReadPrefs();
    auto& switched = channel_ == Channel::Sound ? UserSettings::SoundChanged : UserSettings::MusicChanged;
    auto& moved =
        channel_ == Channel::Sound ? UserSettings::SoundVolumeChanged : UserSettings::MusicVolumeChanged;
    switched->Add(this, &VolumeBar::HandleSwitchChanged);
    moved->Add(this, &VolumeBar::ShowVolume);
    subscribed_ = true;
}

void VolumeBar::OnDestroy() {
    if (!subscribed_) return;
    auto& switched = channel_ == Channel::Sound ? UserSettings::SoundChanged : UserSettings::MusicChanged;
    auto& moved =
        channel_ == Channel::Sound ? UserSettings::SoundVolumeChanged : UserSettings::MusicVolumeChanged;
    switched->Remove(this, &VolumeBar::HandleSwitchChanged);
    moved->Remove(this, &VolumeBar::ShowVolume);
    subscribed_ = false;
}

void VolumeBar::OnStart() {
    if (!bar) return;
    // A switch left off shows an empty bar, whatever volume is stored.
    if (!Enabled() && Volume() > 0) prevValue = Volume();
    ShowVolume();
    bar->onValueChanged.Add(this, &VolumeBar::OnBarMoved);
}

void VolumeBar::ShowVolume() {
    if (!bar) return;
    showing_ = true;
    bar->SetValueWithoutNotify(Enabled() ? Volume() : 0.0f);
    showing_ = false;
}

void VolumeBar::HandleSwitchChanged() {
    // The stored volume decides, not what the bar shows: a bar not yet shown reads 0. Turning the switch
    // off keeps the volume (the switch silences), so turning it on finds it again, after a restart too;
    // only a volume dragged down to 0 needs the remembered one back.
    if (Enabled() && Volume() == 0) SetVolume(prevValue > 0 ? prevValue : 0.5f);
    if (!Enabled() && Volume() > 0) prevValue = Volume();
    ShowVolume();
}

void VolumeBar::OnValueChange() {
    if (!bar || showing_) return;
    const float value = bar->value();
    SetVolume(value);
    const bool on = value > 0;
    if (on == Enabled()) return;
    if (!on) prevValue = Volume() > 0 ? Volume() : prevValue;
    if (channel_ == Channel::Sound)
        UserSettings::SetSoundEnabled(on);
    else
        UserSettings::SetMusicEnabled(on);
    onSwitchChanged.Invoke();
}
