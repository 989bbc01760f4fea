#pragma once
// The small synthesiser the game's sound effects are made with: a seeded noise source, resonant filters,
// envelopes, oscillators and a mono sample buffer that becomes an audio clip.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace content::synth {

inline constexpr int kRate = 22050;
inline constexpr float kTwoPi = 6.28318530718f;

// White noise in [-1, 1]; the same seed gives the same sound on every run.
class Noise {
  public:
    explicit Noise(uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_) / 2147483648.0f - 1.0f;
    }
    // Uniform in [0, 1).
    float Unit() { return 0.5f * (Next() + 1.0f); }

  private:
    uint32_t state_;
};

// A second-order filter (the usual "cookbook" forms); coefficients can be changed every sample for sweeps.
class Biquad {
  public:
    void LowPass(float hz, float q);
    void HighPass(float hz, float q);
    // Band-pass with 0 dB at the centre: a resonator when `q` is high.
    void BandPass(float hz, float q);
    float Process(float x) {
        const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

  private:
    void Set(float b0, float b1, float b2, float a0, float a1, float a2);
    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// A one-pole low-pass, cheap smoothing for noise and envelopes.
class OnePole {
  public:
    void Cutoff(float hz) { k_ = 1.0f - std::exp(-kTwoPi * hz / kRate); }
    float Process(float x) { return y_ += (x - y_) * k_; }

  private:
    float k_ = 1, y_ = 0;
};

// A phase accumulator; the frequency may change every sample (glides, vibrato).
class Oscillator {
  public:
    float Sine(float hz) { return std::sin(kTwoPi * Advance(hz)); }
    // A band-limited-enough sawtooth for low voices: the naive ramp softened by one-sample averaging.
    float Saw(float hz) {
        const float s = 2.0f * Advance(hz) - 1.0f;
        const float out = 0.5f * (s + last_);
        last_ = s;
        return out;
    }
    // The pulse of a throat: a narrow rounded push each period, rich in harmonics like a voice.
    float Glottal(float hz, float openShare = 0.4f) {
        const float p = Advance(hz);
        if (p >= openShare) return -0.15f;
        const float x = p / openShare;
        return std::sin(3.14159265f * x) * std::sin(3.14159265f * x) - 0.15f;
    }
    float Square(float hz) { return Advance(hz) < 0.5f ? 1.0f : -1.0f; }
    float Triangle(float hz) {
        const float p = Advance(hz);
        return p < 0.5f ? 4 * p - 1 : 3 - 4 * p;
    }

  private:
    float Advance(float hz) {
        const float p = phase_;
        phase_ += hz / kRate;
        phase_ -= std::floor(phase_);
        return p;
    }
    float phase_ = 0, last_ = 0;
};

// Envelope shapes, t in seconds.
inline float ExpDecay(float t, float tauSeconds) { return t < 0 ? 0 : std::exp(-t / tauSeconds); }
// A linear rise over `attackSeconds` then an exponential fall.
inline float AttackDecay(float t, float attackSeconds, float tauSeconds) {
    if (t < 0) return 0;
    if (t < attackSeconds) return t / attackSeconds;
    return std::exp(-(t - attackSeconds) / tauSeconds);
}
// Rises, holds and falls with raised-cosine edges over a sound `lengthSeconds` long.
float Swell(float t, float lengthSeconds, float riseSeconds, float fallSeconds);
// Linear interpolation through (time, value) points; flat outside them.
float Contour(float t, const std::vector<std::pair<float, float>>& points);
// Note number to frequency (69 = A4 = 440 Hz).
inline float NoteHz(float midi) { return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f); }

// A mono sound under construction.
class Buffer {
  public:
    explicit Buffer(float seconds) : samples_(static_cast<std::size_t>(seconds * kRate + 0.5f), 0.0f) {}
    std::size_t size() const { return samples_.size(); }
    float seconds() const { return static_cast<float>(samples_.size()) / kRate; }
    float& operator[](std::size_t i) { return samples_[i]; }
    float operator[](std::size_t i) const { return samples_[i]; }
    static float TimeOf(std::size_t i) { return static_cast<float>(i) / kRate; }

    // Adds `other` starting at `atSeconds`, scaled by `gain`; what runs past the end is dropped.
    void Mix(const Buffer& other, float atSeconds, float gain = 1);
    // Delayed, filtered copies of the sound, like the reflections off trees and ground.
    void AddEchoes(const std::vector<std::pair<float, float>>& delaySecondsAndGain, float lowPassHz);
    // Soft saturation: loud peaks round off instead of clipping.
    void Saturate(float drive);
    // Scales the whole sound so its loudest sample is `peak` (a silent buffer stays silent).
    void Normalize(float peak);
    // Fades the last `seconds` to zero, so the sound never ends on a click.
    void FadeOut(float seconds);
    // Blends the end into the start so the sound can loop without a seam (shortens it by `seconds`).
    void MakeLoop(float seconds);
    float Peak() const;

    std::shared_ptr<pe::AudioClip> ToClip(const std::string& name) const;

  private:
    std::vector<float> samples_;
};

// A short knock of metal: a noise impulse ringing a few inharmonic resonances.
struct MetalHit {
    std::vector<float> modesHz;  // resonant frequencies
    float ringSeconds = 0.012f;  // time constant of the resonances' decay
    float q = 8;                 // least sharpness of a resonance (short rings stay tonal)
    float noiseShare = 0.25f;    // unfiltered click mixed in
};
Buffer MakeMetalHit(const MetalHit& hit, uint32_t seed, float seconds = 0.08f);

// Band-passed noise sliding between two centre frequencies: metal parts rubbing, a bolt drawn back.
Buffer MakeSlide(float seconds, float fromHz, float toHz, float q, uint32_t seed);

}  // namespace content::synth
