/*
 * Makes the animals' voices from arithmetic, with no recorded audio. Registration walks a table of
 * names and recipes and hands the resource store one maker per name; when run, a maker feeds a
 * thud or roar formula to one shared sampling loop. The formulas carry filter and phase state from
 * one sample to the next, so they depend on being called in time order. Registration has to come
 * before a lookup by name.
 */
#include "content/animals/animal_sounds.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/resources.h"

namespace content {

namespace {

constexpr int kRate = 22050;
constexpr float kTwoPi = 6.2831853f;

// A clip of `seconds` whose sample at time t (seconds) is voice(t), with a small deterministic noise source.
std::shared_ptr<pe::AudioClip> Synth(const std::string& name, float seconds,
                                     const std::function<float(float t, float noise)>& voice) {
    const int frames = static_cast<int>(seconds * kRate);
    std::vector<float> samples(static_cast<std::size_t>(frames));
    // The seed depends on the length of the name alone, so a clip comes out the same on every run,
    // and Step0 and Step1, equally long, draw the same noise.
    uint32_t seed = 0x9e3779b9u ^ static_cast<uint32_t>(name.size() * 2654435761u);
    for (int i = 0; i < frames; ++i) {
        seed = seed * 1664525u + 1013904223u;
        // The shift drops the generator's weaker low bits and leaves 24, which a float holds
        // exactly; the division and the subtraction then give noise from -1 to just under 1.
        const float noise = static_cast<float>(seed >> 8) / 8388608.0f - 1.0f;
        samples[static_cast<std::size_t>(i)] = voice(static_cast<float>(i) / kRate, noise);
    }
    return pe::AudioClip::FromFloat(name, 1, kRate, std::move(samples));
}

// A thud: a falling low tone under a burst of noise.
std::shared_ptr<pe::AudioClip> Step(const std::string& name, float pitchHz, float seconds, float gain) {
    float lowpass = 0;
    return Synth(name, seconds, [=](float t, float n) mutable {
        const float env = std::exp(-t * 18.0f / seconds);
        lowpass += (n - lowpass) * 0.08f;
        // The falling factor sits inside the phase, so the pitch heard is pitchHz × (1 - 0.8 t /
        // seconds): a 70 Hz step ends at 14 Hz.
        const float tone = std::sin(kTwoPi * pitchHz * t * (1.0f - 0.4f * t / seconds));
        return gain * env * (0.7f * tone + 0.6f * lowpass);
    });
}

// A roar: a growling sawtooth with vibrato, swelling and dying away, through breathy noise.
std::shared_ptr<pe::AudioClip> Roar(const std::string& name, float baseHz, float seconds, float gain) {
    float phase = 0, lowpass = 0;
    return Synth(name, seconds, [=](float t, float n) mutable {
        const float u = t / seconds;
        // The sine is back at zero when u = 1 / 1.3, and min holds it there, so a 1.1 s roar falls
        // silent after about 0.85 s.
        const float env = std::sin(3.14159f * std::min(1.0f, u * 1.3f)) * (1.0f - 0.3f * u);
        const float hz = baseHz * (1.0f + 0.25f * std::sin(kTwoPi * 0.8f * t) - 0.2f * u) +
                         baseHz * 0.08f * std::sin(kTwoPi * 31.0f * t);
        // The pitch varies with time, so the phase is summed sample by sample; taking hz × t
        // instead would make the wave jump.
        phase += hz / kRate;
        phase -= std::floor(phase);
        lowpass += (n - lowpass) * 0.25f;
        const float saw = 2.0f * phase - 1.0f;
        return gain * env * (0.6f * saw + 0.35f * lowpass);
    });
}

struct Entry {
    const char* name;
    std::function<std::shared_ptr<pe::AudioClip>(const std::string&)> make;
};

const std::vector<Entry>& Entries() {
    static const std::vector<Entry> entries = {
        {"Step0", [](const std::string& n) { return Step(n, 70, 0.18f, 0.5f); }},
        {"Step1", [](const std::string& n) { return Step(n, 62, 0.2f, 0.5f); }},
        {"HeavyStep0", [](const std::string& n) { return Step(n, 38, 0.45f, 0.9f); }},
        {"HeavyStep1", [](const std::string& n) { return Step(n, 33, 0.5f, 0.9f); }},
        {"RoarSmall", [](const std::string& n) { return Roar(n, 140, 1.1f, 0.6f); }},
        {"RoarBig", [](const std::string& n) { return Roar(n, 70, 1.8f, 0.8f); }},
        {"Bellow", [](const std::string& n) { return Roar(n, 95, 1.6f, 0.6f); }},
        {"Grunt", [](const std::string& n) { return Roar(n, 120, 0.6f, 0.5f); }},
        {"CrySmall", [](const std::string& n) { return Roar(n, 180, 1.2f, 0.6f); }},
        {"CryBig", [](const std::string& n) { return Roar(n, 85, 2.2f, 0.8f); }},
        {"FleshImpact", [](const std::string& n) { return Step(n, 110, 0.12f, 0.7f); }},
    };
    return entries;
}

}  // namespace

void RegisterAnimalSounds(pe::Resources& resources) {
    for (const Entry& e : Entries()) {
        std::string name = e.name;
        // Name and recipe are copied into the maker, which then needs nothing from this loop when
        // it runs later.
        auto make = e.make;
        resources.Register<pe::AudioClip>(kAnimalSoundFolder + name, [name, make] { return make(name); });
    }
}

pe::ClipRef AnimalSound(pe::Resources& resources, const std::string& name) {
    return resources.Load<pe::AudioClip>(kAnimalSoundFolder + name);
}

}  // namespace content
