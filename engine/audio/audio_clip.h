#pragma once
// A sound held in memory: interleaved PCM samples, mono or stereo, at one sample rate.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace pe {

enum class SampleFormat { Int16, Float32 };

class AudioClip {
  public:
    // Makes a clip from interleaved 16-bit samples. Returns nullptr (and logs why) unless `channels` is 1
    // or 2, `sampleRate` is positive and the sample count is a whole number of frames.
    static std::shared_ptr<AudioClip> FromPcm16(std::string name, int channels, int sampleRate,
                                                std::vector<int16_t> interleaved);
    // Same with float samples in [-1, 1] (values outside are kept and clipped on output).
    static std::shared_ptr<AudioClip> FromFloat(std::string name, int channels, int sampleRate,
                                                std::vector<float> interleaved);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    SampleFormat format() const { return format_; }
    // Sample frames (one sample per channel each).
    int64_t frames() const { return frames_; }
    // Seconds of sound at pitch 1.
    double length() const { return static_cast<double>(frames_) / sampleRate_; }
    // The stored samples; only the span of the clip's own format is non-empty.
    std::span<const int16_t> pcm16() const { return pcm16_; }
    std::span<const float> pcmFloat() const { return float_; }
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
    uint64_t id_ = 0;
};

using ClipRef = std::shared_ptr<const AudioClip>;

}  // namespace pe
