/*
 * Feeds the game mixer from the user's volumes, the time scale, the hunt's state and the danger
 * indicator. Changes in the settings arrive as events that refresh cached decibel levels, and
 * OnUpdate pushes levels and pitches to the mixer every frame. OnStart calls the same handlers
 * once, because events alone would not supply the starting values. It also records the volumes of
 * the sources below the object, which are muted outside normal play and restored on return.
 */
#include "game/audio/volume_controll.h"

#include <algorithm>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/core/danger_indicator.h"
#include "game/core/events/vn_weapon_event_aggregator.h"
#include "game/core/user_settings.h"

namespace {
float MoveTowards(float current, float target, float maxStep) {
    // Landing on the target within the last step prevents overshoot: with a step of 0.05, 0.2 goes
    // to 0.25 on the way to 0.5, and 0.48 goes straight to 0.5.
    if (std::abs(target - current) <= maxStep) return target;
    return current + (target > current ? maxStep : -maxStep);
}
}  // namespace

void VolumeControll::OnCreate() {
    instance = this;
    if (!Mixer)
        if (auto* audio = world().Service<pe::AudioSystem>()) Mixer = &audio->mixer();
    UserSettings::SoundVolumeChanged.Add(this, &VolumeControll::SoundVolume);
    UserSettings::MusicVolumeChanged.Add(this, &VolumeControll::MusicVolume);
}

void VolumeControll::OnDestroy() {
    // The events belong to UserSettings, not to this object, so handlers left registered would be
    // called on a destroyed component.
    UserSettings::SoundVolumeChanged.Remove(this, &VolumeControll::SoundVolume);
    UserSettings::MusicVolumeChanged.Remove(this, &VolumeControll::MusicVolume);
}

void VolumeControll::Set(const char* parameter, float level) {
    // Without a mixer, levels are still computed but go nowhere.
    if (Mixer) Mixer->SetFloat(parameter, level);
}

void VolumeControll::SoundVolume() {
    soundVolume = ToDecibels(UserSettings::SoundVolume());
    Set("SoundValue", soundVolume);
    Set("WeaponValue", soundVolume);
}

// Only the target is stored; OnUpdate eases the mixer towards it.
void VolumeControll::MusicVolume() { musicVolume = ToDecibels(UserSettings::MusicVolume()); }

void VolumeControll::OnStart() {
    pe::Log::DevInfo("value");
    SoundVolume();
    MusicVolume();
    // Both lists are cleared and filled together because index i pairs a source with its volume.
    source.clear();
    value.clear();
    for (pe::AudioSource* s : object().GetComponentsInChildren<pe::AudioSource>(true)) {
        source.emplace_back(s);
        value.push_back(s->volume);
    }
}

void VolumeControll::OnUpdate() {
    if (HuntMenu::Instance) {
        const NGameMenuState s = HuntMenu::Instance->State();
        const bool playing = s == NGameMenuState::Normal;
        // A step of 1 spans the whole range, so music reaches 0.5 in one frame, while the ambience
        // below needs about ten frames from 0.
        if (musicSource) musicSource->volume = playing ? MoveTowards(musicSource->volume, 0.5f, 1) : 0;
        if (ambientSource)
            ambientSource->volume = MoveTowards(ambientSource->volume, playing ? 0.5f : 0, 0.05f);
        Set("PitchSound", playing ? 1 : 0);
        // Volumes are written only when the state changes, so they are not overwritten every
        // frame.
        if (s != state) {
            for (std::size_t i = 0; i < source.size(); ++i)
                if (source[i]) source[i]->volume = playing ? value[i] : 0;
            state = s;
        }
    }

    soundPitch = time().timeScale;
    Set("PitchWeapon", soundPitch);
    Set("PitchForest", soundPitch);

    const bool slowMotionShot = VnWeaponEventAggregator::state == WeaponHubState::action;
    Set("WeaponValue", slowMotionShot ? -40 : soundVolume);

    // Moves the level halfway to -20 dB: full volume, 0 dB, becomes -10.
    const float target = slowMotionShot ? (musicVolume + 20) * 0.5f - 20 : musicVolume;
    float musicLevel = pe::AudioMixer::kSilentDb;
    if (UserSettings::MusicVolume() != 0) {
        // Closes a tenth of the gap per frame: from 0 towards -10 it goes to -1, then -1.9. At
        // volume 0 v is left as it was, and easing resumes from there.
        v += (target - v) * 0.1f;
        musicLevel = v;
    }
    Set("MusicValue", musicLevel);

    if (DangerIndicator::Instance) {
        actionValue = DangerIndicator::Instance->InDanger() ? -0.1f : -79.9f;
        Set("ActionValue", actionValue);
    }

    // The sound switch silences the world as surely as a volume of 0 does: weapon and animal sources are
    // not all watched by a CustomAudioSource, so the mixer has to hold them down.
    const bool audible = UserSettings::SoundEnabled() && UserSettings::SoundVolume() != 0;
    Set("SoundValue", audible ? soundVolume : pe::AudioMixer::kSilentDb);
    Set("WeaponValue", audible ? soundVolume : pe::AudioMixer::kSilentDb);
}
