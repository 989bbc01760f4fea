#pragma once
// A sound: interleaved PCM samples, mono or stereo, at one sample rate, either held in memory or made on
// demand by a stream (music, too long to hold whole).
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace pe {

enum class SampleFormat { Int16, Float32 };

// Makes a streamed clip's samples on demand. The same frames must come out the same on every call, from
// any thread, so a device can start anywhere, seek and loop without keeping what it has played.
class ClipStream {
  public:
    virtual ~ClipStream() = default;
    // Fills `out` (interleaved, out.size() / channels frames) with the frames from `firstFrame` on; frames
    // past the clip's end are silence.
    virtual void Render(int64_t firstFrame, std::span<float> out) const = 0;
};

class AudioClip {
  public:
    // Makes a clip from interleaved 16-bit samples. Returns nullptr (and logs why) unless `channels` is 1
    // or 2, `sampleRate` is positive and the sample count is a whole number of frames.
    static std::shared_ptr<AudioClip> FromPcm16(std::string name, int channels, int sampleRate,
                                                std::vector<int16_t> interleaved);
    // Same with float samples in [-1, 1] (values outside are kept and clipped on output).
    static std::shared_ptr<AudioClip> FromFloat(std::string name, int channels, int sampleRate,
                                                std::vector<float> interleaved);

    // A clip of `frames` frames whose float samples `stream` makes as they are needed. Returns nullptr (and
    // logs why) on the checks above, a negative length or no stream.
    static std::shared_ptr<AudioClip> FromStream(std::string name, int channels, int sampleRate,
                                                 int64_t frames, std::shared_ptr<const ClipStream> stream);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    SampleFormat format() const { return format_; }
    // Sample frames (one sample per channel each).
    int64_t frames() const { return frames_; }
    // Seconds of sound at pitch 1.
    double length() const { return static_cast<double>(frames_) / sampleRate_; }
    // The stored samples; only the span of the clip's own format is non-empty, and both are empty for a
    // streamed clip.
    std::span<const int16_t> pcm16() const { return pcm16_; }
    std::span<const float> pcmFloat() const { return float_; }
    // The stream behind a streamed clip (its format is Float32), else nullptr.
    const ClipStream* stream() const { return stream_.get(); }
    // Fills `out` with the interleaved float samples from `firstFrame` on, stored or streamed alike;
    // frames past the end are silence.
    void Render(int64_t firstFrame, std::span<float> out) const;
    // One sample as a float in [-1, 1]; `frame` and `channel` must be in range.
    float Sample(int64_t frame, int channel) const;
    // Distinct for every clip made in this run, so devices can cache their copy of the samples.
    uint64_t id() const { return id_; }

  private:
    AudioClip() = default;
    static bool Check(const std::string& name, int channels, int sampleRate, std::size_t samples);

    std::string name_;
    int channels_ = 1;
    int sampleRate_ = 44100;
    SampleFormat format_ = SampleFormat::Int16;
    int64_t frames_ = 0;
    std::vector<int16_t> pcm16_;
    std::vector<float> float_;
    std::shared_ptr<const ClipStream> stream_;
    uint64_t id_ = 0;
};

using ClipRef = std::shared_ptr<const AudioClip>;

}  // namespace pe
