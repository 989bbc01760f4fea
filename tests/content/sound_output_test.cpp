// What the game sends to the speakers, heard through OpenAL Soft's wave-file writer: the game runs in an
// offscreen window (so it opens real sound output), a script clicks a menu button or fires the rifle, and
// the file says what came out.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/wav.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// The loudest sample of both channels, frame by frame.
struct Output {
    int rate = 0;
    std::vector<float> level;
    double seconds() const { return rate ? static_cast<double>(level.size()) / rate : 0; }
};

// One sound in the output: around the loudest frame, from where it first reaches a tenth of that peak
// to where it last does.
struct Transient {
    float peak = 0;
    double attackMs = 0;  // onset to peak
    double lengthMs = 0;  // onset to the last frame above a tenth of the peak
};

Transient Loudest(const Output& out) {
    Transient t;
    if (out.level.empty()) return t;
    const auto peakAt = std::max_element(out.level.begin(), out.level.end()) - out.level.begin();
    t.peak = out.level[static_cast<std::size_t>(peakAt)];
    const float floor = t.peak / 10;
    const auto window = static_cast<std::ptrdiff_t>(out.rate / 20);  // the sound's start is within 50 ms
    std::ptrdiff_t onset = peakAt;
    for (std::ptrdiff_t i = std::max<std::ptrdiff_t>(0, peakAt - window); i < peakAt; ++i)
        if (out.level[static_cast<std::size_t>(i)] >= floor) {
            onset = i;
            break;
        }
    std::ptrdiff_t end = peakAt;
    // The tail: the last frame above the floor with no gap of 50 ms or more before it.
    for (std::ptrdiff_t i = peakAt; i < static_cast<std::ptrdiff_t>(out.level.size()) && i - end < window;
         ++i)
        if (out.level[static_cast<std::size_t>(i)] >= floor) end = i;
    t.attackMs = 1000.0 * static_cast<double>(peakAt - onset) / out.rate;
    t.lengthMs = 1000.0 * static_cast<double>(end - onset) / out.rate;
    return t;
}

struct WaveRun {
    bool heard = false;  // the run had a window and OpenAL's wave writer
    std::string log;
    int exitCode = -1;
    Output out;
};

// Runs the game on `script` with sound going to a wave file. Every run starts with music off and the
// sound volume at full, so that what is heard is the script's doing.
WaveRun PlayScript(const std::string& script) {
    const support::TempDir temp("primeval-sound");
    const fs::path& dir = temp.path();
    std::ofstream(dir / "alsoft.conf")
        << "[general]\ndrivers=wave\n[wave]\nfile=" << (dir / "out.wav").string() << "\n";
    std::ofstream(dir / "script.txt") << "set-pref int music 0\nset-pref float sound_vol 1\n" << script;
    const std::string cmd = "cd '" + dir.string() +
                            "' && SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=wave ALSOFT_CONF='" +
                            (dir / "alsoft.conf").string() +
                            "' " PRIMEVAL_BINARY " --fixed-step --data-dir data --script script.txt 2>&1";
    WaveRun run;
    if (FILE* pipe = popen(cmd.c_str(), "r")) {
        std::array<char, 4096> buf;
        while (std::fgets(buf.data(), buf.size(), pipe)) run.log += buf.data();
        const int status = pclose(pipe);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    run.heard = run.log.find("audio: openal device") != std::string::npos && fs::exists(dir / "out.wav");
    if (run.heard) {
        const pe::ClipLoad load = pe::LoadWavFile(dir / "out.wav");
        EXPECT_TRUE(load) << load.error;
        if (load) {
            const pe::AudioClip& clip = *load.clip;
            run.out.rate = clip.sampleRate();
            run.out.level.resize(static_cast<std::size_t>(clip.frames()));
            for (int64_t f = 0; f < clip.frames(); ++f) {
                float m = 0;
                for (int c = 0; c < clip.channels(); ++c) m = std::max(m, std::abs(clip.Sample(f, c)));
                run.out.level[static_cast<std::size_t>(f)] = m;
            }
        }
    }
    fs::remove_all(dir);
    return run;
}

#define REQUIRE_SOUND(run)                                                                                \
    ASSERT_EQ((run).exitCode, 0) << (run).log;                                                            \
    if (!(run).heard)                                                                                     \
    GTEST_SKIP() << "no offscreen window with OpenAL Soft's wave writer on this machine; the run said:\n" \
                 << (run).log

// The menu settles, then its settings button is clicked; the run goes on for a while so that the click
// has been written before the device closes.
constexpr const char* kMenuClick =
    "seconds 2\nexpect-scene menu\nframes 30\nclick SettingsButton\nexpect-active SettingsPanel true\n"
    "frames 200\n";
// Straight into the first mission (a development aid; the menu has read the settings by then), and the
// left mouse button fires the rifle once the hunter stands.
constexpr const char* kRifleShot =
    "seconds 2\nexpect-scene menu\nload-scene Location1_Mission\nseconds 2\nkey Mouse0\nframes 150\n";

TEST(SoundOutput, AShotIsALoudSharpReportAndTheMenuClickAShortQuietTick) {
    const WaveRun shot = PlayScript(kRifleShot);
    REQUIRE_SOUND(shot);
    const Transient report = Loudest(shot.out);
    EXPECT_GT(report.peak, 0.75f) << "the report comes near full scale";
    EXPECT_LT(report.attackMs, 10) << "and at once";
    EXPECT_GT(report.lengthMs, 150) << "and rings on";

    const WaveRun click = PlayScript(kMenuClick);
    REQUIRE_SOUND(click);
    const Transient tick = Loudest(click.out);
    EXPECT_GT(tick.peak, 0.1f) << "the click is heard";
    EXPECT_LT(tick.peak, 0.75f * report.peak) << "quieter than a shot";
    EXPECT_LT(tick.attackMs, 10);
    EXPECT_LT(tick.lengthMs, 80) << "and over at once";
}

TEST(SoundOutput, WithTheSoundSwitchOffNothingIsHeard) {
    // The same click and shot in one run, with the user's sound switch off.
    const WaveRun off =
        PlayScript(std::string("set-pref int sound 0\n") +
                   "seconds 2\nexpect-scene menu\nframes 30\nclick SettingsButton\nframes 60\n" +
                   "load-scene Location1_Mission\nseconds 2\nkey Mouse0\nframes 150\n");
    REQUIRE_SOUND(off);
    EXPECT_GT(off.out.seconds(), 0.5) << "the device wrote for the whole run";
    EXPECT_LT(Loudest(off.out).peak, 1e-4f) << "silence";
}

}  // namespace
