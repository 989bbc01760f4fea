#include "content/sounds/music_score.h"

#include <algorithm>
#include <cmath>

namespace content::music {

namespace {

constexpr float kTwoPi = 6.28318530718f;
constexpr double kRate = kMusicRate;
// The end of every piece fades over this long, so a track never stops on a cut.
constexpr float kTailFadeSeconds = 2.5f;

// sin(2π phase) for a phase in [0, 1): a parabola with one correction step, within 0.1 % of the true sine,
// several times cheaper than std::sin, which this loop would otherwise spend most of its time in.
inline float FastSin(float phase) {
    const float x = 2.0f * phase - 1.0f;
    float y = 4.0f * x * (1.0f - std::abs(x));
    y = 0.225f * (y * std::abs(y) - y) + y;
    return -y;
}

inline float Wrap(float phase) { return phase - std::floor(phase); }

// Seeded white noise in [-1, 1] that is a function of the frame alone, so any stretch renders the same.
inline float HashNoise(uint64_t frame, uint32_t seed) {
    uint32_t h = static_cast<uint32_t>(frame) * 0x9e3779b1u ^ seed;
    h ^= h >> 16;
    h *= 0x85ebca6bu;
    h ^= h >> 13;
    h *= 0xc2b2ae35u;
    h ^= h >> 16;
    return static_cast<float>(h) / 2147483648.0f - 1.0f;
}

// A bank of up to six partials, each with its own frequency ratio and level, whose phases start where the
// note has got to at the first frame asked for.
struct Partials {
    int count = 0;
    float phase[6] = {};
    float step[6] = {};
    float level[6] = {};

    void Add(float hz, float ratio, float partialLevel, double secondsIn) {
        const double cycles = static_cast<double>(hz) * ratio * secondsIn;
        phase[count] = static_cast<float>(cycles - std::floor(cycles));
        step[count] = static_cast<float>(hz * ratio / kRate);
        level[count] = partialLevel;
        ++count;
    }
    float Next() {
        float sum = 0;
        for (int k = 0; k < count; ++k) {
            sum += level[k] * FastSin(phase[k]);
            phase[k] += step[k];
            if (phase[k] >= 1.0f) phase[k] -= 1.0f;
        }
        return sum;
    }
};

// The held part's envelope times the release after it.
inline float ReleaseGain(float t, float heldSeconds, float releaseSeconds) {
    if (t < heldSeconds) return 1.0f;
    const float r = (t - heldSeconds) / releaseSeconds;
    return r >= 1.0f ? 0.0f : (1.0f - r) * (1.0f - r);
}

inline float Attack(float t, float seconds) { return t >= seconds ? 1.0f : t / seconds; }

// Adds `count` frames of one note, starting `t0` seconds into it, to the stereo buffer.
void RenderNote(const Note& n, int64_t noteFrame0, std::span<float> out, std::size_t offset,
                std::size_t count) {
    const double t0 = static_cast<double>(noteFrame0) / kRate;
    const float held = static_cast<float>(n.heldFrames / kRate);
    const float release = Score::ReleaseSeconds(n.instrument);
    // Equal-power pan.
    const float angle = (n.pan + 1.0f) * 0.25f * 3.14159265f;
    const float left = std::cos(angle) * n.velocity, right = std::sin(angle) * n.velocity;
    const auto seed = static_cast<uint32_t>(n.startFrame * 2654435761u);
    // Each frame's time from its index, not by adding up steps: the sum would drift with the length of the
    // stretch asked for, and one stretch must sound the same however it is cut.
    std::size_t frameIndex = 0;
    float t = static_cast<float>(t0);
    Partials p;
    float* o = out.data() + 2 * offset;

    auto emit = [&](float v) {
        o[0] += v * left;
        o[1] += v * right;
        o += 2;
        t = static_cast<float>(t0 + static_cast<double>(++frameIndex) / kRate);
    };

    switch (n.instrument) {
        case Instrument::Pad:
            p.Add(n.hz, 1.0f, 0.45f, t0);
            p.Add(n.hz, 1.0045f, 0.45f, t0);
            p.Add(n.hz, 1.996f, 0.2f, t0);
            p.Add(n.hz, 3.0f, 0.08f, t0);
            for (std::size_t i = 0; i < count; ++i) {
                const float a = Attack(t, 0.6f);
                emit(p.Next() * a * a * ReleaseGain(t, held, release));
            }
            break;
        case Instrument::Pluck:
            for (int k = 1; k <= 4; ++k) p.Add(n.hz, static_cast<float>(k), 1.0f / static_cast<float>(k), t0);
            for (std::size_t i = 0; i < count; ++i) {
                float sum = 0;
                for (int k = 0; k < p.count; ++k) {
                    sum += p.level[k] * std::exp(-t * (1.5f + 1.8f * static_cast<float>(k))) *
                           FastSin(p.phase[k]);
                    p.phase[k] = Wrap(p.phase[k] + p.step[k]);
                }
                emit(sum * Attack(t, 0.004f) * ReleaseGain(t, held, release));
            }
            break;
        case Instrument::Bell: {
            p.Add(n.hz, 1.0f, 1.0f, t0);
            p.Add(n.hz, 3.5f, 1.0f, t0);
            for (std::size_t i = 0; i < count; ++i) {
                const float index = 2.2f * std::exp(-3.0f * t);
                const float mod = FastSin(p.phase[1]) * index / kTwoPi;
                const float v = FastSin(Wrap(p.phase[0] + mod)) * std::exp(-1.1f * t);
                p.phase[0] = Wrap(p.phase[0] + p.step[0]);
                p.phase[1] = Wrap(p.phase[1] + p.step[1]);
                emit(v * Attack(t, 0.002f) * ReleaseGain(t, held, release));
            }
            break;
        }
        case Instrument::Bass:
            p.Add(n.hz, 1.0f, 1.0f, t0);
            p.Add(n.hz, 2.0f, 0.35f, t0);
            p.Add(n.hz, 3.0f, 0.1f, t0);
            for (std::size_t i = 0; i < count; ++i)
                emit(p.Next() * Attack(t, 0.01f) * (0.7f + 0.3f * std::exp(-t / 0.15f)) *
                     ReleaseGain(t, held, release));
            break;
        case Instrument::Flute: {
            // The vibrato bends the pitch, so the phase is run by hand with its changing step.
            const double cycles = n.hz * t0;
            float phase = static_cast<float>(cycles - std::floor(cycles));
            const float step = static_cast<float>(n.hz / kRate);
            for (std::size_t i = 0; i < count; ++i) {
                const float depth = std::clamp((t - 0.3f) / 0.4f, 0.0f, 1.0f) * 0.006f;
                const float vibrato = 1.0f + depth * FastSin(Wrap(5.0f * t));
                const float v = FastSin(phase) + 0.12f * FastSin(Wrap(2 * phase)) +
                                0.05f * FastSin(Wrap(3 * phase)) +
                                0.03f * HashNoise(static_cast<uint64_t>(noteFrame0) + i, seed);
                phase = Wrap(phase + step * vibrato);
                emit(v * Attack(t, 0.08f) * ReleaseGain(t, held, release));
            }
            break;
        }
        case Instrument::Drone:
            for (int k = 1; k <= 5; ++k)
                p.Add(n.hz, static_cast<float>(k) * (k % 2 ? 1.0f : 1.003f), 1.0f / static_cast<float>(k),
                      t0);
            for (std::size_t i = 0; i < count; ++i) {
                const float swell = 0.7f + 0.3f * FastSin(Wrap(0.2f * t));
                const float a = Attack(t, 2.0f);
                emit(p.Next() * 0.5f * swell * a * ReleaseGain(t, held, release));
            }
            break;
        case Instrument::Kick:
            for (std::size_t i = 0; i < count; ++i) {
                // 120 Hz falling to 45 Hz: the phase is the integral of that sweep.
                const float phase = 45.0f * t + (75.0f / 18.0f) * (1.0f - std::exp(-18.0f * t));
                emit(FastSin(Wrap(phase)) * std::exp(-t / 0.2f) * Attack(t, 0.002f));
            }
            break;
        case Instrument::Hat:
            for (std::size_t i = 0; i < count; ++i) {
                const uint64_t f = static_cast<uint64_t>(noteFrame0) + i;
                // The difference of neighbouring noise samples keeps only the hiss.
                emit(0.5f * (HashNoise(f, seed) - HashNoise(f - 1, seed)) * std::exp(-t / 0.025f));
            }
            break;
        case Instrument::Snare:
            for (std::size_t i = 0; i < count; ++i) {
                const uint64_t f = static_cast<uint64_t>(noteFrame0) + i;
                emit(0.6f * HashNoise(f, seed) * std::exp(-t / 0.1f) +
                     FastSin(Wrap(190.0f * t)) * std::exp(-t / 0.06f));
            }
            break;
        case Instrument::Tom:
            for (std::size_t i = 0; i < count; ++i) {
                const float phase = n.hz * (0.6f * t + 0.4f * (1.0f - std::exp(-8.0f * t)) / 8.0f);
                emit(FastSin(Wrap(phase)) * std::exp(-t / 0.35f) * Attack(t, 0.003f));
            }
            break;
    }
}

}  // namespace

float Score::ReleaseSeconds(Instrument instrument) {
    switch (instrument) {
        case Instrument::Pad:
            return 1.2f;
        case Instrument::Pluck:
            return 0.3f;
        case Instrument::Bell:
            return 2.5f;
        case Instrument::Bass:
            return 0.15f;
        case Instrument::Flute:
            return 0.25f;
        case Instrument::Drone:
            return 3.0f;
        case Instrument::Kick:
            return 0.5f;
        case Instrument::Hat:
            return 0.15f;
        case Instrument::Snare:
            return 0.35f;
        case Instrument::Tom:
            return 1.0f;
    }
    return 1.0f;
}

Score::Score(std::vector<Note> notes, int64_t lengthFrames, float masterGain)
    : notes_(std::move(notes)), lengthFrames_(lengthFrames), masterGain_(masterGain) {
    std::stable_sort(notes_.begin(), notes_.end(),
                     [](const Note& a, const Note& b) { return a.startFrame < b.startFrame; });
    for (const Note& n : notes_)
        longestFrames_ = std::max(
            longestFrames_, n.heldFrames + static_cast<int64_t>(ReleaseSeconds(n.instrument) * kRate) + 1);
}

void Score::Render(int64_t firstFrame, std::span<float> out) const {
    std::fill(out.begin(), out.end(), 0.0f);
    const auto frames = static_cast<int64_t>(out.size() / 2);
    const int64_t end = firstFrame + frames;
    // Notes start in order; none sounds longer than longestFrames_, so only those that started since then
    // can reach this stretch.
    auto it = std::lower_bound(notes_.begin(), notes_.end(), firstFrame - longestFrames_,
                               [](const Note& n, int64_t frame) { return n.startFrame < frame; });
    for (; it != notes_.end() && it->startFrame < end; ++it) {
        const int64_t noteEnd =
            it->startFrame + it->heldFrames + static_cast<int64_t>(ReleaseSeconds(it->instrument) * kRate);
        const int64_t from = std::max(firstFrame, it->startFrame);
        const int64_t to = std::min(end, noteEnd);
        if (to <= from) continue;
        RenderNote(*it, from - it->startFrame, out, static_cast<std::size_t>(from - firstFrame),
                   static_cast<std::size_t>(to - from));
    }
    const auto fadeFrames = static_cast<int64_t>(kTailFadeSeconds * kRate);
    for (int64_t i = 0; i < frames; ++i) {
        const int64_t frame = firstFrame + i;
        float gain = masterGain_;
        if (frame >= lengthFrames_)
            gain = 0;
        else if (frame > lengthFrames_ - fadeFrames)
            gain *= static_cast<float>(lengthFrames_ - frame) / static_cast<float>(fadeFrames);
        for (int c = 0; c < 2; ++c) {
            float& s = out[static_cast<std::size_t>(2 * i + c)];
            // Soft saturation: a loud chord rounds off instead of clipping.
            const float x = std::clamp(s * gain, -3.0f, 3.0f);
            s = x * (27.0f + x * x) / (27.0f + 9.0f * x * x);
        }
    }
}

void Composer::Add(Instrument instrument, float beat, float beats, float midi, float velocity, float pan) {
    Note n;
    n.instrument = instrument;
    n.startFrame = static_cast<int64_t>(Seconds(beat) * kRate);
    n.heldFrames = static_cast<int64_t>(Seconds(beats) * kRate);
    n.hz = 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f);
    n.velocity = velocity;
    n.pan = pan;
    notes_.push_back(n);
}

std::shared_ptr<Score> Composer::FinishScore(float lengthBeats, float masterGain) const {
    return std::make_shared<Score>(notes_, static_cast<int64_t>(Seconds(lengthBeats) * kRate), masterGain);
}

std::shared_ptr<pe::AudioClip> Composer::Finish(const std::string& name, float lengthBeats,
                                                float masterGain) const {
    auto score = FinishScore(lengthBeats, masterGain);
    const int64_t frames = score->lengthFrames();
    return pe::AudioClip::FromStream(name, 2, kMusicRate, frames, std::move(score));
}

}  // namespace content::music
