// Firearm and bow sounds: reports, actions being worked, cartridges going in and cases falling.
#include <algorithm>

#include "content/sounds/clips.h"

namespace content::clips {

using namespace synth;

namespace {

// The report of a gun: a supersonic crack, the muzzle blast's body, a low boom and the forest answering.
struct Report {
    float seconds;
    float crackHz;     // high-pass of the crack
    float crackTau;    // its decay
    float bodyFromHz;  // the blast's low-pass sweeps down between these
    float bodyToHz;
    float bodyTau;
    float boomFromHz;  // the pressure wave's pitch drops between these
    float boomToHz;
    float boomTau;
    float tailTau;  // the rumbling tail
    float tailGain;
    float drive;  // saturation: how hard the blast hits
};

Buffer MakeReport(const Report& r, uint32_t seed) {
    Buffer out(r.seconds);
    Noise noise(seed);
    Biquad crack, body, tail;
    crack.HighPass(r.crackHz, 0.7f);
    tail.LowPass(420, 0.7f);
    Oscillator boom;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = Buffer::TimeOf(i);
        const float n = noise.Next();
        body.LowPass(r.bodyToHz + (r.bodyFromHz - r.bodyToHz) * ExpDecay(t, 0.05f), 0.9f);
        const float boomHz = r.boomToHz + (r.boomFromHz - r.boomToHz) * ExpDecay(t, 0.04f);
        float s = 0.9f * crack.Process(n) * AttackDecay(t, 0.0004f, r.crackTau);
        s += 1.1f * body.Process(n) * AttackDecay(t, 0.0015f, r.bodyTau);
        s += 0.8f * boom.Sine(boomHz) * AttackDecay(t, 0.002f, r.boomTau);
        s += r.tailGain * tail.Process(n) * AttackDecay(t, 0.01f, r.tailTau);
        out[i] = s;
    }
    // Trees and the ground throw back dull copies a little later.
    out.AddEchoes({{0.13f, 0.12f}, {0.26f, 0.08f}, {0.43f, 0.05f}}, 900);
    out.Saturate(r.drive);
    out.Normalize(0.97f);
    out.FadeOut(0.25f);
    return out;
}

MetalHit Steel(float pitch) {
    return MetalHit{.modesHz = {1850 * pitch, 3130 * pitch, 4470 * pitch, 6210 * pitch},
                    .ringSeconds = 0.006f,
                    .q = 8,
                    .noiseShare = 0.35f};
}

}  // namespace

Buffer RifleShot(float weight, uint32_t seed) {
    const float w = std::clamp(weight, 0.0f, 1.0f);
    return MakeReport(Report{.seconds = 1.3f + 0.4f * w,
                             .crackHz = 2200 - 600 * w,
                             .crackTau = 0.006f + 0.003f * w,
                             .bodyFromHz = 5000 - 1200 * w,
                             .bodyToHz = 420 - 120 * w,
                             .bodyTau = 0.045f + 0.025f * w,
                             .boomFromHz = 95 - 25 * w,
                             .boomToHz = 42 - 8 * w,
                             .boomTau = 0.09f + 0.05f * w,
                             .tailTau = 0.28f + 0.12f * w,
                             .tailGain = 0.45f,
                             .drive = 2.2f + 0.8f * w},
                      seed);
}

Buffer ShotgunShot(uint32_t seed) {
    // No supersonic crack to speak of, a broad heavy blast and more low end.
    return MakeReport(Report{.seconds = 1.5f,
                             .crackHz = 1400,
                             .crackTau = 0.004f,
                             .bodyFromHz = 3500,
                             .bodyToHz = 260,
                             .bodyTau = 0.085f,
                             .boomFromHz = 80,
                             .boomToHz = 36,
                             .boomTau = 0.15f,
                             .tailTau = 0.36f,
                             .tailGain = 0.6f,
                             .drive = 3.2f},
                      seed);
}

Buffer DryFire() {
    Buffer out(0.12f);
    out.Mix(MakeMetalHit(Steel(1.3f), 71, 0.1f), 0, 0.7f);
    out.Normalize(0.6f);
    return out;
}

Buffer Bolt() {
    // Handle up, bolt drawn back to its stop, pushed home, handle down.
    Buffer out(0.62f);
    out.Mix(MakeMetalHit(Steel(1.0f), 11), 0.0f, 0.6f);
    out.Mix(MakeSlide(0.09f, 2600, 3600, 3, 12), 0.05f, 0.25f);
    out.Mix(MakeMetalHit(Steel(0.8f), 13), 0.15f, 0.9f);
    out.Mix(MakeSlide(0.08f, 3600, 2500, 3, 14), 0.3f, 0.25f);
    out.Mix(MakeMetalHit(Steel(0.9f), 15), 0.39f, 1.0f);
    out.Mix(MakeMetalHit(Steel(1.15f), 16), 0.5f, 0.55f);
    out.Normalize(0.8f);
    out.FadeOut(0.03f);
    return out;
}

Buffer Pump() {
    // "Shuck-shuck": the fore-end racked back and forward, each ending on a heavy clack.
    MetalHit clack{.modesHz = {780, 1420, 2330, 3650}, .ringSeconds = 0.009f, .q = 6, .noiseShare = 0.5f};
    Buffer out(0.6f);
    out.Mix(MakeSlide(0.12f, 1200, 2100, 2, 21), 0.0f, 0.45f);
    out.Mix(MakeMetalHit(clack, 22), 0.12f, 1.0f);
    out.Mix(MakeSlide(0.11f, 2100, 1300, 2, 23), 0.27f, 0.4f);
    out.Mix(MakeMetalHit(clack, 24), 0.38f, 0.9f);
    out.Normalize(0.85f);
    out.FadeOut(0.05f);
    return out;
}

Buffer RifleReload() {
    // Magazine out, a fresh one slid in and seated with a firm click.
    Buffer out(0.85f);
    out.Mix(MakeMetalHit(Steel(0.7f), 31), 0.0f, 0.5f);
    out.Mix(MakeSlide(0.14f, 1500, 2400, 2.5f, 32), 0.3f, 0.3f);
    out.Mix(
        MakeMetalHit(MetalHit{.modesHz = {950, 2100, 3300}, .ringSeconds = 0.01f, .noiseShare = 0.5f}, 33),
        0.46f, 1.0f);
    out.Mix(MakeMetalHit(Steel(1.2f), 34), 0.6f, 0.35f);
    out.Normalize(0.85f);
    out.FadeOut(0.05f);
    return out;
}

Buffer SniperReload() {
    // Bolt open, two cartridges pressed into the magazine, bolt closed.
    Buffer out(1.2f);
    out.Mix(MakeMetalHit(Steel(0.9f), 41), 0.0f, 0.6f);
    out.Mix(MakeSlide(0.1f, 2800, 3700, 3, 42), 0.06f, 0.25f);
    out.Mix(MakeMetalHit(Steel(0.75f), 43), 0.17f, 0.85f);
    for (int k = 0; k < 2; ++k) {
        const float at = 0.38f + 0.24f * static_cast<float>(k);
        out.Mix(MakeSlide(0.06f, 1900, 2500, 2.5f, 44 + k), at, 0.25f);
        out.Mix(MakeMetalHit(Steel(1.25f), 46 + k), at + 0.06f, 0.7f);
    }
    out.Mix(MakeSlide(0.08f, 3700, 2600, 3, 48), 0.9f, 0.25f);
    out.Mix(MakeMetalHit(Steel(0.85f), 49), 0.98f, 1.0f);
    out.Mix(MakeMetalHit(Steel(1.1f), 50), 1.07f, 0.5f);
    out.Normalize(0.85f);
    out.FadeOut(0.04f);
    return out;
}

Buffer ShotgunReload() {
    // A shell thumbed into the tube: plastic and brass against the spring.
    Buffer out(0.4f);
    out.Mix(MakeSlide(0.07f, 900, 1600, 1.5f, 51), 0.0f, 0.4f);
    out.Mix(
        MakeMetalHit(MetalHit{.modesHz = {640, 1250, 2450}, .ringSeconds = 0.007f, .noiseShare = 0.6f}, 52),
        0.07f, 1.0f);
    out.Mix(MakeMetalHit(Steel(1.4f), 53), 0.16f, 0.3f);
    out.Normalize(0.8f);
    out.FadeOut(0.05f);
    return out;
}

Buffer ShellDrop(int variant) {
    // A brass case bouncing on hard ground: ringing tinks, each lower and sooner than the last.
    const float pitch = 1.0f + 0.07f * static_cast<float>(variant);
    const MetalHit brass{.modesHz = {4100 * pitch, 6350 * pitch, 8900 * pitch},
                         .ringSeconds = 0.05f,
                         .q = 20,
                         .noiseShare = 0.1f};
    Buffer out(0.75f);
    float at = 0.0f, gap = 0.17f + 0.03f * static_cast<float>(variant), gain = 1.0f;
    for (int bounce = 0; bounce < 4; ++bounce) {
        out.Mix(MakeMetalHit(brass, static_cast<uint32_t>(60 + 7 * variant + bounce), 0.25f), at, gain);
        at += gap;
        gap *= 0.62f;
        gain *= 0.55f;
    }
    out.Normalize(0.7f);
    out.FadeOut(0.08f);
    return out;
}

Buffer BowDraw() {
    // The string drawn: a creak of wood and a stretching hiss that rises as the limbs bend.
    Buffer out(0.9f);
    Noise noise(81);
    Biquad band;
    Oscillator creak;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = Buffer::TimeOf(i), u = t / out.seconds();
        band.BandPass(700 + 1400 * u, 4);
        const float grain = noise.Unit() < 0.02f + 0.05f * u ? noise.Next() : 0.0f;
        const float wood = creak.Saw(95 + 40 * u) * (0.5f + 0.5f * std::sin(kTwoPi * 23 * t));
        out[i] = (0.6f * band.Process(noise.Next() + 4 * grain) + 0.15f * wood) *
                 Swell(t, out.seconds(), 0.15f, 0.2f);
    }
    out.Normalize(0.5f);
    return out;
}

Buffer BowRelease() {
    // The twang of the string (a plucked-string loop) and the whoosh of the arrow leaving.
    Buffer out(0.7f);
    Noise noise(91);
    const auto period = static_cast<std::size_t>(kRate / 140.0f);
    std::vector<float> line(period);
    for (float& v : line) v = noise.Next();
    Biquad whoosh;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = Buffer::TimeOf(i);
        const std::size_t k = i % period;
        const float next = line[(k + 1) % period];
        const float pluck = line[k];
        line[k] = 0.996f * 0.5f * (pluck + next);
        whoosh.BandPass(2500 - 1800 * std::min(1.0f, t / 0.3f), 1.5f);
        out[i] = 0.8f * pluck * ExpDecay(t, 0.18f) +
                 0.5f * whoosh.Process(noise.Next()) * Swell(t, 0.35f, 0.02f, 0.3f);
    }
    out.Normalize(0.8f);
    out.FadeOut(0.1f);
    return out;
}

}  // namespace content::clips
