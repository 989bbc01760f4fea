/*
 * Shapes and combines float samples into finished sounds. Filters keep their past samples between
 * calls, so a sound must be fed through them in order, one filter per stream. Buffer operations
 * work in place and may push samples beyond 1 in size; Normalize brings the level back, and ToClip
 * clamps whatever is left when it converts to 16-bit. MakeMetalHit and MakeSlide build whole
 * sounds from these parts and return them with a peak of about 1, ready to be scaled by a Mix
 * gain.
 */
#include "content/sounds/synth.h"

#include <algorithm>

namespace content::synth {

namespace {
// Keeps filter frequencies inside what the sample rate can carry.
float Clamp(float hz) { return std::clamp(hz, 10.0f, 0.45f * kRate); }
}  // namespace

// Dividing by a0 here spares Process that term. The sample history is left alone, so retuning in
// the middle of a sound does not restart the filter.
void Biquad::Set(float b0, float b1, float b2, float a0, float a1, float a2) {
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = a1 / a0;
    a2_ = a2 / a0;
}

// Clamp holds the frequency between 10 and 9922.5 Hz (0.45 * 22050), which keeps sin(w) positive;
// with `q` above zero alpha is then positive too, and the filter stays stable. The gain is 1 at 0
// Hz.
void Biquad::LowPass(float hz, float q) {
    const float w = kTwoPi * Clamp(hz) / kRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    Set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::HighPass(float hz, float q) {
    const float w = kTwoPi * Clamp(hz) / kRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    Set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

// The band is roughly hz / q wide: 1400 Hz with a `q` of 7 passes about 200 Hz, so a higher `q`
// makes filtered noise quieter.
void Biquad::BandPass(float hz, float q) {
    const float w = kTwoPi * Clamp(hz) / kRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    Set(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

float Swell(float t, float lengthSeconds, float riseSeconds, float fallSeconds) {
    if (t < 0 || t > lengthSeconds) return 0;
    if (t < riseSeconds) return 0.5f - 0.5f * std::cos(3.14159265f * t / riseSeconds);
    const float left = lengthSeconds - t;
    if (left < fallSeconds) return 0.5f - 0.5f * std::cos(3.14159265f * left / fallSeconds);
    return 1;
}

// Points must be sorted by time. With (0, 100) and (1, 200), t = 0.25 gives 125. No points at all
// gives 0.
float Contour(float t, const std::vector<std::pair<float, float>>& points) {
    if (points.empty()) return 0;
    if (t <= points.front().first) return points.front().second;
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (t <= points[i].first) {
            const auto& [t0, v0] = points[i - 1];
            const auto& [t1, v1] = points[i];
            const float u = t1 > t0 ? (t - t0) / (t1 - t0) : 1;
            return v0 + (v1 - v0) * u;
        }
    }
    return points.back().second;
}

void Buffer::Mix(const Buffer& other, float atSeconds, float gain) {
    const auto start = static_cast<std::size_t>(std::max(0.0f, atSeconds) * kRate);
    for (std::size_t i = 0; i < other.size() && start + i < size(); ++i)
        samples_[start + i] += gain * other[i];
}

// Echoes are taken from the dry copy, so they do not echo each other, and each has a fresh filter.
// The buffer does not grow: echoes past its end are lost. Delays must not be negative.
void Buffer::AddEchoes(const std::vector<std::pair<float, float>>& delaySecondsAndGain, float lowPassHz) {
    const std::vector<float> dry = samples_;
    for (const auto& [delay, gain] : delaySecondsAndGain) {
        Biquad tone;
        tone.LowPass(lowPassHz, 0.7f);
        const auto offset = static_cast<std::size_t>(delay * kRate);
        for (std::size_t i = 0; i + offset < size(); ++i) samples_[i + offset] += gain * tone.Process(dry[i]);
    }
}

// Dividing by tanh(drive) keeps an input of 1 at 1, while quiet samples are raised: a drive of 2
// lifts them about 2.07 times. `drive` must not be zero.
void Buffer::Saturate(float drive) {
    const float norm = std::tanh(drive);
    for (float& s : samples_) s = std::tanh(s * drive) / norm;
}

float Buffer::Peak() const {
    float peak = 0;
    for (float s : samples_) peak = std::max(peak, std::abs(s));
    return peak;
}

void Buffer::Normalize(float peak) {
    const float now = Peak();
    if (now <= 0) return;
    const float k = peak / now;
    for (float& s : samples_) s *= k;
}

// Counts back from the end, so the last sample becomes exactly 0. A fade longer than the buffer
// covers all of it.
void Buffer::FadeOut(float seconds) {
    const auto n = std::min(size(), static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < n; ++i)
        samples_[size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
}

// A 9 s buffer with a 1 s blend becomes 8 s long. The new first sample is the old one at `keep`,
// which directly followed the new last sample, so the wave runs on across the seam. Capping the
// blend at half the length keeps start and tail from overlapping.
void Buffer::MakeLoop(float seconds) {
    const auto n = std::min(size() / 2, static_cast<std::size_t>(seconds * kRate));
    const std::size_t keep = size() - n;
    // The tail fades out over the start, which fades in: equal-power, so the level holds across the seam.
    for (std::size_t i = 0; i < n; ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(n);
        const float in = std::sin(1.5707963f * u), out = std::cos(1.5707963f * u);
        samples_[i] = samples_[i] * in + samples_[keep + i] * out;
    }
    samples_.resize(keep);
}

std::shared_ptr<pe::AudioClip> Buffer::ToClip(const std::string& name) const {
    std::vector<int16_t> pcm(samples_.size());
    for (std::size_t i = 0; i < samples_.size(); ++i)
        pcm[i] = static_cast<int16_t>(std::lround(std::clamp(samples_[i], -1.0f, 1.0f) * 32767.0f));
    return pe::AudioClip::FromPcm16(name, 1, kRate, std::move(pcm));
}

Buffer MakeMetalHit(const MetalHit& hit, uint32_t seed, float seconds) {
    Buffer out(seconds);
    Noise noise(seed);
    // Each resonance rings for about `ringSeconds`: a band-pass of Q = pi f tau decays with time constant
    // tau.
    std::vector<Biquad> modes(hit.modesHz.size());
    std::vector<float> weights(modes.size());
    for (std::size_t m = 0; m < modes.size(); ++m) {
        // At 2000 Hz and 0.012 s the ring needs a Q of about 75; at 200 Hz it needs 7.5, so the
        // default floor of 8 applies.
        const float q = std::max(hit.q, 3.14159265f * hit.modesHz[m] * hit.ringSeconds);
        modes[m].BandPass(hit.modesHz[m], q);
        // A sharper band passes less of the burst; scale it back so every mode speaks.
        weights[m] = q / (1.0f + 0.35f * static_cast<float>(m));
    }
    // A 1.5 ms burst excites the resonances; they ring on by themselves.
    const float burstSeconds = 0.0015f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = Buffer::TimeOf(i);
        const float excite = t < burstSeconds ? noise.Next() * (1 - t / burstSeconds) : 0.0f;
        float ring = 0;
        for (std::size_t m = 0; m < modes.size(); ++m) ring += modes[m].Process(excite) * weights[m];
        // The 0.05 sets the balance of ring against click, not the loudness, which Normalize
        // decides.
        out[i] = ring * 0.05f + hit.noiseShare * excite;
    }
    out.Normalize(1);
    // Capped at half the length, so a very short hit keeps its attack.
    out.FadeOut(std::min(0.02f, 0.5f * seconds));
    return out;
}

Buffer MakeSlide(float seconds, float fromHz, float toHz, float q, uint32_t seed) {
    Buffer out(seconds);
    Noise noise(seed);
    Biquad band;
    OnePole grit;
    grit.Cutoff(30);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = Buffer::TimeOf(i), u = t / seconds;
        // Retuned for every sample, so the centre glides evenly: 1000 to 2000 Hz passes 1500
        // halfway.
        band.BandPass(fromHz + (toHz - fromHz) * u, q);
        // Rubbing metal is uneven: a slow random roughness rides on the level.
        const float rough = 0.6f + 0.8f * std::abs(grit.Process(noise.Next()) * 8);
        // Draws a second noise value per sample; swapping it with the roughness draw would change
        // the sound of a given seed. Swell brings the end close to zero, so no FadeOut follows.
        out[i] = band.Process(noise.Next()) * rough * Swell(t, seconds, 0.2f * seconds, 0.3f * seconds);
    }
    out.Normalize(1);
    return out;
}

}  // namespace content::synth
