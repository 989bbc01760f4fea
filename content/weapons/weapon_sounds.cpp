// The firearms' sounds, synthesised once per run: the report, the action being worked, cartridges going
// in and a case falling.
#include <cmath>
#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

#include "content/weapons/weapon_stats.h"

namespace content::weapons {

namespace {

// Samples per second for every sound here. Pitches must stay below half of it, 11025 Hz, or they
// fold back as lower tones; the highest click is 4200 Hz.
constexpr int kRate = 22050;

// A fixed noise source, so every run makes the same sounds.
class Noise {
  public:
    // Steps a linear congruential generator that wraps at 32 bits, then scales its upper 24 bits
    // to -1 up to just under 1. The low bits are dropped because they repeat soonest.
    float Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24) * 2 - 1;
    }

  private:
    uint32_t state_ = 0x2545F491u;
};

std::vector<float> Silence(float seconds) {
    return std::vector<float>(static_cast<std::size_t>(seconds * kRate), 0.0f);
}

// A short metallic click at `at` seconds.
void AddClick(std::vector<float>& out, float at, float pitchHz, float loudness) {
    // A fresh source each time, so every click carries the same noise burst and differs only in
    // pitch and loudness.
    Noise noise;
    const auto start = static_cast<std::size_t>(at * kRate);
    const auto length = static_cast<std::size_t>(0.03f * kRate);
    // The click is added to what is already there and cut at the buffer's end. By its own end,
    // 0.03 s, the envelope is down to exp(-4.8), under 1%, so stopping makes no audible step.
    for (std::size_t i = 0; i < length && start + i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float env = std::exp(-t * 160);
        out[start + i] += loudness * env * (0.6f * std::sin(2 * pe::kPi * pitchHz * t) + 0.4f * noise.Next());
    }
}

pe::ClipRef Make(const std::string& name, std::vector<float> samples) {
    return pe::AudioClip::FromFloat(name, 1, kRate, std::move(samples));
}

}  // namespace

// Cached by gun name, so two table rows with one name would share the first one's report. The lock
// is held through synthesis, so threads asking together still make one clip.
pe::ClipRef ReportSound(const WeaponStats& gun) {
    static std::mutex lock;
    static std::map<std::string, pe::ClipRef> made;
    std::lock_guard guard(lock);
    auto& clip = made[gun.name];
    if (clip) return clip;
    // A crack of noise over a falling thump, with a long tail.
    std::vector<float> s = Silence(gun.reportSeconds);
    Noise noise;
    float low = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float crack = std::exp(-t * 40 * gun.reportPitch) * noise.Next();
        // A one-pole low-pass: each sample moves 5% of the way to fresh noise, leaving a dull
        // rumble.
        low += (noise.Next() - low) * 0.05f;
        // The pitch factor scales both the thump and the crack's decay: at 0.75 the thump is 52.5
        // Hz and the crack fades at 30 per second instead of 40.
        const float thump = std::exp(-t * 9) * std::sin(2 * pe::kPi * 70 * gun.reportPitch * t);
        s[i] = 0.55f * crack + 0.9f * low * std::exp(-t * 6) + 0.35f * thump;
    }
    clip = Make(gun.name + "_shot", std::move(s));
    return clip;
}

pe::ClipRef CycleSound() {
    static const pe::ClipRef clip = [] {
        std::vector<float> s = Silence(0.5f);
        AddClick(s, 0.02f, 1800, 0.5f);
        AddClick(s, 0.25f, 1400, 0.6f);
        return Make("weapon_cycle", std::move(s));
    }();
    return clip;
}

pe::ClipRef ReloadSound() {
    static const pe::ClipRef clip = [] {
        std::vector<float> s = Silence(0.6f);
        AddClick(s, 0.05f, 900, 0.5f);
        AddClick(s, 0.35f, 2200, 0.4f);
        return Make("weapon_reload", std::move(s));
    }();
    return clip;
}

// Three taps with shrinking gaps, 0.12 s then 0.08 s, and falling loudness suggest a bounce dying
// away.
pe::ClipRef ShellSound() {
    static const pe::ClipRef clip = [] {
        std::vector<float> s = Silence(0.4f);
        AddClick(s, 0.0f, 4200, 0.25f);
        AddClick(s, 0.12f, 3900, 0.15f);
        AddClick(s, 0.2f, 4100, 0.08f);
        return Make("weapon_shell", std::move(s));
    }();
    return clip;
}

}  // namespace content::weapons
