/*
 * Keeps the sliders, the on and off looks and the stored sound and music settings in step.
 * Dragging a slider reaches the Set methods through its listener; the buttons move the slider
 * silently and store the result themselves. Both ways end in ShowLooks, which reads the sliders
 * and not the store, so a slider must hold its new value before that call.
 */
#include "game/settings/game_setting_panel.h"

#include "engine/core/object.h"
#include "engine/ui/slider.h"
#include "game/core/user_settings.h"

namespace {
void Show(const pe::Ref<pe::Object>& o, bool shown) {
    if (o) o->SetActive(shown);
}
}  // namespace

void GameSettingPanel::OnStart() {
    // A switch left off shows as muted, whatever volume is stored.
    const float music = UserSettings::MusicEnabled() ? UserSettings::MusicVolume() : 0.0f;
    const float sound = UserSettings::SoundEnabled() ? UserSettings::SoundVolume() : 0.0f;
    if (Music) Music->SetValueWithoutNotify(music);
    if (Sound) Sound->SetValueWithoutNotify(sound);
    // Taken from the stored volume even when the switch is off, so a panel opened muted can unmute
    // to it; a stored 0 leaves the default of 0.5.
    if (UserSettings::MusicVolume() > 0) prevValueMus = UserSettings::MusicVolume();
    if (UserSettings::SoundVolume() > 0) prevValueSound = UserSettings::SoundVolume();
    ShowLooks();
    if (Music) Music->onValueChanged.Add(this, &GameSettingPanel::OnMusicMoved);
    if (Sound) Sound->onValueChanged.Add(this, &GameSettingPanel::OnSoundMoved);
}

void GameSettingPanel::ShowLooks() {
    // A missing slider counts as off.
    const bool music = Music && Music->value() > 0, sound = Sound && Sound->value() > 0;
    Show(MusicEnable, music);
    Show(MusicDisable, !music);
    Show(SoundEnable, sound);
    Show(SoundDisable, !sound);
}

void GameSettingPanel::SetSoundVolume() {
    if (!Sound) return;
    const float value = Sound->value();
    // A volume dragged to 0 is the switch's off, and the volume to come back to stays the last one heard.
    if (value > 0) UserSettings::SetSoundVolume(value);
    UserSettings::SetSoundEnabled(value > 0);
    ShowLooks();
}

void GameSettingPanel::SetMusicVolume() {
    if (!Music) return;
    const float value = Music->value();
    if (value > 0) UserSettings::SetMusicVolume(value);
    UserSettings::SetMusicEnabled(value > 0);
    ShowLooks();
}

void GameSettingPanel::SoundButtonClick() {
    if (!Sound) return;
    if (Sound->value() > 0) {
        // Muting turns off only the switch and leaves the stored volume alone. From 0.7 the slider
        // drops to 0 and 0.7 is remembered; the next click finds 0, takes the other branch and
        // restores 0.7.
        prevValueSound = Sound->value();
        Sound->SetValueWithoutNotify(0);
        UserSettings::SetSoundEnabled(false);
    } else {
        Sound->SetValueWithoutNotify(prevValueSound);
        UserSettings::SetSoundVolume(prevValueSound);
        UserSettings::SetSoundEnabled(true);
    }
    ShowLooks();
}

void GameSettingPanel::MusicButtonClick() {
    if (!Music) return;
    if (Music->value() > 0) {
        prevValueMus = Music->value();
        Music->SetValueWithoutNotify(0);
        UserSettings::SetMusicEnabled(false);
    } else {
        Music->SetValueWithoutNotify(prevValueMus);
        UserSettings::SetMusicVolume(prevValueMus);
        UserSettings::SetMusicEnabled(true);
    }
    ShowLooks();
}
