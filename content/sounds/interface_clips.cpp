// Interface sounds and the wind: short, clean tones that never compete with the hunt.
#include <algorithm>

#include "content/sounds/clips.h"

namespace content::clips {

using namespace synth;

namespace {

// A struck bell-like note: a few partials, the higher ones dying sooner.
void AddChime(Buffer& out, float atSeconds, float hz, float gain, float ringSeconds) {
    struct Partial {
        float ratio, gain, tau;
    };
    const Partial partials[] = {{1, 1, 1}, {2, 0.35f, 0.5f}, {3, 0.18f, 0.3f}, {4.2f, 0.08f, 0.15f}};
    Buffer note(std::min(ringSeconds * 4, out.seconds()));
    for (const Partial& p : partials) {
        // A sine by recurrence and a decay by repeated multiplication: chimes ring for seconds, and this
        // keeps them cheap to make.
        const float w = kTwoPi * hz * p.ratio / kRate;
        if (w >= 3.1f) continue;  // above what the rate can carry
        const float k = 2 * std::cos(w), fall = std::exp(-1.0f / (ringSeconds * p.tau * kRate));
        float y1 = 0, y2 = -std::sin(w), env = 1;
        const auto attack = static_cast<std::size_t>(0.004f * kRate);
        for (std::size_t i = 0; i < note.size(); ++i) {
            const float y = k * y1 - y2;
            y2 = y1;
            y1 = y;
            const float rise = i < attack ? static_cast<float>(i) / static_cast<float>(attack) : 1.0f;
            if (i >= attack) env *= fall;
            note[i] += p.gain * y * rise * env;
        }
    }
    note.FadeOut(0.02f);
    out.Mix(note, atSeconds, gain);
}

}  // namespace

Buffer Click() {
    // A soft tick: a tiny damped tone with a breath of noise at its front.
    Buffer out(0.045f);
    Oscillator tone;
    Noise noise(301);
    Biquad soft;
    soft.LowPass(5000, 0.7f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = Buffer::TimeOf(i);
        out[i] = 0.8f * tone.Sine(1900) * AttackDecay(t, 0.0008f, 0.005f) +
                 0.3f * soft.Process(noise.Next()) * ExpDecay(t, 0.0015f);
    }
    out.Normalize(0.55f);
    out.FadeOut(0.01f);
    return out;
}

Buffer No() {
    // A low, dull double buzz: "uh-uh".
    Buffer out(0.42f);
    for (int k = 0; k < 2; ++k) {
        Buffer buzz(0.15f);
        Oscillator osc, low;
        Biquad dull;
        dull.LowPass(900, 0.8f);
        for (std::size_t i = 0; i < buzz.size(); ++i) {
            const float t = Buffer::TimeOf(i);
            const float hz = k == 0 ? 150.0f : 120.0f;
            buzz[i] = dull.Process(0.5f * osc.Square(hz) + 0.5f * low.Saw(hz * 0.5f)) *
                      Swell(t, 0.15f, 0.01f, 0.03f);
        }
        out.Mix(buzz, 0.2f * static_cast<float>(k));
    }
    out.Normalize(0.6f);
    return out;
}

Buffer Win() {
    // A bright rising arpeggio of a major chord that rings out together at the top.
    Buffer out(2.2f);
    const float notes[] = {72, 76, 79, 84};  // C5 E5 G5 C6
    for (int k = 0; k < 4; ++k) AddChime(out, 0.13f * static_cast<float>(k), NoteHz(notes[k]), 0.5f, 0.6f);
    for (float n : {72.0f, 76.0f, 79.0f, 84.0f}) AddChime(out, 0.6f, NoteHz(n), 0.3f, 0.9f);
    out.Normalize(0.7f);
    out.FadeOut(0.3f);
    return out;
}

Buffer Lose() {
    // A sad falling tone: a soft, wavering voice sinking a fifth and fading.
    Buffer out(1.5f);
    Oscillator tone, body;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = Buffer::TimeOf(i), u = t / out.seconds();
        const float hz =
            NoteHz(67 - 7 * std::min(1.0f, u * 1.4f)) * (1 + 0.012f * std::sin(kTwoPi * 5.5f * t));
        out[i] =
            (0.7f * tone.Sine(hz) + 0.3f * body.Triangle(hz * 0.5f)) * Swell(t, out.seconds(), 0.03f, 0.6f);
    }
    out.Normalize(0.6f);
    return out;
}

Buffer Bonus() {
    // A quick sparkle: four high chimes going up, then a shimmer.
    Buffer out(1.0f);
    const float notes[] = {88, 91, 95, 100};  // E6 G6 B6 E7
    for (int k = 0; k < 4; ++k) AddChime(out, 0.06f * static_cast<float>(k), NoteHz(notes[k]), 0.45f, 0.25f);
    AddChime(out, 0.26f, NoteHz(100), 0.25f, 0.4f);
    AddChime(out, 0.3f, NoteHz(95), 0.2f, 0.4f);
    out.Normalize(0.6f);
    out.FadeOut(0.2f);
    return out;
}

Buffer Wind() {
    // Wind through trees: two bands of noise whose centre and strength drift slowly, plus a faint whistle,
    // made 1 s long past the loop and folded back so it repeats seamlessly.
    Buffer out(9.0f);
    Noise noise(401);
    Biquad low, high;
    OnePole gust, whistleDrift;
    gust.Cutoff(0.4f);
    whistleDrift.Cutoff(0.2f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = Buffer::TimeOf(i);
        const float slow =
            0.5f + 0.3f * std::sin(kTwoPi * 0.125f * t) + 0.2f * std::sin(kTwoPi * 0.3125f * t + 1);
        const float g = std::clamp(slow + 20 * gust.Process(noise.Next()), 0.1f, 1.3f);
        if (i % 32 == 0) {
            low.BandPass(320 + 380 * g, 1.3f);
            high.BandPass(1400 + 900 * g + 300 * whistleDrift.Process(noise.Next()) * 50, 7);
        }
        const float n = noise.Next();
        out[i] = g * (0.9f * low.Process(n) + 0.25f * g * high.Process(n));
    }
    out.MakeLoop(1.0f);
    out.Normalize(0.5f);
    return out;
}

}  // namespace content::clips
