/*
 * Builds clips and reads them back as float samples. Each factory runs the same checks before it
 * allocates anything, logs and returns null when one fails, then fills a single store: 16-bit
 * samples, floats or a stream. Reading picks the store by looking for a stream first and at the
 * format second. No method here alters a clip once its factory has returned it.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <atomic>

#include "engine/core/log.h"

namespace pe {

namespace {
// Counts up from 1, so the field's default of 0 is never handed out; the atomic keeps ids distinct
// when clips are made on several threads.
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
    // The channel test above has to come first, as it keeps this divisor from being zero. Seven
    // stereo samples leave a remainder of 1 and are refused; zero samples pass and give an empty
    // clip.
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
    // The constructor is private, so std::make_shared could not reach it.
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name_ = std::move(name);
    clip->channels_ = channels;
    clip->sampleRate_ = sampleRate;
    clip->format_ = SampleFormat::Int16;
    // Counted before the move below empties the vector: 6 stereo samples make 3 frames.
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

std::shared_ptr<AudioClip> AudioClip::FromStream(std::string name, int channels, int sampleRate,
                                                 int64_t frames, std::shared_ptr<const ClipStream> stream) {
    // A stream has no stored samples to count, so 0 is passed, which the whole-frames test
    // accepts.
    if (!Check(name, channels, sampleRate, 0)) return nullptr;
    if (frames < 0 || !stream) {
        Log::Error(Fmt("audio: streamed clip '{}' has {} frames{}; it is not made", name, frames,
                       stream ? "" : " and no stream"));
        return nullptr;
    }
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name_ = std::move(name);
    clip->channels_ = channels;
    clip->sampleRate_ = sampleRate;
    clip->format_ = SampleFormat::Float32;
    clip->frames_ = frames;
    clip->stream_ = std::move(stream);
    clip->id_ = NextClipId();
    return clip;
}

void AudioClip::Render(int64_t firstFrame, std::span<float> out) const {
    const auto wanted = static_cast<int64_t>(out.size()) / channels_;
    // A start past the end becomes frames_, leaving nothing available and only silence; a negative
    // start reads from frame 0.
    const int64_t from = std::clamp<int64_t>(firstFrame, 0, frames_);
    // With 10 stereo frames, a start of 8 and room for 8 floats, 4 frames are wanted and 2
    // available, so 4 floats are filled and 4 zeroed.
    const int64_t available = std::clamp<int64_t>(frames_ - from, 0, wanted);
    const auto filled = static_cast<std::size_t>(available * channels_);
    if (stream_) {
        if (filled) stream_->Render(from, out.first(filled));
    } else {
        for (std::size_t i = 0; i < filled; ++i) {
            const auto at = static_cast<std::size_t>(from * channels_) + i;
            // Maps -32768 to exactly -1 and 32767 to just below 1.
            out[i] = format_ == SampleFormat::Int16 ? static_cast<float>(pcm16_[at]) / 32768.0f : float_[at];
        }
    }
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(filled), out.end(), 0.0f);
}

float AudioClip::Sample(int64_t frame, int channel) const {
    if (stream_) {
        // Two floats hold any frame, since Check admits no more than two channels.
        float frameSamples[2] = {0, 0};
        stream_->Render(frame, std::span<float>(frameSamples, static_cast<std::size_t>(channels_)));
        return frameSamples[channel];
    }
    const auto i = static_cast<std::size_t>(frame * channels_ + channel);
    return format_ == SampleFormat::Int16 ? static_cast<float>(pcm16_[i]) / 32768.0f : float_[i];
}

}  // namespace pe
