// A zombie's voice is a slow, rough throat pulse through two muddy vowels; its strike a whoosh ending
// in a dull slap; a worker's shout a short bright call.
#include "content/sounds/zombie_clips.h"

#include <functional>

#include "content/sounds/synth.h"
#include "engine/core/resources.h"

namespace content {

namespace {

using synth::Biquad;
using synth::Buffer;
using synth::Noise;
using synth::Oscillator;

// Entries fills this by position, so the field order must match the braced lists there.
struct Moan {
    float seconds;
    float startHz, endHz;
    float roughness;  // 0..1: how much the throat flutters
    uint32_t seed;
};

// A glottal pulse with breath noise drives two band-pass filters side by side, the upper one mixed
// in at half strength. Normalize follows Saturate because the distortion changes the peak.
Buffer Voice(const Moan& m) {
    Buffer out(m.seconds);
    Noise noise(m.seed);
    Oscillator throat, flutter;
    Biquad low, high;
    low.BandPass(420, 3);
    high.BandPass(1100, 5);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = Buffer::TimeOf(i);
        const float u = t / m.seconds;
        const float hz = m.startHz + (m.endHz - m.startHz) * u;
        // With the sine between -1 and 1, the gain swings between 1 - roughness and 1: a roughness
        // of 0.6 dips to 0.4.
        const float rough = 1 - m.roughness * 0.5f * (1 + flutter.Sine(23));
        const float source =
            throat.Glottal(hz * (1 + 0.02f * noise.Next()), 0.5f) * rough + 0.25f * noise.Next();
        // The half sine ends at u = 1 / 1.2, about 0.83, and min holds it near zero from there
        // instead of letting it turn negative. A 1.6 s groan is heard for about 1.33 s.
        const float env = std::sin(3.14159f * std::min(1.0f, u * 1.2f)) * (1 - 0.4f * u);
        out[i] = env * (low.Process(source) + 0.5f * high.Process(source));
    }
    out.Saturate(2);
    out.Normalize(0.8f);
    out.FadeOut(0.05f);
    return out;
}

Buffer Strike(uint32_t seed) {
    Buffer out(0.45f);
    Noise noise(seed);
    Biquad sweep, thud;
    thud.LowPass(180, 0.9f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = Buffer::TimeOf(i);
        // The band's centre climbs from 600 Hz to 2800 Hz in the first 0.25 s, then stays there.
        sweep.BandPass(600 + 2200 * std::min(1.0f, t / 0.25f), 2);
        const float whoosh = t < 0.3f ? std::sin(3.14159f * t / 0.3f) * sweep.Process(noise.Next()) : 0;
        // The slap starts 0.02 s before the whoosh ends, so no gap opens between them.
        const float slap = t > 0.28f ? synth::ExpDecay(t - 0.28f, 0.04f) * thud.Process(noise.Next()) * 3 : 0;
        out[i] = 0.6f * whoosh + slap;
    }
    out.Normalize(0.8f);
    out.FadeOut(0.03f);
    return out;
}

Buffer Shout() {
    Buffer out(0.5f);
    Oscillator throat;
    Biquad vowel;
    vowel.BandPass(900, 4);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float u = Buffer::TimeOf(i) / 0.5f;
        // The envelope reaches zero at two thirds of the clip, about 0.33 s, when the pitch has
        // fallen from 260 to 220 Hz.
        const float env = std::sin(3.14159f * std::min(1.0f, u * 1.5f));
        out[i] = env * vowel.Process(throat.Glottal(260 - 60 * u));
    }
    out.Normalize(0.7f);
    out.FadeOut(0.05f);
    return out;
}

struct Entry {
    const char* name;
    std::function<Buffer()> make;
};

const std::vector<Entry>& Entries() {
    // Built on the first call and kept for the run; ZombieSounds returns its clips in this order.
    static const std::vector<Entry> entries = {
        {"Groan0",
         [] {
             return Voice({1.6f, 95, 80, 0.6f, 11});
         }},
        {"Groan1",
         [] {
             return Voice({1.9f, 85, 92, 0.7f, 12});
         }},
        {"Strike0", [] { return Strike(21); }},
        {"Strike1", [] { return Strike(22); }},
        {"Hurt0",
         [] {
             return Voice({0.45f, 150, 120, 0.4f, 31});
         }},
        {"Hurt1",
         [] {
             return Voice({0.5f, 140, 110, 0.5f, 32});
         }},
        {"Death0",
         [] {
             return Voice({1.4f, 130, 55, 0.8f, 41});
         }},
        {"Death1",
         [] {
             return Voice({1.7f, 120, 50, 0.9f, 42});
         }},
        {"Shout", [] { return Shout(); }},
    };
    return entries;
}

}  // namespace

void RegisterZombieSounds(pe::Resources& resources) {
    for (const Entry& e : Entries()) {
        std::string name = e.name;
        auto make = e.make;
        // The loader holds its own copies of the name and the maker, so it does not depend on this
        // loop's variables.
        resources.Register<pe::AudioClip>(kZombieSoundFolder + name,
                                          [name, make] { return make().ToClip(name); });
    }
}

std::vector<pe::ClipRef> ZombieSounds(pe::Resources& resources, const std::string& prefix) {
    std::vector<pe::ClipRef> out;
    for (const Entry& e : Entries()) {
        const std::string name = e.name;
        // "Hurt" picks Hurt0 and Hurt1. A clip that does not load is left out, so the result can
        // be shorter than the list of matches, or empty.
        if (name.starts_with(prefix))
            if (auto clip = resources.Load<pe::AudioClip>(kZombieSoundFolder + name)) out.push_back(clip);
    }
    return out;
}

}  // namespace content
