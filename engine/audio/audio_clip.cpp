/*
 * Builds shared clips from interleaved samples and reads single samples back as floats. Both
 * factories run the same check first, then move the samples into the vector that matches the
 * clip's format and number the clip last, so a refused clip uses up no id.
 */
#include "engine/audio/audio_clip.h"

#include <atomic>

#include "engine/core/log.h"

namespace pe {

namespace {
// Atomic, so clips made on several threads at once still get different ids; counting from 1 leaves
// 0 for a clip not yet numbered.
uint64_t NextClipId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}
}  // namespace

bool AudioClip::Check(const std::string& name, int channels, int sampleRate, std::size_t samples) {
    if (channels != 1 && channels != 2) {
        Log::Error(Fmt("audio: clip '{}' has {} channels; clips are mono or stereo, so it is not made", name,
                       channels));
        return false;
    }
    if (sampleRate <= 0) {
        Log::Error(Fmt("audio: clip '{}' has sample rate {}; it is not made", name, sampleRate));
        return false;
    }
    // The channel check above rules out a division by zero here. Seven stereo samples leave 1 over
    // and are refused; an empty vector passes as 0 frames.
    if (samples % static_cast<std::size_t>(channels) != 0) {
        Log::Error(
            Fmt("audio: clip '{}' has {} samples, not a whole number of {}-channel frames; it is not made",
                name, samples, channels));
        return false;
    }
    return true;
}

std::shared_ptr<AudioClip> AudioClip::FromPcm16(std::string name, int channels, int sampleRate,
                                                std::vector<int16_t> interleaved) {
    if (!Check(name, channels, sampleRate, interleaved.size())) return nullptr;
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name_ = std::move(name);
    clip->channels_ = channels;
    clip->sampleRate_ = sampleRate;
    clip->format_ = SampleFormat::Int16;
    // Counted before the move below empties the vector: 88200 stereo samples give 44100 frames.
    clip->frames_ = static_cast<int64_t>(interleaved.size()) / channels;
    clip->pcm16_ = std::move(interleaved);
    clip->id_ = NextClipId();
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromFloat(std::string name, int channels, int sampleRate,
                                                std::vector<float> interleaved) {
    if (!Check(name, channels, sampleRate, interleaved.size())) return nullptr;
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name_ = std::move(name);
    clip->channels_ = channels;
    clip->sampleRate_ = sampleRate;
    clip->format_ = SampleFormat::Float32;
    clip->frames_ = static_cast<int64_t>(interleaved.size()) / channels;
    clip->float_ = std::move(interleaved);
    clip->id_ = NextClipId();
    return clip;
}

float AudioClip::Sample(int64_t frame, int channel) const {
    // Frame 3, channel 1 of a stereo clip is index 3 * 2 + 1 = 7; nothing checks the range.
    const auto i = static_cast<std::size_t>(frame * channels_ + channel);
    return format_ == SampleFormat::Int16 ? static_cast<float>(pcm16_[i]) / 32768.0f : float_[i];
}

}  // namespace pe
