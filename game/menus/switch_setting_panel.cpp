/*
 * Picks the phone or the desktop panel once, at creation, and copies that panel's four buttons
 * into the class-level slots. While the component is enabled it listens for sound and music
 * changes and redraws the buttons through those slots. The click handlers only write the setting
 * and leave the buttons to the listeners.
 */
#include "game/menus/switch_setting_panel.h"

#include "engine/core/object.h"
#include "engine/core/platform.h"
#include "engine/core/world.h"
#include "game/core/user_settings.h"

namespace {

void Show(const pe::Ref<pe::Object>& o, bool shown) {
    if (pe::Object* target = o.Get(); target && target->activeSelf() != shown) target->SetActive(shown);
}

}  // namespace

bool SwitchSettingPanel::MobileChosen() const {
    const pe::RuntimePlatform p = world().platform().platform();
    return p == pe::RuntimePlatform::Android || p == pe::RuntimePlatform::IPhonePlayer;
}

// ShowSwitches works on the slots filled here, so this has to run before the first OnEnable.
void SwitchSettingPanel::OnCreate() {
    const bool phone = MobileChosen();
    Show(standalonePanel, !phone);
    Show(mobilePanel, phone);
    const Switches& chosen = phone ? mobile : standalone;
    musicEnabledButtonActive = chosen.musicEnabledButton;
    musicDisabledButtonActive = chosen.musicDisabledButton;
    soundEnabledButtonActive = chosen.soundEnabledButton;
    soundDisabledButtonActive = chosen.soundDisabledButton;
}

void SwitchSettingPanel::OnEnable() {
    UserSettings::SoundChanged.get().Add(this, &SwitchSettingPanel::ShowSwitches);
    UserSettings::MusicChanged.get().Add(this, &SwitchSettingPanel::ShowSwitches);
    // The settings may have changed while the panel was disabled and not listening, so the buttons
    // are brought up to date at once.
    ShowSwitches();
}

void SwitchSettingPanel::OnDisable() {
    UserSettings::SoundChanged.get().Remove(this, &SwitchSettingPanel::ShowSwitches);
    UserSettings::MusicChanged.get().Remove(this, &SwitchSettingPanel::ShowSwitches);
}

void SwitchSettingPanel::ShowSwitches() {
    const bool sound = UserSettings::SoundEnabled(), music = UserSettings::MusicEnabled();
    Show(soundEnabledButtonActive, sound);
    Show(soundDisabledButtonActive, !sound);
    Show(musicEnabledButtonActive, music);
    Show(musicDisabledButtonActive, !music);
}

void SwitchSettingPanel::OnSoundEnabledButton_Click() { UserSettings::SetSoundEnabled(false); }
void SwitchSettingPanel::OnSoundDisabledButton_Click() { UserSettings::SetSoundEnabled(true); }
void SwitchSettingPanel::OnMusicEnabledButton_Click() { UserSettings::SetMusicEnabled(false); }
void SwitchSettingPanel::OnMusicDisabledButton_Click() { UserSettings::SetMusicEnabled(true); }
