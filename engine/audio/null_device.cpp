/*
 * Simulates playback without sound: voices are entries in one vector, and their time passes only
 * when Advance moves them. Start appends a voice and hands out its id, which the other calls look
 * up through Find or Live. A voice that reaches its end is marked finished but stays in the list
 * until Release erases it.
 */
#include <algorithm>
#include <cmath>

#include "engine/audio/null_audio_device.h"
#include "engine/core/log.h"

namespace pe {

VoiceId NullAudioDevice::Start(const ClipRef& clip, double offsetSeconds, const VoiceParams& params) {
    // Finished voices still take a slot here until released. A refused start returns 0, which no
    // voice carries since ids begin at 1, and leaves no name in the record.
    if (static_cast<int>(voices_.size()) >= maxVoices_) {
        Log::Warning(Fmt("audio: all {} voices are busy; '{}' is not played", maxVoices_, clip->name()));
        return 0;
    }
    Voice v;
    v.id = nextId_++;
    v.clip = clip;
    v.position = std::clamp(offsetSeconds, 0.0, clip->length());
    // Starting a 2 s clip at 5 s clamps to 2, so it is finished at once; a looping one stays live
    // and wraps at the next Advance.
    v.finished = v.position >= clip->length() && !params.loop;
    v.params = params;
    voices_.push_back(std::move(v));
    // Dropping the older half at once keeps the record bounded at a constant cost per start.
    if (started_.size() >= 2 * kStartedKept)
        started_.erase(started_.begin(), started_.begin() + kStartedKept);
    started_.push_back(clip->name());
    return voices_.back().id;
}

NullAudioDevice::Voice* NullAudioDevice::Live(VoiceId voice) {
    Voice* v = const_cast<Voice*>(Find(voice));
    // A finished voice comes back as nullptr, so Set, SetPaused and Seek leave it unchanged.
    return v && !v->finished ? v : nullptr;
}

// Ids only grow and voices are appended, so the list stays sorted by id.
const NullAudioDevice::Voice* NullAudioDevice::Find(VoiceId voice) const {
    auto it = std::lower_bound(voices_.begin(), voices_.end(), voice,
                               [](const Voice& v, VoiceId id) { return v.id < id; });
    return it != voices_.end() && it->id == voice ? &*it : nullptr;
}

void NullAudioDevice::Set(VoiceId voice, const VoiceParams& params) {
    if (Voice* v = Live(voice)) v->params = params;
}

void NullAudioDevice::SetPaused(VoiceId voice, bool paused) {
    if (Voice* v = Live(voice)) v->paused = paused;
}

void NullAudioDevice::Seek(VoiceId voice, double seconds) {
    if (Voice* v = Live(voice)) v->position = std::clamp(seconds, 0.0, v->clip->length());
}

VoiceState NullAudioDevice::State(VoiceId voice) const {
    const Voice* v = Find(voice);
    if (!v || v->finished) return VoiceState::Finished;
    return v->paused ? VoiceState::Paused : VoiceState::Playing;
}

double NullAudioDevice::Position(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v ? v->position : 0.0;
}

void NullAudioDevice::Release(VoiceId voice) {
    // Erasing keeps the id order that the binary search in Find needs, but shifts later voices, so
    // pointers into the list go stale.
    if (const Voice* v = Find(voice)) voices_.erase(voices_.begin() + (v - voices_.data()));
}

void NullAudioDevice::Advance(double realSeconds) {
    for (auto& v : voices_) {
        if (v.finished || v.paused) continue;
        const double length = v.clip->length();
        v.position += realSeconds * std::max(0.0f, v.params.pitch);
        if (v.position < length) continue;
        // A 2 s loop carried to 2.5 s goes on from 0.5 s. A clip of zero length has nothing to
        // wrap around, so it finishes even when looping.
        if (v.params.loop && length > 0) {
            v.position = std::fmod(v.position, length);
        } else {
            v.position = length;
            v.finished = true;
        }
    }
}

int NullAudioDevice::PlayingCount(const std::string& clipName) const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [&](const Voice& v) {
        return !v.finished && !v.paused && (clipName.empty() || v.clip->name() == clipName);
    }));
}

}  // namespace pe
