#include "game/core/user_settings.h"

#include "engine/core/prefs.h"

void UserSettings::ReadPrefs() {
    auto& s = pe::Prefs::Main();
    soundEnabled = IntToBool(s.GetInt("sound", 1));
    musicEnabled = IntToBool(s.GetInt("music", 1));
    soundVolume = s.GetFloat("sound_vol", 0.5f);
    musicVolume = s.GetFloat("music_vol", 0.5f);
}

void UserSettings::SetSoundEnabled(bool value) {
    soundEnabled = value;
    // The store is written before listeners hear of the change, so one that re-reads it sees the new value.
    pe::Prefs::Main().SetInt("sound", BoolToInt(value));
    if (SoundChanged.HasListeners()) SoundChanged.Raise();
}

void UserSettings::SetMusicEnabled(bool value) {
    musicEnabled = value;
    // The store is written before listeners hear of the change, so one that re-reads it sees the new value.
    pe::Prefs::Main().SetInt("music", BoolToInt(value));
    if (MusicChanged.HasListeners()) MusicChanged.Raise();
}

void UserSettings::SetSoundVolume(float value) {
    soundVolume = value;
    pe::Prefs::Main().SetFloat("sound_vol", value);
    if (SoundVolumeChanged.HasListeners()) SoundVolumeChanged.Raise();
}

void UserSettings::SetMusicVolume(float value) {
    musicVolume = value;
    pe::Prefs::Main().SetFloat("music_vol", value);
    if (MusicVolumeChanged.HasListeners()) MusicVolumeChanged.Raise();
}
