#pragma once
// The user's sound and music switches and volumes, process-wide, with change notifications.
#include "engine/core/signal.h"
#include "game/core/state/world_static.h"

using ChangeSettingsEvent = pe::Signal<>;

class UserSettings {
  public:
    static bool SoundEnabled() { return soundEnabled; }
    static bool MusicEnabled() { return musicEnabled; }
    static float SoundVolume() { return soundVolume; }
    static float MusicVolume() { return musicVolume; }

    // Loads the four fields: "sound" and "music" (int, 1; above 0 is on), "sound_vol" and "music_vol"
    // (float, 0.5).
    static void ReadPrefs();
    // Each setter assigns the field, writes the store, then notifies.
    static void SetSoundEnabled(bool value);
    static void SetMusicEnabled(bool value);
    static void SetSoundVolume(float value);
    static void SetMusicVolume(float value);

    static bool IntToBool(int value) { return value > 0; }
    static int BoolToInt(bool value) { return value ? 1 : 0; }

    static inline WorldStatic<ChangeSettingsEvent> SoundChanged;
    static inline WorldStatic<ChangeSettingsEvent> MusicChanged;
    static inline WorldStatic<ChangeSettingsEvent> SoundVolumeChanged;
    static inline WorldStatic<ChangeSettingsEvent> MusicVolumeChanged;

    static inline WorldStatic<bool> soundEnabled{false};
    static inline WorldStatic<bool> musicEnabled{false};
    static inline WorldStatic<float> soundVolume{0};
    static inline WorldStatic<float> musicVolume{0};
};
