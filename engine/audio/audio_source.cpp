/*
 * Turns a source's settings and its play, pause and stop calls into voices on the audio device.
 * Enabling fetches the world's AudioSystem; without one Device() returns null and the controls
 * have no voice to act on. Play and PlayOneShot start voices and put the source on the system's
 * sounding list. While it is listed, the system calls Refresh, which starts a waiting clip,
 * releases finished voices and pushes fresh parameters to the rest. A voice id of 0 means no
 * voice.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace pe {

AudioDevice* AudioSource::Device() const { return system_ ? &system_->device() : nullptr; }

void AudioSource::OnEnable() {
    system_ = world().Service<AudioSystem>();
    if (!system_) {
        static bool warned = false;
        if (!std::exchange(warned, true))
            Log::Warning(Fmt("audio: the world has no audio system; '{}' and every other source stay silent",
                             object().name));
        return;
    }
    system_->Add(*this);
    everEnabled_ = true;
    // The exchange comes first so that a remembered Play is used up even when playOnAwake would
    // start the clip anyway.
    const bool play = std::exchange(playWhenEnabled_, false) || playOnAwake;
    if (play && clip_)
        Play();
    else if (playOnAwake)
        awakePending_ = true;  // the clip may still be set this frame, right after the object was made
    // Listing the source without a voice makes sure Refresh runs once and settles the pending
    // start.
    if (awakePending_) system_->Sound(*this);
}

void AudioSource::OnDisable() {
    if (!system_) return;
    // Voices must go before system_ is cleared, because ReleaseAll reaches the device through it.
    ReleaseAll();
    system_->Remove(*this);
    system_ = nullptr;
    awakePending_ = false;
}

void AudioSource::SetClip(ClipRef clip) {
    if (clip == clip_) return;
    if (AudioDevice* d = Device(); d && voice_) d->Release(voice_);
    voice_ = 0;
    // A start position set for the old clip means nothing in the new one. One-shots play on, since
    // they hold voices of their own.
    startSeconds_ = 0;
    clip_ = std::move(clip);
}

bool AudioSource::CanPlay(const char* what, const ClipRef& clip) const {
    if (!system_) {
        // An enabled source that never had a system is turned away without a log here; OnEnable
        // does the warning for a world without audio.
        if (everEnabled_ || !enabled())
            Log::Warning(Fmt("audio: {} on '{}' ignored: the audio source is disabled", what, object().name));
        return false;
    }
    if (!clip || clip->frames() == 0) {
        Log::Warning(Fmt("audio: {} on '{}' ignored: no clip, or an empty one", what, object().name));
        return false;
    }
    return true;
}

void AudioSource::Play() {
    if (!system_ && !everEnabled_ && enabled()) {
        playWhenEnabled_ = true;  // made but not yet woken: play once it is
        return;
    }
    if (!CanPlay("Play", clip_)) return;
    AudioDevice& d = system_->device();
    // Releasing first frees the old voice's slot, so a restart can succeed even when the device is
    // at its voice limit.
    if (voice_) d.Release(voice_);
    voice_ =
        d.Start(clip_, std::min(startSeconds_, clip_->length()), Params(system_->ListenerNow(), 1, loop));
    // The start position serves one Play only; the next one begins at 0 unless SetTime is called
    // again.
    startSeconds_ = 0;
    awakePending_ = false;
    if (voice_) system_->Sound(*this);
}

void AudioSource::PlayOneShot(const ClipRef& clip, float volumeScale) {
    if (!CanPlay("PlayOneShot", clip)) return;
    const VoiceId v = system_->device().Start(clip, 0, Params(system_->ListenerNow(), volumeScale, false));
    if (v) {
        // The scale is kept because Refresh works the gain out anew and has to apply it again each
        // time.
        oneShots_.push_back(OneShot{v, volumeScale});
        system_->Sound(*this);
    }
}

void AudioSource::Pause() {
    AudioDevice* d = Device();
    if (!d) return;
    if (voice_) d->SetPaused(voice_, true);
    for (const auto& o : oneShots_) d->SetPaused(o.voice, true);
}

void AudioSource::UnPause() {
    AudioDevice* d = Device();
    if (!d) return;
    if (voice_) d->SetPaused(voice_, false);
    for (const auto& o : oneShots_) d->SetPaused(o.voice, false);
}

void AudioSource::Stop() {
    ReleaseAll();
    startSeconds_ = 0;
}

// The source stays on the system's sounding list; the next Refresh finds nothing left and the
// system drops it then.
void AudioSource::ReleaseAll() {
    AudioDevice* d = Device();
    if (!d) return;
    if (voice_) d->Release(voice_);
    voice_ = 0;
    for (const auto& o : oneShots_) d->Release(o.voice);
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    const AudioDevice* d = Device();
    if (!d) return false;
    if (voice_ && d->State(voice_) == VoiceState::Playing) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(),
                       [&](const OneShot& o) { return d->State(o.voice) == VoiceState::Playing; });
}

bool AudioSource::isPaused() const {
    const AudioDevice* d = Device();
    if (!d) return false;
    if (voice_ && d->State(voice_) == VoiceState::Paused) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(),
                       [&](const OneShot& o) { return d->State(o.voice) == VoiceState::Paused; });
}

double AudioSource::time() const {
    const AudioDevice* d = Device();
    // A voice that has finished but is not yet released counts as stopped, so the answer is the
    // next start position, not the clip's end.
    if (d && voice_ && d->State(voice_) != VoiceState::Finished) return d->Position(voice_);
    return startSeconds_;
}

void AudioSource::SetTime(double seconds) {
    if (!clip_) return;
    // With a clip of 5 seconds, 7 becomes 5 and -1 becomes 0.
    const double at = std::clamp(seconds, 0.0, clip_->length());
    AudioDevice* d = Device();
    if (d && voice_ && d->State(voice_) != VoiceState::Finished)
        d->Seek(voice_, at);
    else
        startSeconds_ = at;
}

VoiceParams AudioSource::Params(const ListenerPose& listener, float volumeScale, bool looping) {
    AudioMixer& mixer = system_->mixer();
    // The group index is looked up again only when the name or the mixer's layout version changes.
    // A failed lookup is cached as -1 in the same way.
    if (groupName_ != outputGroup || groupLayout_ != mixer.layoutVersion()) {
        // Compared before groupName_ is overwritten, so that a mere layout change does not report
        // the unknown name again.
        const bool renamed = groupName_ != outputGroup;
        groupName_ = outputGroup;
        groupLayout_ = mixer.layoutVersion();
        groupIndex_ = outputGroup.empty() ? -1 : mixer.FindGroup(outputGroup);
        if (groupIndex_ < 0 && !outputGroup.empty() && renamed) system_->WarnUnknownGroup(outputGroup);
    }
    const Spatial spatial =
        Spatialise(listener, object().position(), spatialBlend, minDistance, maxDistance, rolloff);
    VoiceParams p;
    // Each factor is clamped by itself, or two negative ones would multiply to a positive gain.
    // Volume 0.5 in a group at 0.5, with listener volume 1 and spatial gain 0.8, gives 0.2.
    p.gain = mute ? 0.0f
                  : std::max(0.0f, volume) * std::max(0.0f, volumeScale) * mixer.GroupGain(groupIndex_) *
                        AudioListener::Volume() * spatial.gain;
    p.pitch = std::max(0.0f, pitch) * mixer.GroupPitch(groupIndex_);
    p.loop = looping;
    p.pan = spatial.pan;
    p.direction = spatial.direction;
    return p;
}

// Needs system_ to be set, which holds for sources on the sounding list because OnDisable removes
// them from it.
void AudioSource::Refresh() {
    // The exchange clears the flag whatever follows, so a clip that arrives after this refresh no
    // longer starts by itself.
    if (std::exchange(awakePending_, false) && playOnAwake && clip_ && !voice_) Play();
    AudioDevice& d = system_->device();
    if (voice_ && d.State(voice_) == VoiceState::Finished) {
        d.Release(voice_);
        voice_ = 0;
    }
    std::erase_if(oneShots_, [&](const OneShot& o) {
        if (d.State(o.voice) != VoiceState::Finished) return false;
        d.Release(o.voice);
        return true;
    });
    if (!voice_ && oneShots_.empty()) return;
    // Distance and group are worked out once with a scale of 1 and shared by all voices. With a
    // base gain of 0.4, a one-shot scaled by 0.5 gets 0.2.
    const VoiceParams base = Params(system_->listenerPose_, 1, false);
    if (voice_) {
        VoiceParams p = base;
        p.loop = loop;
        d.Set(voice_, p);
    }
    for (const auto& o : oneShots_) {
        VoiceParams p = base;
        p.gain *= std::max(0.0f, o.volumeScale);
        d.Set(o.voice, p);
    }
}

}  // namespace pe
