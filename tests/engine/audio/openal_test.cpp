// Real output through OpenAL Soft, written to a file by its wave-file writer instead of a sound card.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <thread>

#include "engine/audio/openal_device.h"
#include "tests/engine/audio/audio_fixture.h"

namespace {

using audiotest::Tone;

// OpenAL Soft reads its configuration once per process, so every test here shares one output file.
struct WaveOutput {
    // Members are initialised before this body runs, in the order they are declared, so dir and
    // file are ready here and file can be built from dir.
    WaveOutput() {
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "alsoft.conf")
            << "[general]\ndrivers=wave\n[wave]\nfile=" << file.string() << "\n";
        // This has to be set before the process opens its first device; a later change would not
        // be read.
        setenv("ALSOFT_CONF", (dir / "alsoft.conf").c_str(), 1);
    }
    ~WaveOutput() { std::filesystem::remove_all(dir); }
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("pe_openal_test_" + std::to_string(getpid()));
    const std::filesystem::path file = dir / "out.wav";
};

// The local static writes the configuration on the first call and removes the directory when the
// process exits. Call this before opening a device, even where the path itself is not needed.
const std::filesystem::path& WaveFile() {
    static const WaveOutput output;
    return output.file;
}

// Root mean square level of each channel over the whole file, silence included; a steady sine of
// amplitude 0.5 would give about 0.354. A left of -1 means no device could be opened.
struct Rms {
    double left = 0, right = 0;
};

// Plays whatever `setUp` starts in a world on the OpenAL device for `seconds` of real time, closes the
// device (which finishes the file) and measures what was written.
template <typename F>
Rms PlayToFile(double seconds, F setUp) {
    const auto& file = WaveFile();
    {
        // The device lives only inside this block: the world owns it through the audio system and
        // is destroyed at the closing brace, before the file is loaded. The platform is declared
        // ahead of the world so that it outlives it.
        auto device = pe::OpenOpenAlDevice({});
        if (!device) return Rms{-1, -1};
        pe::HeadlessPlatform platform;
        pe::World world(platform);
        world.AddService(std::make_unique<pe::AudioSystem>(std::move(device)));
        world.LoadSceneNow("wave", [](pe::Scene&) {});
        setUp(world.activeScene());
        const auto start = std::chrono::steady_clock::now();
        auto last = start;
        while (std::chrono::steady_clock::now() - start < std::chrono::duration<double>(seconds)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            const auto now = std::chrono::steady_clock::now();
            // The frame gets the time measured since the last one, not the 10 ms asked for, so
            // world time keeps up with the device when a sleep runs long.
            world.Frame(std::chrono::duration<double>(now - last).count());
            last = now;
        }
    }
    const auto out = pe::LoadWavFile(file);
    EXPECT_TRUE(out) << out.error;
    // Zeros, not -1: a file that cannot be read has already failed the test and must not turn into
    // a skip.
    if (!out) return Rms{};
    const auto& clip = *out.clip;
    Rms rms;
    for (int64_t f = 0; f < clip.frames(); ++f) {
        rms.left += clip.Sample(f, 0) * clip.Sample(f, 0);
        // The last channel stands for the right, so a mono file counts the same for both sides.
        rms.right += clip.Sample(f, clip.channels() - 1) * clip.Sample(f, clip.channels() - 1);
    }
    // The maximum with 1 avoids dividing by zero when the file holds no frames.
    rms.left = std::sqrt(rms.left / std::max<int64_t>(1, clip.frames()));
    rms.right = std::sqrt(rms.right / std::max<int64_t>(1, clip.frames()));
    return rms;
}

// A macro because GTEST_SKIP returns from the function it is written in, which has to be the test
// body itself.
#define SKIP_WITHOUT_OPENAL(rms) \
    if ((rms).left < 0) GTEST_SKIP() << "OpenAL Soft cannot open its wave-file writer on this machine"

TEST(OpenAl, PlayedClipReachesTheOutput) {
    const Rms silent = PlayToFile(0.3, [](pe::Scene&) {});
    SKIP_WITHOUT_OPENAL(silent);
    EXPECT_LT(silent.left + silent.right, 1e-4) << "nothing played, nothing written";

    pe::AudioSource* source = nullptr;
    const Rms played = PlayToFile(0.6, [&](pe::Scene& s) {
        source = &s.Create("tone").AddComponent<pe::AudioSource>();
        source->SetClip(Tone(0.4, "tone", 22050, 1, 440, 0.5f));
        source->Play();
        EXPECT_TRUE(source->isPlaying());
    });
    // The tone fills about 0.4 s of 0.6 s, near 0.29 at full level, so 0.02 leaves wide room for
    // the mixer's gain and still stands far above silence.
    EXPECT_GT(played.left, 0.02);
    EXPECT_GT(played.right, 0.02);
}

TEST(OpenAl, PositionalSoundIsHeardFromItsSide) {
    // Both runs build the same scene and differ only in the blend, so a change in balance comes
    // from the positioning.
    auto play = [](float blend) {
        return PlayToFile(0.5, [blend](pe::Scene& s) {
            s.Create("ears").AddComponent<pe::AudioListener>();
            auto& o = s.Create("right");
            o.SetPosition(pe::Vec3(3, 0, 0));
            auto& source = o.AddComponent<pe::AudioSource>();
            source.spatialBlend = blend;
            // The source is 3 away from the listener, inside this 5.
            source.minDistance = 5;  // no distance fall, only direction
            source.SetClip(Tone(0.3, "tone", 22050, 1, 330, 0.5f));
            source.Play();
        });
    };
    const Rms positional = play(1);
    SKIP_WITHOUT_OPENAL(positional);
    EXPECT_GT(positional.right, 2 * positional.left) << positional.left << " / " << positional.right;
    const Rms flat = play(0);
    EXPECT_GT(flat.left, 0.02);
    EXPECT_NEAR(flat.left / flat.right, 1.0, 0.1) << flat.left << " / " << flat.right;
}

TEST(OpenAl, AnswersLikeTheNullDevice) {
    // Called for its effect alone: the configuration must be in place before the device is opened
    // directly here.
    WaveFile();
    auto device = pe::OpenOpenAlDevice({});
    if (!device) GTEST_SKIP() << "OpenAL Soft cannot open its wave-file writer on this machine";
    pe::HeadlessPlatform platform;
    pe::World world(platform);
    auto& audio = world.AddService(std::make_unique<pe::AudioSystem>(std::move(device)));
    audio.mixer().ExposePitch("PitchSound");
    // With the source routed through this group, the exposed parameter can hold the voice at pitch
    // 0 later on without pausing it.
    audio.mixer().AddGroup({.name = "sound", .pitchParameter = "PitchSound"});
    world.LoadSceneNow("parity", [](pe::Scene&) {});
    auto& source = world.activeScene().Create("s").AddComponent<pe::AudioSource>();
    source.outputGroup = "sound";
    source.SetClip(Tone(0.4, "tone", 22050));
    source.Play();
    // The loop is bounded by real time, which the device plays in, while the world is told 0.01 s
    // a pass however long the pass took.
    auto wait = [&](double seconds) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            world.Frame(0.01);
        }
    };
    wait(0.1);
    EXPECT_TRUE(source.isPlaying());
    source.Pause();
    const double pausedAt = source.time();
    EXPECT_GT(pausedAt, 0.0);
    wait(0.15);
    EXPECT_TRUE(source.isPaused());
    EXPECT_FALSE(source.isPlaying());
    // An exact comparison, since a paused position may not creep at all during the 0.15 s wait.
    EXPECT_DOUBLE_EQ(source.time(), pausedAt);
    source.UnPause();
    audio.mixer().SetFloat("PitchSound", 0);  // held, yet still playing
    wait(0.15);
    EXPECT_TRUE(source.isPlaying());
    // The tolerance covers what little may play between the resume and the pitch of 0 taking hold;
    // running freely, the source would have moved on by about 0.15 s.
    EXPECT_NEAR(source.time(), pausedAt, 0.03);
    source.SetTime(0.3);
    EXPECT_NEAR(source.time(), 0.3, 1e-3);
    // From 0.3 s only 0.1 s of the 0.4 s clip is left, so the wait below reaches its end, where
    // the time goes back to zero.
    audio.mixer().SetFloat("PitchSound", 1);
    wait(0.3);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_DOUBLE_EQ(source.time(), 0.0);
}

// Calls `check` every frame with the real seconds since it woke.
class Probe final : public pe::Component {
  public:
    std::function<void(double)> check;
    void OnUpdate() override {
        // The callback is assigned after the component has been added, and calling an empty
        // std::function throws.
        if (check) check(time().unscaledTime);
    }
};

// A tone made a block at a time, longer than the queue a streamed voice keeps.
class StreamedTone final : public pe::ClipStream {
  public:
    // Each sample depends only on its absolute frame, so blocks can be asked for in any order, as
    // a seek does. The output is interleaved stereo: 1024 floats are 512 frames. The rate of 22050
    // must match the one given to FromStream.
    void Render(int64_t firstFrame, std::span<float> out) const override {
        for (std::size_t i = 0; i < out.size() / 2; ++i) {
            const double t = static_cast<double>(firstFrame + static_cast<int64_t>(i)) / 22050;
            out[2 * i] = out[2 * i + 1] = static_cast<float>(0.5 * std::sin(2 * M_PI * 330 * t));
        }
    }
};

// The clip lasts 2 s but the run only 1.4 s. The jump to 1.9 s at about 0.9 s leaves 0.1 s to
// play, so the end falls within the run.
TEST(OpenAl, StreamedClipPlaysPastItsFirstBuffersSeeksAndEnds) {
    pe::AudioSource* source = nullptr;
    double before = 0, after = 0;
    bool playingLate = false;
    const Rms played = PlayToFile(1.4, [&](pe::Scene& s) {
        source = &s.Create("stream").AddComponent<pe::AudioSource>();
        source->SetClip(
            pe::AudioClip::FromStream("stream", 2, 22050, 22050 * 2, std::make_shared<StreamedTone>()));
        source->Play();
        // The callback writes to locals of the test, which outlive the world because PlayToFile
        // destroys it before returning.
        s.Create("probe").AddComponent<Probe>().check = [&](double realSeconds) {
            // playingLate also serves as the latch: once the source was found playing, the seek is
            // not repeated on later frames.
            if (realSeconds > 0.9 && !playingLate) {
                playingLate = source->isPlaying();
                before = source->time();
                source->SetTime(1.9);
                after = source->time();
            }
        };
    });
    // This comes before the checks because without a device the set-up never ran and the values
    // below are still their initial ones.
    SKIP_WITHOUT_OPENAL(played);
    EXPECT_TRUE(playingLate) << "still playing after 0.9 s, well beyond the queue it started with";
    // The position is read before the seek; 0.6 rather than 0.9 allows for a slow start of the
    // output.
    EXPECT_GT(before, 0.6);
    EXPECT_NEAR(after, 1.9, 0.01);
    EXPECT_GT(played.left, 0.05);
    EXPECT_GT(played.right, 0.05);
    EXPECT_FALSE(source && source->isPlaying());
}

}  // namespace
