// What the player actually hears: the game's sounds through OpenAL Soft, written by its wave-file writer.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "engine/audio/audio_source.h"
#include "engine/audio/wav.h"
#include "tests/game/audio/audio_fixture.h"

namespace {

using audio_test::AudioRun;

// OpenAL Soft reads its configuration once per process, so every run here writes the same file.
const std::filesystem::path& WaveFile() {
    // Owns the temporary directory with the configuration and the written sound. The member
    // initialisers run before the constructor body, and dir must stay declared before file, which
    // is built from it.
    struct Output {
        Output() {
            std::filesystem::create_directories(dir);
            std::ofstream(dir / "alsoft.conf")
                << "[general]\ndrivers=wave\n[wave]\nfile=" << file.string() << "\n";
            // Has to be set before OpenAL is first used in the process, because a later change
            // would not be read. The 1 replaces a value already in the environment.
            setenv("ALSOFT_CONF", (dir / "alsoft.conf").c_str(), 1);
        }
        ~Output() { std::filesystem::remove_all(dir); }
        std::filesystem::path dir =
            std::filesystem::temp_directory_path() / ("primeval_sound_test_" + std::to_string(getpid()));
        std::filesystem::path file = dir / "out.wav";
    };
    // Created on the first call and destroyed at process exit, so the directory outlasts the
    // individual recordings.
    static const Output output;
    return output.file;
}

// The written sound as one mono track (both channels summed), or nothing when OpenAL could not open.
struct Recording {
    bool opened = false;
    int rate = 0;
    std::vector<float> mono;

    // Index of the first sample louder than `threshold`, or -1.
    long Onset(float threshold) const {
        for (std::size_t i = 0; i < mono.size(); ++i)
            if (std::abs(mono[i]) > threshold) return static_cast<long>(i);
        return -1;
    }
    // `from` must not be negative, because it is used directly as an index. Onset can return -1,
    // so callers check it first. The window is cut at the end of the track.
    float Peak(long from, double seconds) const {
        float p = 0;
        for (long i = from; i < from + long(seconds * rate) && i < long(mono.size()); ++i)
            p = std::max(p, std::abs(mono[std::size_t(i)]));
        return p;
    }
    // Averages over the samples actually read, so a window cut off by the end of the track is not
    // diluted; a window without samples gives 0 instead of dividing by zero.
    double Rms(long from, double seconds) const {
        double sum = 0;
        long n = 0;
        for (long i = std::max(0L, from); i < from + long(seconds * rate) && i < long(mono.size()); ++i, ++n)
            sum += mono[std::size_t(i)] * mono[std::size_t(i)];
        return n ? std::sqrt(sum / double(n)) : 0.0;
    }
    // Seconds from the first to the last sample above `threshold`.
    double Span(float threshold) const {
        long first = Onset(threshold), last = -1;
        for (long i = long(mono.size()) - 1; i >= 0; --i)
            if (std::abs(mono[std::size_t(i)]) > threshold) {
                last = i;
                break;
            }
        // If a first loud sample exists, the backward search finds one too, at the same index at
        // the latest, so `last` is valid here. A single loud sample gives 0.
        return first < 0 ? 0.0 : double(last - first) / rate;
    }
};

// Runs a hunt scene with real sound output for `seconds` of real time; `act` runs on the first frame.
Recording Record(double seconds, const std::function<void(AudioRun&, pe::Scene&)>& build,
                 const std::function<void(AudioRun&)>& act) {
    // Called before the run is created, so that the configuration is in place when the device
    // opens.
    const auto& file = WaveFile();
    Recording out;
    {
        AudioRun run({.development = true, .installContent = false, .soundOutput = true});
        // Another device means that OpenAL did not open; `opened` stays false and the test skips.
        if (std::string(run.audio().device().Name()) != "openal") return out;
        run.h.Build("hunt", [&](pe::Scene& s) { build(run, s); });
        run.h.Step();
        act(run);
        const auto start = std::chrono::steady_clock::now();
        // Paced by the wall clock because the wave writer runs in real time: a recording of 1.6 s
        // takes 1.6 s. The short sleeps keep the scene stepping along with it.
        while (std::chrono::steady_clock::now() - start < std::chrono::duration<double>(seconds)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            run.h.Step();
        }
    }
    // Read after the block above has destroyed the run and with it the audio device, so the file
    // is no longer being written.
    const auto wav = pe::LoadWavFile(file);
    // An EXPECT, because a gtest ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(wav) << wav.error;
    if (!wav) return out;
    out.opened = true;
    out.rate = wav.clip->sampleRate();
    for (int64_t f = 0; f < wav.clip->frames(); ++f) {
        float s = 0;
        for (int c = 0; c < wav.clip->channels(); ++c) s += wav.clip->Sample(f, c);
        // Divides by the channel count, so the thresholds hold for mono and stereo alike: 0.4 and
        // 0.2 give 0.3.
        out.mono.push_back(s / float(wav.clip->channels()));
    }
    return out;
}

// A rifle on the player: its source routed to the weapon group, under the volume control.
void BuildHunt(AudioRun&, pe::Scene& s) {
    AudioRun::AddPlayer(s);
    auto& mixing = s.Create("Audio");
    mixing.AddComponent<VolumeControll>();
    auto& rifle = s.Create("Rifle").AddComponent<pe::AudioSource>();
    rifle.playOnAwake = false;
    rifle.outputGroup = "weapon";
}

// Relies on BuildHunt having made the object named "Rifle".
void Shoot(AudioRun& run) {
    run.h.Find("Rifle")->GetComponent<pe::AudioSource>()->PlayOneShot(
        content::SynthesizedSound("shot_rifle"));
}

// A macro, because GTEST_SKIP returns from the function it stands in; inside a helper it would
// leave the helper and the test would go on.
#define SKIP_WITHOUT_OPENAL(rec) \
    if (!(rec).opened) GTEST_SKIP() << "OpenAL Soft cannot open its wave-file writer on this machine"

TEST(WaveOutput, AShotIsALoudTransientThatDiesAway) {
    const Recording rec = Record(1.6, BuildHunt, Shoot);
    SKIP_WITHOUT_OPENAL(rec);
    const long onset = rec.Onset(0.05f);
    ASSERT_GE(onset, 0) << "the shot reached the output";
    EXPECT_GT(rec.Peak(onset, 0.03), 0.4f) << "loud at once";
    const double blast = rec.Rms(onset, 0.05);
    EXPECT_GT(blast, 0.1);
    // Compares 0.2 s of sound, starting 0.4 s after the onset, with the first 0.05 s. Both are
    // measured from the onset, so a delay before the shot does not matter.
    EXPECT_LT(rec.Rms(onset + long(0.4 * rec.rate), 0.2), blast / 5) << "and it decays";
}

TEST(WaveOutput, TheMenuClickIsShortAndSoft) {
    const Recording rec = Record(
        0.6, [](AudioRun&, pe::Scene& s) { AudioRun::AddPlayer(s); },
        [](AudioRun&) { SoundPlayer::Instance->PlayClick(); });
    SKIP_WITHOUT_OPENAL(rec);
    const long onset = rec.Onset(0.02f);
    ASSERT_GE(onset, 0) << "the click reached the output";
    EXPECT_LT(rec.Span(0.02f), 0.06) << "a tick, not a tone";
    // Sample count over rate is the length of the track, so the peak is taken over the whole
    // recording.
    EXPECT_LT(rec.Peak(0, rec.mono.size() / double(rec.rate)), 0.7f);
}

TEST(WaveOutput, TheSoundSwitchOffGivesSilence) {
    const Recording rec = Record(1.2, BuildHunt, [](AudioRun& run) {
        // The switch is static state; the destructor of AudioRun turns it on again for the next
        // test.
        UserSettings::SetSoundEnabled(false);
        run.h.Step();
        Shoot(run);
        SoundPlayer::Instance->PlayClick();
        SoundPlayer::Instance->Play("win", 1);
        SoundPlayer::Instance->Play3D("giganotosaurus_attack", pe::Vec3(2, 0, 2));
    });
    SKIP_WITHOUT_OPENAL(rec);
    // Silence must be recorded silence: an empty track would also give an onset of -1.
    EXPECT_FALSE(rec.mono.empty());
    EXPECT_EQ(rec.Onset(0.001f), -1) << "peak " << rec.Peak(0, 2);
}

}  // namespace
