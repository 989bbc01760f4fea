/*
 * Computes the sounds sample by sample and registers a maker for each under the animal sound
 * folder. Oscillators and seeded noise run through filters, an envelope shapes the result over
 * time, and the buffer is normalised before ToClip turns it into a named clip. The seeds are
 * fixed, so a sound comes out the same each time it is made. Bark, FoxCry and DeerCall share one
 * voice, Yelp, and differ in pitch, formants, breath and what is done to the buffer afterwards.
 */
#include "content/sounds/companion_clips.h"

#include <functional>
#include <string>
#include <vector>

#include "content/animals/animal_sounds.h"
#include "content/sounds/synth.h"
#include "engine/core/resources.h"

namespace content {
namespace {

using namespace synth;

// A short voiced yelp: a glottal pulse through two formants, its pitch falling from `fromHz` to `toHz`.
Buffer Yelp(float seconds, float fromHz, float toHz, float f1, float f2, uint32_t seed, float breath) {
    Buffer b(seconds);
    Oscillator voice;
    Noise noise(seed);
    Biquad formant1, formant2;
    formant1.BandPass(f1, 4);
    formant2.BandPass(f2, 6);
    for (std::size_t i = 0; i < b.size(); ++i) {
        const float t = Buffer::TimeOf(i);
        const float u = t / seconds;
        // The pitch falls in a straight line over the yelp: from 520 to 330 Hz it passes 425 Hz
        // halfway.
        const float hz = fromHz + (toHz - fromHz) * u;
        const float x = voice.Glottal(hz) + breath * noise.Next();
        b[i] = Swell(t, seconds, 0.01f, seconds * 0.5f) * (formant1.Process(x) + 0.6f * formant2.Process(x));
    }
    b.Normalize(0.8f);
    b.FadeOut(0.01f);
    return b;
}

std::shared_ptr<pe::AudioClip> Bark(const std::string& name) {
    // Two barks, the second a little lower.
    Buffer out(0.6f);
    out.Mix(Yelp(0.16f, 520, 330, 700, 1500, 11, 0.3f), 0.0f);
    // The first bark ends at 0.16 s, so starting at 0.26 s leaves a gap of 0.1 s; the second ends
    // at 0.44 s, well within the 0.6 s buffer.
    out.Mix(Yelp(0.18f, 480, 300, 650, 1400, 12, 0.3f), 0.26f, 0.9f);
    out.Saturate(1.5f);
    // Saturation changes the peak, so the level is set after it.
    out.Normalize(0.85f);
    return out.ToClip(name);
}

std::shared_ptr<pe::AudioClip> FoxCry(const std::string& name) {
    return Yelp(0.5f, 900, 650, 1100, 2600, 21, 0.45f).ToClip(name);
}

std::shared_ptr<pe::AudioClip> DeerCall(const std::string& name) {
    Buffer b = Yelp(0.9f, 260, 180, 500, 1100, 31, 0.25f);
    b.AddEchoes({{0.12f, 0.25f}, {0.3f, 0.12f}}, 1800);
    // The echoes add to the yelp's own level, so the peak is set again.
    b.Normalize(0.8f);
    return b.ToClip(name);
}

// A light footfall: a soft click of noise in the low-mids.
std::shared_ptr<pe::AudioClip> LightStep(const std::string& name, float hz, uint32_t seed) {
    Buffer b(0.09f);
    Noise noise(seed);
    Biquad band;
    band.BandPass(hz, 1.5f);
    for (std::size_t i = 0; i < b.size(); ++i)
        b[i] = ExpDecay(Buffer::TimeOf(i), 0.018f) * band.Process(noise.Next());
    // The noise decays with a constant of 0.018 s over 0.09 s, five times that, and is almost
    // silent at the end. The low peak keeps steps well below the voices.
    b.Normalize(0.35f);
    return b.ToClip(name);
}

// The string pulled back: a rising creak of filtered noise with a wooden tick in it.
std::shared_ptr<pe::AudioClip> BowDraw(const std::string& name) {
    Buffer b(0.8f);
    Noise noise(41);
    Biquad band;
    Oscillator tick;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const float t = Buffer::TimeOf(i);
        // Retuned at every sample, the band climbs from 600 Hz to 1320 Hz at 0.8 s, which makes
        // the creak rise.
        band.BandPass(600 + 900 * t, 8);
        // The absolute value folds the 23 Hz sine into 46 pulses a second, and the creak swings
        // between 0.4 and 1 of its level.
        const float creak = band.Process(noise.Next()) * (0.4f + 0.6f * std::abs(tick.Sine(23)));
        b[i] = Swell(t, b.seconds(), 0.1f, 0.2f) * creak;
    }
    b.Normalize(0.45f);
    return b.ToClip(name);
}

// The release: the string's low twang and the swish of the arrow leaving.
std::shared_ptr<pe::AudioClip> BowRelease(const std::string& name) {
    Buffer b(0.5f);
    Noise noise(43);
    Oscillator string;
    Biquad swish;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const float t = Buffer::TimeOf(i);
        // The band sinks from 2500 to 1000 Hz over the 0.5 s. A buffer longer than about 0.83 s
        // would push the frequency below zero.
        swish.BandPass(2500 - 3000 * t, 2);
        // The string starts 15% sharp, at 126.5 Hz, and settles quickly to 110 Hz.
        const float twang = string.Triangle(110 * (1 + 0.15f * ExpDecay(t, 0.02f))) * ExpDecay(t, 0.09f);
        b[i] = 0.8f * twang + 0.5f * swish.Process(noise.Next()) * AttackDecay(t, 0.02f, 0.08f);
    }
    b.Normalize(0.8f);
    b.FadeOut(0.05f);
    return b.ToClip(name);
}

// The arrow striking: a dull thunk and a short quiver of the shaft.
std::shared_ptr<pe::AudioClip> ArrowImpact(const std::string& name) {
    Buffer b(0.35f);
    Noise noise(47);
    Oscillator body, shaft;
    OnePole soft;
    soft.Cutoff(900);
    for (std::size_t i = 0; i < b.size(); ++i) {
        const float t = Buffer::TimeOf(i);
        // The 30 Hz sine on the shaft's tone makes the quiver; it starts from zero, so the thunk
        // comes first.
        b[i] = body.Sine(140 - 60 * t) * ExpDecay(t, 0.03f) +
               0.6f * soft.Process(noise.Next()) * ExpDecay(t, 0.01f) +
               0.2f * shaft.Triangle(380) * ExpDecay(t, 0.08f) * std::sin(kTwoPi * 30 * t);
    }
    b.Normalize(0.8f);
    b.FadeOut(0.03f);
    return b.ToClip(name);
}

struct Entry {
    const char* name;
    std::function<std::shared_ptr<pe::AudioClip>(const std::string&)> make;
};

}  // namespace

void RegisterCompanionSounds(pe::Resources& resources) {
    static const std::vector<Entry> entries = {
        {"Bark", Bark},
        {"FoxCry", FoxCry},
        {"DeerCall", DeerCall},
        {"LightStep0", [](const std::string& n) { return LightStep(n, 700, 51); }},
        {"LightStep1", [](const std::string& n) { return LightStep(n, 620, 52); }},
        {"BowDraw", BowDraw},
        {"BowRelease", BowRelease},
        {"ArrowImpact", ArrowImpact},
    };
    for (const Entry& e : entries) {
        std::string name = e.name;
        auto make = e.make;
        // The maker captures name and function by value, as it runs after this loop has ended.
        resources.Register<pe::AudioClip>(kAnimalSoundFolder + name, [name, make] { return make(name); });
    }
}

}  // namespace content
