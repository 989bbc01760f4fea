// Animal voices (a throat source through moving formant filters), footsteps and the sounds of the kill.
#include <algorithm>
#include <array>

#include "content/sounds/clips.h"

namespace content::clips {

using namespace synth;

namespace {

using Curve = std::vector<std::pair<float, float>>;

struct Formant {
    float hz;
    float q;
    float gain;
};

// One utterance. Curves run over the utterance's own time 0..1.
struct Utterance {
    float seconds;
    Curve pitchHz;
    Curve level;
    std::vector<Formant> formantsFrom;  // the vowel at the start ...
    std::vector<Formant> formantsTo;    // ... gliding to this one (same count)
    float roughHz = 0;                  // growl: the throat flutters at this rate
    Curve roughDepth = {{0, 0}};        // 0..1
    float vibratoHz = 0;
    float vibratoDepth = 0;  // share of the pitch
    float jitter = 0.01f;    // random pitch wander, share of the pitch
    float breath = 0.1f;     // noise in the source
    float sub = 0;           // a sub-octave: the chest of a big animal
    float openShare = 0.4f;  // of the throat pulse: lower is brighter
    float drive = 1.5f;
    float brightnessHz = 5000;  // a big body muffles what lies above this
    uint32_t seed = 1;
};

Buffer Speak(const Utterance& v) {
    Buffer out(v.seconds);
    Noise noise(v.seed);
    Oscillator throat, chest, flutter;
    OnePole wander, flutterWobble;
    wander.Cutoff(6);
    flutterWobble.Cutoff(3);
    std::vector<Biquad> formants(v.formantsFrom.size());
    std::vector<float> gains(formants.size());
    Biquad muffle;
    muffle.LowPass(v.brightnessHz, 0.7f);
    const float norm = std::tanh(v.drive);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = Buffer::TimeOf(i), u = t / v.seconds;
        // The filters glide with the vowel; re-tuning every 32 samples is smooth enough.
        if (i % 32 == 0) {
            for (std::size_t f = 0; f < formants.size(); ++f) {
                const Formant& a = v.formantsFrom[f];
                const Formant& b = v.formantsTo[f];
                formants[f].BandPass(a.hz + (b.hz - a.hz) * u, a.q + (b.q - a.q) * u);
                gains[f] = a.gain + (b.gain - a.gain) * u;
            }
        }
        const float hz = Contour(u, v.pitchHz) * (1 + v.vibratoDepth * std::sin(kTwoPi * v.vibratoHz * t) +
                                                  v.jitter * 12 * wander.Process(noise.Next()));
        float source = throat.Glottal(hz, v.openShare) + v.sub * chest.Sine(0.5f * hz);
        const float depth = Contour(u, v.roughDepth);
        if (depth > 0) {
            const float rate = v.roughHz * (1 + 4 * flutterWobble.Process(noise.Next()));
            source *= 1 - depth * (0.5f + 0.5f * flutter.Sine(rate));
        }
        source += v.breath * noise.Next();
        float voiced = 0;
        for (std::size_t f = 0; f < formants.size(); ++f) voiced += gains[f] * formants[f].Process(source);
        // Saturate before the level curve, so the growl is gritty throughout yet still swells and dies.
        const float gritty = std::tanh(voiced * 4 * v.drive) / norm;
        out[i] = muffle.Process(gritty) * Contour(u, v.level) * Swell(t, v.seconds, 0.03f, 0.2f * v.seconds);
    }
    out.Normalize(1);
    return out;
}

// Vowel-like resonances of throats of different sizes.
std::vector<Formant> Throat(float scale, float open) {
    return {{(320 + 380 * open) * scale, 5, 1.0f},
            {(900 + 500 * open) * scale, 6, 0.6f},
            {2300 * scale, 8, 0.25f},
            {3300 * scale, 10, 0.1f}};
}

Utterance Predator(float basePitch, float scale, float seconds, uint32_t seed) {
    Utterance v{.seconds = seconds,
                .pitchHz = {{0, basePitch},
                            {0.3f, basePitch * 1.35f},
                            {0.7f, basePitch * 1.2f},
                            {1, basePitch * 0.8f}},
                .level = {{0, 0.2f}, {0.25f, 1}, {0.75f, 0.85f}, {1, 0.2f}},
                .formantsFrom = Throat(scale, 0.2f),
                .formantsTo = Throat(scale, 0.9f),
                .roughHz = 26,
                .roughDepth = {{0, 0.4f}, {0.4f, 0.8f}, {1, 0.5f}},
                .vibratoHz = 5,
                .vibratoDepth = 0.03f,
                .jitter = 0.02f,
                .breath = 0.35f,
                .sub = 0.5f,
                .openShare = 0.35f,
                .drive = 2.5f,
                .brightnessHz = 3200 * scale,
                .seed = seed};
    return v;
}

Utterance Dying(Utterance v) {
    // A cry that breaks and sinks: the pitch falls away, the growl turns to a rattle and the breath wins.
    const float p = v.pitchHz.front().second;
    v.seconds *= 1.2f;
    v.pitchHz = {{0, p * 1.5f}, {0.2f, p * 1.6f}, {0.6f, p * 0.9f}, {1, p * 0.45f}};
    v.level = {{0, 0.6f}, {0.15f, 1}, {0.6f, 0.6f}, {1, 0.05f}};
    v.roughHz *= 0.5f;
    v.roughDepth = {{0, 0.3f}, {0.5f, 0.6f}, {1, 0.95f}};
    v.breath *= 1.8f;
    v.formantsTo = v.formantsFrom;
    v.seed += 100;
    return v;
}

Buffer SpeakAll(float seconds, const std::vector<std::pair<float, Utterance>>& parts) {
    Buffer out(seconds);
    for (const auto& [at, part] : parts) out.Mix(Speak(part), at);
    out.Normalize(0.95f);
    out.FadeOut(0.05f);
    return out;
}

Buffer Predatory(float pitch, float scale, float callSeconds, Cry cry, uint32_t seed) {
    Utterance call = Predator(pitch, scale, callSeconds, seed);
    switch (cry) {
        case Cry::Call: {
            Utterance growl = call;
            growl.seconds = 0.5f * callSeconds;
            growl.pitchHz = {{0, pitch * 0.8f}, {1, pitch * 0.7f}};
            growl.level = {{0, 0.3f}, {0.5f, 0.6f}, {1, 0.2f}};
            growl.roughDepth = {{0, 0.9f}};
            growl.seed += 7;
            return SpeakAll(callSeconds * 1.5f + 0.2f, {{0, call}, {callSeconds + 0.05f, growl}});
        }
        case Cry::Attack: {
            // The roar before a lunge: louder, higher, wide open and shaking.
            Utterance roar = call;
            roar.seconds = callSeconds * 1.3f;
            roar.pitchHz = {{0, pitch * 1.1f}, {0.2f, pitch * 1.8f}, {0.8f, pitch * 1.5f}, {1, pitch}};
            roar.formantsFrom = Throat(scale, 0.7f);
            roar.roughDepth = {{0, 0.7f}, {1, 0.9f}};
            roar.drive = 3.5f;
            return SpeakAll(roar.seconds + 0.1f, {{0, roar}});
        }
        case Cry::Death: {
            const Utterance death = Dying(call);
            return SpeakAll(death.seconds + 0.1f, {{0, death}});
        }
    }
    return Buffer(0.1f);
}

Utterance Sauropod(float seconds, uint32_t seed) {
    // A long, low, hollow hoot from a huge neck: smooth, barely rough, "oo" turning to "aa".
    return Utterance{.seconds = seconds,
                     .pitchHz = {{0, 48}, {0.35f, 62}, {0.8f, 57}, {1, 44}},
                     .level = {{0, 0.1f}, {0.3f, 1}, {0.8f, 0.8f}, {1, 0.1f}},
                     .formantsFrom = {{260, 6, 1}, {620, 7, 0.5f}, {1600, 9, 0.12f}},
                     .formantsTo = {{380, 6, 1}, {820, 7, 0.5f}, {1700, 9, 0.12f}},
                     .roughHz = 14,
                     .roughDepth = {{0, 0.1f}, {0.5f, 0.25f}, {1, 0.1f}},
                     .vibratoHz = 3,
                     .vibratoDepth = 0.02f,
                     .breath = 0.15f,
                     .sub = 0.8f,
                     .openShare = 0.55f,
                     .drive = 1.5f,
                     .brightnessHz = 1800,
                     .seed = seed};
}

Utterance Honk(float pitch, float seconds, uint32_t seed) {
    // A nasal honk: a bright, narrow throat and a quick rise and fall.
    return Utterance{.seconds = seconds,
                     .pitchHz = {{0, pitch * 0.9f}, {0.3f, pitch * 1.2f}, {1, pitch * 0.85f}},
                     .level = {{0, 0.5f}, {0.2f, 1}, {1, 0.3f}},
                     .formantsFrom = {{620, 7, 1}, {1700, 9, 0.7f}, {2800, 10, 0.3f}},
                     .formantsTo = {{540, 7, 1}, {1500, 9, 0.6f}, {2700, 10, 0.3f}},
                     .roughHz = 35,
                     .roughDepth = {{0, 0.3f}},
                     .jitter = 0.015f,
                     .breath = 0.12f,
                     .sub = 0.1f,
                     .openShare = 0.3f,
                     .drive = 2,
                     .seed = seed};
}

Utterance Bellow(float seconds, uint32_t seed) {
    // A deep, rough bellow of a heavy grazer, "uh-aa".
    return Utterance{.seconds = seconds,
                     .pitchHz = {{0, 68}, {0.3f, 88}, {0.8f, 80}, {1, 58}},
                     .level = {{0, 0.3f}, {0.3f, 1}, {0.8f, 0.8f}, {1, 0.2f}},
                     .formantsFrom = {{380, 5, 1}, {850, 6, 0.55f}, {2100, 8, 0.2f}},
                     .formantsTo = {{560, 5, 1}, {1050, 6, 0.55f}, {2200, 8, 0.2f}},
                     .roughHz = 22,
                     .roughDepth = {{0, 0.5f}, {1, 0.7f}},
                     .vibratoHz = 4,
                     .vibratoDepth = 0.02f,
                     .breath = 0.25f,
                     .sub = 0.6f,
                     .openShare = 0.4f,
                     .drive = 2.2f,
                     .brightnessHz = 3000,
                     .seed = seed};
}

Utterance Yip(float pitch, float seconds, uint32_t seed) {
    // A fox's bark: short, high and shrill, rising then snapping off.
    return Utterance{.seconds = seconds,
                     .pitchHz = {{0, pitch * 0.8f}, {0.35f, pitch * 1.25f}, {1, pitch * 0.7f}},
                     .level = {{0, 0.6f}, {0.25f, 1}, {1, 0.2f}},
                     .formantsFrom = {{950, 6, 1}, {2300, 8, 0.7f}, {3600, 10, 0.3f}},
                     .formantsTo = {{800, 6, 1}, {2000, 8, 0.6f}, {3500, 10, 0.3f}},
                     .roughHz = 45,
                     .roughDepth = {{0, 0.25f}},
                     .jitter = 0.02f,
                     .breath = 0.2f,
                     .openShare = 0.3f,
                     .drive = 2,
                     .seed = seed};
}

Utterance Bleat(float pitch, float seconds, uint32_t seed) {
    // A deer's bleat: a wavering nasal "meh" with a strong tremble.
    return Utterance{.seconds = seconds,
                     .pitchHz = {{0, pitch}, {0.3f, pitch * 1.1f}, {1, pitch * 0.85f}},
                     .level = {{0, 0.4f}, {0.2f, 1}, {1, 0.3f}},
                     .formantsFrom = {{700, 7, 1}, {1800, 9, 0.6f}, {2900, 10, 0.25f}},
                     .formantsTo = {{600, 7, 1}, {1600, 9, 0.5f}, {2800, 10, 0.25f}},
                     .roughHz = 9,
                     .roughDepth = {{0, 0.45f}},
                     .vibratoHz = 7,
                     .vibratoDepth = 0.05f,
                     .jitter = 0.015f,
                     .breath = 0.18f,
                     .openShare = 0.35f,
                     .drive = 1.6f,
                     .seed = seed};
}

// The sound of a body part striking the ground: a low thump and, for grass and twigs, a crackle.
Buffer Thump(float seconds, float thudHz, float thudTau, float rumbleHz, float crackle, uint32_t seed) {
    Buffer out(seconds);
    Noise noise(seed);
    Oscillator thud;
    Biquad rumble, crunch;
    rumble.LowPass(rumbleHz, 0.8f);
    crunch.BandPass(2600, 1.2f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = Buffer::TimeOf(i);
        const float n = noise.Next();
        // Grass and litter snap in sparse grains, densest right at the impact.
        const float grainChance = crackle * (0.25f * ExpDecay(t, 0.05f) + 0.02f);
        const float grain = noise.Unit() < grainChance ? noise.Next() * 4 : 0.0f;
        out[i] =
            0.9f * thud.Sine(thudHz * (1 + 0.6f * ExpDecay(t, 0.02f))) * AttackDecay(t, 0.003f, thudTau) +
            0.8f * rumble.Process(n) * AttackDecay(t, 0.004f, thudTau * 1.5f) +
            0.5f * crunch.Process(n * 0.3f + grain) * AttackDecay(t, 0.002f, 0.06f);
    }
    out.Normalize(0.8f);
    out.FadeOut(std::min(0.1f, 0.3f * seconds));
    return out;
}

}  // namespace

Buffer Voice(Species species, Cry cry) {
    const auto seed = static_cast<uint32_t>(1000 + 10 * static_cast<int>(species) + static_cast<int>(cry));
    switch (species) {
        case Species::Concavenator:
            return Predatory(115, 1.1f, 1.2f, cry, seed);
        case Species::Giganotosaurus:
            return Predatory(58, 0.8f, 1.9f, cry, seed);
        case Species::Diplodocus: {
            if (cry == Cry::Death) {
                Utterance v = Sauropod(3.0f, seed);
                v.pitchHz = {{0, 60}, {0.3f, 64}, {1, 30}};
                v.level = {{0, 0.4f}, {0.2f, 1}, {1, 0.05f}};
                v.roughDepth = {{0, 0.2f}, {1, 0.8f}};
                v.breath = 0.35f;
                return SpeakAll(3.1f, {{0, v}});
            }
            // Calls twice, the second lower, like a horn answered by an echo.
            Utterance second = Sauropod(1.4f, seed + 3);
            second.pitchHz = {{0, 44}, {0.5f, 52}, {1, 40}};
            return SpeakAll(3.8f, {{0, Sauropod(2.1f, seed)}, {2.25f, second}});
        }
        case Species::Pachycephalosaurus:
            if (cry == Cry::Death) {
                Utterance v = Honk(200, 0.9f, seed);
                v.pitchHz = {{0, 260}, {0.3f, 230}, {1, 110}};
                v.level = {{0, 1}, {1, 0.1f}};
                v.roughDepth = {{0, 0.3f}, {1, 0.8f}};
                return SpeakAll(1.0f, {{0, v}});
            }
            if (cry == Cry::Attack) {
                // A snorting grunt before the charge.
                Utterance grunt = Honk(150, 0.35f, seed);
                grunt.roughDepth = {{0, 0.8f}};
                grunt.breath = 0.4f;
                return SpeakAll(0.9f, {{0, grunt}, {0.42f, Honk(190, 0.4f, seed + 1)}});
            }
            return SpeakAll(1.1f, {{0, Honk(210, 0.38f, seed)}, {0.5f, Honk(235, 0.45f, seed + 1)}});
        case Species::Triceratops:
            if (cry == Cry::Death) {
                Utterance v = Dying(Bellow(1.6f, seed));
                return SpeakAll(v.seconds + 0.1f, {{0, v}});
            }
            if (cry == Cry::Attack) {
                Utterance snort = Bellow(0.3f, seed + 1);
                snort.breath = 0.9f;
                snort.level = {{0, 1}, {1, 0.2f}};
                Utterance charge = Bellow(1.3f, seed);
                charge.pitchHz = {{0, 80}, {0.3f, 110}, {1, 75}};
                charge.drive = 3;
                return SpeakAll(1.8f, {{0, snort}, {0.38f, charge}});
            }
            return SpeakAll(1.8f, {{0, Bellow(1.6f, seed)}});
        case Species::Fox:
            if (cry == Cry::Death) {
                // A whimper falling away.
                Utterance v = Yip(850, 0.9f, seed);
                v.pitchHz = {{0, 950}, {0.2f, 1000}, {1, 420}};
                v.level = {{0, 1}, {1, 0.1f}};
                v.vibratoHz = 9;
                v.vibratoDepth = 0.04f;
                return SpeakAll(1.0f, {{0, v}});
            }
            return SpeakAll(1.0f, {{0, Yip(620, 0.14f, seed)},
                                   {0.26f, Yip(680, 0.13f, seed + 1)},
                                   {0.5f, Yip(600, 0.18f, seed + 2)}});
        case Species::Deer:
            if (cry == Cry::Death) {
                Utterance v = Bleat(380, 1.0f, seed);
                v.pitchHz = {{0, 450}, {0.2f, 470}, {1, 220}};
                v.level = {{0, 1}, {1, 0.1f}};
                return SpeakAll(1.1f, {{0, v}});
            }
            return SpeakAll(0.75f, {{0, Bleat(330, 0.62f, seed)}});
    }
    return Buffer(0.1f);
}

Buffer Footstep(int variant) {
    const float v = static_cast<float>(variant);
    return Thump(0.3f, 70 + 9 * v, 0.035f, 260 + 30 * v, 1.0f, static_cast<uint32_t>(200 + variant));
}

Buffer Stomp(int variant) {
    // A huge foot coming down: the ground booms and the leaves shake.
    const float v = static_cast<float>(variant);
    return Thump(1.2f, 34 + 4 * v, 0.22f, 130, 0.4f, static_cast<uint32_t>(220 + variant));
}

Buffer FleshImpact() {
    // A bullet into a body: a dull, wet smack with no ring.
    Buffer out = Thump(0.35f, 120, 0.03f, 700, 0.0f, 240);
    Buffer slap(0.05f);
    Noise noise(241);
    Biquad band;
    band.BandPass(1100, 1.0f);
    for (std::size_t i = 0; i < slap.size(); ++i)
        slap[i] = band.Process(noise.Next()) * ExpDecay(Buffer::TimeOf(i), 0.008f);
    slap.Normalize(1);
    out.Mix(slap, 0, 0.7f);
    out.Normalize(0.85f);
    return out;
}

Buffer Skinning() {
    // A knife working through hide: rasping strokes of band-passed noise, each one a little different.
    Buffer out(1.6f);
    for (int stroke = 0; stroke < 4; ++stroke) {
        const float s = static_cast<float>(stroke);
        Buffer cut =
            MakeSlide(0.26f, 1300 + 200 * s, 2200 - 150 * s, 1.6f, static_cast<uint32_t>(250 + stroke));
        out.Mix(cut, 0.05f + 0.37f * s, 0.8f - 0.1f * s);
    }
    out.Normalize(0.6f);
    out.FadeOut(0.05f);
    return out;
}

}  // namespace content::clips
