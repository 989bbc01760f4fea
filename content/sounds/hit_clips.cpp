// The hit marker's cues: short, dry and high enough to be heard over the report of the shot, each
// distinct at once: a tick for a wound, a bright ping for a head shot, a falling two-note knell for a kill.
#include <algorithm>

#include "content/sounds/clips.h"

namespace content::clips {

using namespace synth;

namespace {

// One short tone with a click of noise at its front.
void AddTick(Buffer& out, float atSeconds, float hz, float gain, float tauSeconds) {
    Buffer note(std::min(out.seconds() - atSeconds, tauSeconds * 6));
    Oscillator tone;
    Noise noise(static_cast<uint32_t>(hz));
    Biquad crisp;
    crisp.HighPass(2500, 0.7f);
    for (std::size_t i = 0; i < note.size(); ++i) {
        const float t = Buffer::TimeOf(i);
        note[i] = tone.Sine(hz) * AttackDecay(t, 0.0015f, tauSeconds) +
                  0.35f * crisp.Process(noise.Next()) * ExpDecay(t, 0.002f);
    }
    note.FadeOut(0.005f);
    out.Mix(note, atSeconds, gain);
}

}  // namespace

Buffer HitWound() {
    Buffer out(0.09f);
    AddTick(out, 0, 1400, 1, 0.018f);
    out.Normalize(0.6f);
    return out;
}

Buffer HitHeadshot() {
    Buffer out(0.2f);
    AddTick(out, 0, 2600, 1, 0.05f);
    AddTick(out, 0, 3900, 0.4f, 0.03f);
    out.Normalize(0.65f);
    return out;
}

Buffer HitKill() {
    Buffer out(0.32f);
    AddTick(out, 0, 1760, 1, 0.06f);
    AddTick(out, 0.09f, 1175, 1, 0.09f);
    out.Normalize(0.7f);
    return out;
}

}  // namespace content::clips
