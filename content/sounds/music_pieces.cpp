// The game's pieces: two calm ones for the menus and two tense ones for the hunt, each in its own key and
// tempo with its own instruments. Melodies are drawn from the key by a seeded walk, so every run hears the
// same music.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "content/sounds/music_library.h"
#include "content/sounds/music_score.h"

namespace content::music {

namespace {

using I = Instrument;

// A chord: its root (a key number) and the steps above it.
struct Chord {
    int root;
    std::vector<int> steps;
    int Tone(int index) const {
        const int n = static_cast<int>(steps.size());
        const int octave = index >= 0 ? index / n : -((-index + n - 1) / n);
        return root + 12 * octave + steps[static_cast<std::size_t>(index - octave * n)];
    }
};

const std::vector<int> kMinor{0, 3, 7};
const std::vector<int> kMajor{0, 4, 7};
const std::vector<int> kSeventh{0, 4, 7, 10};

class Walk {
  public:
    explicit Walk(uint32_t seed) : state_(seed) {}
    int Next(int span) {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<int>((state_ >> 8) % static_cast<uint32_t>(span));
    }

  private:
    uint32_t state_;
};

// A melody over the chords, one note per `beatsPerNote`, moving by small steps through `scale` (key numbers,
// low to high) and landing on a chord tone at the start of every chord. A rest now and then lets it breathe.
void Melody(Composer& c, I instrument, const std::vector<Chord>& chords, float beatsPerChord, float fromBeat,
            float toBeat, float beatsPerNote, const std::vector<int>& scale, float velocity, float pan,
            uint32_t seed) {
    Walk walk(seed);
    int at = static_cast<int>(scale.size()) / 2;
    for (float beat = fromBeat; beat < toBeat; beat += beatsPerNote) {
        const auto chordIndex = static_cast<std::size_t>(beat / beatsPerChord) % chords.size();
        const bool chordStart = std::fmod(beat, beatsPerChord) < 0.01f;
        if (!chordStart && walk.Next(5) == 0) continue;
        at = std::clamp(at + walk.Next(5) - 2, 0, static_cast<int>(scale.size()) - 1);
        int key = scale[static_cast<std::size_t>(at)];
        if (chordStart) {
            // The chord tone nearest to where the walk has got to.
            const Chord& chord = chords[chordIndex];
            int best = chord.Tone(0);
            for (int k = -6; k < 12; ++k)
                if (std::abs(chord.Tone(k) - key) < std::abs(best - key)) best = chord.Tone(k);
            key = best;
        }
        const float length = walk.Next(3) == 0 ? beatsPerNote * 2 : beatsPerNote;
        c.Add(instrument, beat, length * 0.9f, static_cast<float>(key),
              velocity * (chordStart ? 1.0f : 0.85f), pan);
    }
}

std::vector<int> Scale(int tonic, const std::vector<int>& steps, int octaves) {
    std::vector<int> keys;
    for (int o = 0; o < octaves; ++o)
        for (int s : steps) keys.push_back(tonic + 12 * o + s);
    return keys;
}

}  // namespace

// D dorian at 76 beats a minute: a slow pad, a bell arpeggio and a flute over a plain bass.
std::shared_ptr<pe::AudioClip> MenuDawn() {
    Composer c(76);
    const std::vector<Chord> chords{{62, kMinor}, {60, kMajor}, {58, kMajor}, {60, kMajor}};
    constexpr float kBars = 32, kLength = kBars * 4;
    for (float bar = 0; bar < kBars; bar += 2) {
        const Chord& chord = chords[static_cast<std::size_t>(bar / 2) % chords.size()];
        const float beat = bar * 4;
        for (int k = 0; k < 3; ++k)
            c.Add(I::Pad, beat, 7.6f, static_cast<float>(chord.Tone(k) - 12), 0.22f, -0.4f + 0.4f * k);
        c.Add(I::Bass, beat, 3.8f, static_cast<float>(chord.root - 24), 0.5f);
        c.Add(I::Bass, beat + 4, 3.8f, static_cast<float>(chord.root - 24 + 7), 0.4f);
        if (bar >= 8)
            for (int e = 0; e < 16; ++e) {
                const int step = e % 8 < 4 ? e % 4 : 4 - e % 4;
                c.Add(I::Bell, beat + e * 0.5f, 0.4f, static_cast<float>(chord.Tone(step + 3)), 0.16f,
                      e % 2 ? 0.5f : -0.5f);
            }
    }
    Melody(c, I::Flute, chords, 8, 64, kLength - 8, 1, Scale(62, {0, 2, 3, 5, 7, 9, 10}, 2), 0.3f, 0.1f,
           2101);
    return c.Finish("menu_dawn", kLength, 0.8f);
}

// G major at 92: a plucked arpeggio, a soft pad, the bass on the strong beats and a light hat.
std::shared_ptr<pe::AudioClip> MenuCamp() {
    Composer c(92);
    const std::vector<Chord> chords{{55, kMajor}, {52, kMinor}, {48, kMajor}, {50, kMajor}};
    constexpr float kBars = 36, kLength = kBars * 4;
    const std::array<int, 8> pattern{0, 1, 2, 3, 2, 1, 3, 1};
    for (float bar = 0; bar < kBars; ++bar) {
        const Chord& chord = chords[static_cast<std::size_t>(bar) % chords.size()];
        const float beat = bar * 4;
        for (int e = 0; e < 8; ++e)
            c.Add(I::Pluck, beat + e * 0.5f, 0.45f,
                  static_cast<float>(chord.Tone(pattern[static_cast<std::size_t>(e)])), 0.28f, -0.3f);
        if (static_cast<int>(bar) % 2 == 0)
            for (int k = 0; k < 3; ++k)
                c.Add(I::Pad, beat, 7.5f, static_cast<float>(chord.Tone(k + 3)), 0.12f, 0.3f);
        c.Add(I::Bass, beat, 1.8f, static_cast<float>(chord.root - 12), 0.5f);
        c.Add(I::Bass, beat + 2, 1.8f, static_cast<float>(chord.root - 12 + 7), 0.4f);
        if (bar >= 8 && bar < kBars - 2)
            for (int e = 0; e < 4; ++e) c.Add(I::Hat, beat + e + 0.5f, 0, 0, 0.25f, 0.4f);
    }
    Melody(c, I::Flute, chords, 4, 64, kLength - 8, 0.5f, Scale(67, {0, 2, 4, 7, 9}, 2), 0.28f, 0.15f, 3307);
    return c.Finish("menu_camp", kLength, 0.8f);
}

// E minor at 112: a drone under a driving bass, drums, and a bell motif that keeps coming back.
std::shared_ptr<pe::AudioClip> HuntPursuit() {
    Composer c(112);
    const std::vector<Chord> chords{{52, kMinor}, {48, kMajor}, {45, kMinor}, {47, kSeventh}};
    constexpr float kBars = 48, kLength = kBars * 4;
    for (float bar = 0; bar < kBars; bar += 8) c.Add(I::Drone, bar * 4, 30, 28, 0.35f);
    for (float bar = 0; bar < kBars; ++bar) {
        const Chord& chord = chords[static_cast<std::size_t>(bar) % chords.size()];
        const float beat = bar * 4;
        for (int e = 0; e < 8; ++e)
            c.Add(I::Bass, beat + e * 0.5f, 0.35f, static_cast<float>(chord.root - 12 + (e == 6 ? 7 : 0)),
                  e % 2 ? 0.35f : 0.5f);
        c.Add(I::Kick, beat, 0, 0, 0.9f);
        c.Add(I::Kick, beat + 2.5f, 0, 0, 0.6f);
        c.Add(I::Kick, beat + 2, 0, 0, 0.8f);
        if (bar >= 8) {
            c.Add(I::Snare, beat + 1, 0, 0, 0.45f, 0.1f);
            c.Add(I::Snare, beat + 3, 0, 0, 0.45f, 0.1f);
        }
        for (int e = 0; e < 8; ++e) c.Add(I::Hat, beat + e * 0.5f, 0, 0, e % 2 ? 0.2f : 0.3f, 0.35f);
        if (static_cast<int>(bar) % 4 == 0)
            for (int k = 0; k < 3; ++k)
                c.Add(I::Pad, beat, 15.5f, static_cast<float>(chord.Tone(k)), 0.1f, -0.3f);
        if (bar >= 16 && static_cast<int>(bar) % 2 == 0) {
            const std::array<int, 4> motif{0, 1, 2, 1};
            for (int m = 0; m < 4; ++m)
                c.Add(I::Bell, beat + m * 0.75f, 0.6f,
                      static_cast<float>(chord.Tone(motif[static_cast<std::size_t>(m)] + 3)), 0.18f, 0.4f);
        }
    }
    return c.Finish("hunt_pursuit", kLength, 0.75f);
}

// C minor at 68: slow toms, a low drone, a plucked ostinato and a lonely flute, for stalking.
std::shared_ptr<pe::AudioClip> HuntStalk() {
    Composer c(68);
    const std::vector<Chord> chords{{48, kMinor}, {44, kMajor}, {41, kMinor}, {43, kMajor}};
    constexpr float kBars = 28, kLength = kBars * 4;
    for (float bar = 0; bar < kBars; bar += 6) c.Add(I::Drone, bar * 4, 22, 24, 0.4f);
    for (float bar = 0; bar < kBars; ++bar) {
        const Chord& chord = chords[static_cast<std::size_t>(bar / 2) % chords.size()];
        const float beat = bar * 4;
        c.Add(I::Tom, beat, 0, 45, 0.7f, -0.2f);
        c.Add(I::Tom, beat + 2.5f, 0, 52, 0.45f, 0.2f);
        if (static_cast<int>(bar) % 2 == 0)
            for (int k = 0; k < 3; ++k)
                c.Add(I::Pad, beat, 7.5f, static_cast<float>(chord.Tone(k)), 0.14f, 0.2f * (k - 1));
        if (bar >= 8)
            for (int e = 0; e < 4; ++e)
                c.Add(I::Pluck, beat + e, 0.8f, static_cast<float>(chord.Tone(e % 2 ? 1 : 0) - 12), 0.22f,
                      0.3f);
    }
    Melody(c, I::Flute, chords, 8, 40, kLength - 8, 2, Scale(60, {0, 2, 3, 5, 7, 8, 11}, 2), 0.25f, -0.1f,
           4409);
    return c.Finish("hunt_stalk", kLength, 0.8f);
}

}  // namespace content::music
