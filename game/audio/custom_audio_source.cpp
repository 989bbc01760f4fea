/*
 * Every start, whether automatic, requested, looped or resumed, ends in Play_Internal, which sets
 * the volume, starts the source if sound is on and arms the next timer. OnUpdate polls the hunt
 * menu's state and turns it into Pause and Resume calls. Two flags carry a hold across frames: one
 * for a source caught playing, one for a start still on its timer.
 */
#include "game/audio/custom_audio_source.h"

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "game/core/hunt_menu.h"
#include "game/core/user_settings.h"

namespace {
// Delayed starts and loop replays share this timer name, so one cancel in Pause or Stop covers
// both.
constexpr const char* kPendingPlay = "Play";
constexpr const char* kEndTimer = "DestroyOnEnd";
}  // namespace

CustomAudioSource::CustomAudioSource() {
    ExposeOperation("Play", [this](std::string_view) { Play(); });
    ExposeOperation("Stop", [this](std::string_view) { Stop(); });
    ExposeOperation("Pause", [this](std::string_view) { Pause(); });
    ExposeOperation("Resume", [this](std::string_view) { Resume(); });
}

void CustomAudioSource::OnStart() {
    source = object().GetComponent<pe::AudioSource>();
    if (!source) {
        world().Destroy(*this);
        return;
    }
    // Must be read before the next call, which overwrites the source's volume with the scaled one.
    preferredVolume = source->volume;
    // The user's volume from the first frame, not only from its next change.
    HandleSoundVolumeChanged();
    if (ForceSpartialBlend) source->spatialBlend = 1;
    if (!AutoPlay) {
        source->SetEnabled(false);
        return;
    }
    if (DelayedStart > 0) {
        source->SetEnabled(false);
        Invoke(kPendingPlay, DelayedStart, [this] { Play_Internal(); });
    } else {
        Play_Internal();
    }
}

void CustomAudioSource::Play_Internal() {
    if (!source) return;
    // This start uses up a held one; left set, the flag would make OnUpdate resume again.
    pendingPlay_ = false;
    HandleSoundVolumeChanged();
    if (UserSettings::SoundEnabled()) {
        if (CustomLoop && !LoopSounds.empty())
            source->SetClip(LoopSounds[static_cast<std::size_t>(
                world().random().Range(0, static_cast<int>(LoopSounds.size())))]);
        source->SetEnabled(true);
        source->Play();
    } else {
        source->SetEnabled(false);
    }
    // The replay is armed even with sound off, so the loop keeps its rhythm. It goes through Play,
    // so DelayedStart is added: an interval of 5 and a delay of 2 put starts 7 seconds apart.
    if (CustomLoop) {
        Invoke(kPendingPlay, LoopInterval, [this] { Play(); });
    } else if (DestroyOnEnd) {
        // Without a clip the length counts as 0 and the object goes after one second.
        const double length = source->clip() ? source->clip()->length() : 0.0;
        // Re-armed on every start, so a sound restarted after a pause gets its full length again.
        CancelInvoke(kEndTimer);
        Invoke(kEndTimer, length + 1, [this] { world().Destroy(object()); });
    }
}

void CustomAudioSource::Play() {
    if (DelayedStart > 0)
        Invoke(kPendingPlay, DelayedStart, [this] { Play_Internal(); });
    else
        Play_Internal();
}

void CustomAudioSource::Pause() {
    // A start still to come (a delayed start, the next replay of a loop) is held too, and comes back
    // with Resume.
    if (IsInvoking(kPendingPlay)) pendingPlay_ = true;
    CancelInvoke(kPendingPlay);
    if (!source) return;
    // OnUpdate repeats Pause on each held frame, so the flag is only ever set here: later calls
    // find the source silent and must not erase it.
    if (source->isPlaying()) needToContinue = true;
    source->Pause();
}

void CustomAudioSource::Resume() {
    // A playing loop may have both flags set. This branch goes first, and Play_Internal clears the
    // other flag and arms the next replay itself.
    if (needToContinue) {
        needToContinue = false;
        Play_Internal();
    } else if (pendingPlay_) {
        pendingPlay_ = false;
        // The full DelayedStart runs again, not what was left of it.
        Play();
    }
}

void CustomAudioSource::Stop() {
    pendingPlay_ = false;
    CancelInvoke(kPendingPlay);
    if (source) source->Stop();
    if (DestroyOnEnd) world().Destroy(object());
}

void CustomAudioSource::OnUpdate() {
    if (!HuntMenu::Instance) return;  // outside a hunt there is no in-game menu to follow
    const NGameMenuState state = HuntMenu::Instance->State();
    if (state == NGameMenuState::Pause) {
        if (MuteOnPause) Pause();
    } else if (state == NGameMenuState::Win || state == NGameMenuState::Loss ||
               state == NGameMenuState::Energy) {
        if (MuteOnEnd) Pause();
    } else if (state == NGameMenuState::Normal && (needToContinue || pendingPlay_)) {
        Resume();
    }
}

// Follows the settings whenever it is switched on, so a source disabled for a while follows them again.
void CustomAudioSource::OnEnable() {
    if (subscribed_) return;
    UserSettings::SoundVolumeChanged.Add(this, &CustomAudioSource::HandleSoundVolumeChanged);
    UserSettings::SoundChanged.Add(this, &CustomAudioSource::HandleSoundChanged);
    subscribed_ = true;
    // Before OnStart there is no source yet; OnStart then applies the volume itself.
    if (source) HandleSoundVolumeChanged();
}

void CustomAudioSource::OnDisable() {
    if (!subscribed_) return;
    UserSettings::SoundVolumeChanged.Remove(this, &CustomAudioSource::HandleSoundVolumeChanged);
    UserSettings::SoundChanged.Remove(this, &CustomAudioSource::HandleSoundChanged);
    subscribed_ = false;
}

void CustomAudioSource::HandleSoundVolumeChanged() {
    // Scaling starts from preferredVolume each time, so changes don't compound: 0.8 at user volume
    // 0.5 gives 0.4, and back at 1 gives 0.8.
    if (source) source->volume = preferredVolume * UserSettings::SoundVolume();
}

void CustomAudioSource::HandleSoundChanged() {
    if (source) source->SetEnabled(UserSettings::SoundEnabled());
}
