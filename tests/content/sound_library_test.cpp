// The synthesised sound effects: every clip the game names is there, lasts as long as its kind should and
// has the shape of what it is meant to be.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "content/sounds/sound_library.h"
#include "engine/audio/audio.h"
#include "engine/audio/null_audio_device.h"
#include "engine/core/platform.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"

namespace {

// Examines the synthesised clips as sample data and the mixer as numbers, with a null audio device
// so nothing has to be played. Each test builds this fixture, which adds the audio system,
// registers the sounds and loads clips by short name; Rms then measures loudness over a time
// window and Peak finds the loudest moment. The constructor body runs after all members are
// initialised, so it can use the world and set the audio pointer although both are declared below
// it.
struct SoundWorld {
    SoundWorld() {
        audio = &world.AddService(std::make_unique<pe::AudioSystem>(std::make_unique<pe::NullAudioDevice>()));
        content::RegisterSounds(world);
    }
    pe::ClipRef Clip(const std::string& name) {
        return world.resources().Load<pe::AudioClip>("Sounds/" + name);
    }
    pe::HeadlessPlatform platform;
    pe::World world{platform};
    pe::AudioSystem* audio = nullptr;
};

// Root mean square of the samples in [fromSeconds, toSeconds).
double Rms(const pe::AudioClip& clip, double fromSeconds, double toSeconds) {
    // Both ends are clamped to the clip, and the end is never before the start, so a window that
    // is reversed or past the end becomes empty. Only channel 0 is measured.
    const auto from = std::clamp<int64_t>(std::llround(fromSeconds * clip.sampleRate()), 0, clip.frames());
    const auto to = std::clamp<int64_t>(std::llround(toSeconds * clip.sampleRate()), from, clip.frames());
    double sum = 0;
    for (int64_t f = from; f < to; ++f) sum += clip.Sample(f, 0) * clip.Sample(f, 0);
    // An empty window counts as silence, which also avoids dividing by zero.
    return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0.0;
}

struct PeakAt {
    double value = 0, seconds = 0;
};
// The comparison is strict, so the earliest of several equal peaks wins, and a silent clip reports
// 0 at 0 seconds. The shot and click tests rely on that time to check that the sound starts at
// once.
PeakAt Peak(const pe::AudioClip& clip) {
    PeakAt p;
    for (int64_t f = 0; f < clip.frames(); ++f)
        if (std::abs(clip.Sample(f, 0)) > p.value)
            p = {std::abs(clip.Sample(f, 0)), double(f) / clip.sampleRate()};
    return p;
}

TEST(SoundLibrary, EveryNamedClipExistsWithItsLengthAndIsNotSilent) {
    struct Case {
        const char* name;
        double minSeconds, maxSeconds;
    };
    const Case cases[] = {
        {"shot_rifle", 0.8, 2.5},
        {"shot_sniper", 0.8, 2.5},
        {"shot_shotgun", 0.8, 2.5},
        {"bolt", 0.3, 1.0},
        {"pump", 0.3, 1.0},
        {"reload_rifle", 0.4, 1.5},
        {"reload_sniper", 0.6, 2.0},
        {"reload_shotgun", 0.2, 1.0},
        {"shell_0", 0.2, 1.0},
        {"shell_1", 0.2, 1.0},
        {"shell_2", 0.2, 1.0},
        {"footstep_0", 0.1, 0.6},
        {"footstep_3", 0.1, 0.6},
        {"stomp_0", 0.5, 2.0},
        {"concavenator_call", 0.8, 4},
        {"concavenator_attack", 0.8, 4},
        {"concavenator_death", 0.8, 4},
        {"giganotosaurus_call", 1, 5},
        {"giganotosaurus_attack", 1, 5},
        {"giganotosaurus_death", 1, 5},
        {"diplodocus_call", 1.5, 6},
        {"diplodocus_death", 1.5, 6},
        {"pachycephalosaurus_call", 0.4, 3},
        {"pachycephalosaurus_death", 0.4, 3},
        {"triceratops_call", 0.8, 4},
        {"triceratops_attack", 0.8, 4},
        {"triceratops_death", 0.8, 4},
        {"fox_call", 0.3, 2},
        {"fox_death", 0.3, 2},
        {"deer_call", 0.3, 2},
        {"deer_death", 0.3, 2},
        {"click", 0.01, 0.1},
        {"no", 0.15, 0.8},
        {"win", 0.8, 3},
        {"lose", 0.6, 3},
        {"bonus", 0.3, 2},
        {"wind", 4, 15},
    };
    SoundWorld w;
    for (const Case& c : cases) {
        const pe::ClipRef clip = w.Clip(c.name);
        ASSERT_TRUE(clip) << c.name;
        EXPECT_EQ(clip->name(), c.name);
        EXPECT_GE(clip->length(), c.minSeconds) << c.name;
        EXPECT_LE(clip->length(), c.maxSeconds) << c.name;
        // Peak and RMS catch different failures: a lone spike could pass the peak test but leaves
        // the average near zero. The upper limit of 1.0 is full scale, beyond which samples would
        // clip.
        EXPECT_GT(Peak(*clip).value, 0.3) << c.name;
        EXPECT_GT(Rms(*clip, 0, clip->length()), 0.01) << c.name;
        EXPECT_LE(Peak(*clip).value, 1.0) << c.name;
    }
    // The table's own entries all load, and each is made once per process.
    for (const auto& recipe : content::SoundTable()) {
        EXPECT_TRUE(w.Clip(recipe.name)) << recipe.name;
        // Two calls must return the same clip object, not merely equal samples.
        EXPECT_EQ(content::SynthesizedSound(recipe.name), content::SynthesizedSound(recipe.name));
    }
    EXPECT_EQ(content::SynthesizedSound("no such sound"), nullptr);
}

// The later windows are judged against the clip's own first 50 ms, so the test holds at any
// overall loudness. A blast of 0.3 must fall below 0.06 between 0.3 and 0.5 s, and below 0.006 in
// the last 0.2 s.
TEST(SoundLibrary, ShotsAreLoudTransientsThatDecay) {
    SoundWorld w;
    for (const char* name : {"shot_rifle", "shot_sniper", "shot_shotgun"}) {
        const pe::ClipRef clip = w.Clip(name);
        ASSERT_TRUE(clip) << name;
        const PeakAt peak = Peak(*clip);
        EXPECT_GT(peak.value, 0.8) << name;
        EXPECT_LT(peak.seconds, 0.03) << name << ": the blast comes first";
        const double blast = Rms(*clip, 0, 0.05);
        EXPECT_GT(blast, 0.25) << name;
        EXPECT_LT(Rms(*clip, 0.3, 0.5), blast / 5) << name << ": the report dies away";
        EXPECT_LT(Rms(*clip, clip->length() - 0.2, clip->length()), blast / 50) << name;
    }
}

TEST(SoundLibrary, ClickIsAShortTickAndInterfaceSoundsStayModest) {
    SoundWorld w;
    const pe::ClipRef click = w.Clip("click");
    ASSERT_TRUE(click);
    EXPECT_LT(click->length(), 0.1);
    EXPECT_LT(Peak(*click).seconds, 0.01);
    // A tenth of the amplitude is a drop of 20 dB.
    EXPECT_LT(Rms(*click, 0.02, click->length()), Rms(*click, 0, 0.01) / 10) << "over within 20 ms";
    // A click never shouts over the hunt.
    EXPECT_LT(Peak(*click).value, Peak(*w.Clip("shot_rifle")).value);
    // The lose tone falls: its second half is lower than its first (counted by zero crossings).
    const pe::ClipRef lose = w.Clip("lose");
    // Counts sign changes between neighbouring samples, treating zero as positive. A steady tone
    // crosses twice per cycle, so 400 Hz over 0.25 s gives about 200. Starting one sample late
    // keeps f - 1 inside the window. Unlike Rms, this does not clamp, so the window must lie
    // within the clip.
    auto crossings = [&](double from, double to) {
        int n = 0;
        for (auto f = int64_t(from * lose->sampleRate()) + 1; f < int64_t(to * lose->sampleRate()); ++f)
            n += (lose->Sample(f - 1, 0) < 0) != (lose->Sample(f, 0) < 0);
        return n;
    };
    // Both windows last 0.25 s, so the raw counts compare pitch directly.
    EXPECT_GT(crossings(0.05, 0.3), crossings(0.9, 1.15));
}

// A loop plays the first sample straight after the last, so two things must match there: the
// loudness on either side, and the sample values themselves, since a jump would be heard as a
// click even at equal loudness.
TEST(SoundLibrary, WindLoopsWithoutASeam) {
    SoundWorld w;
    const pe::ClipRef wind = w.Clip("wind");
    ASSERT_TRUE(wind);
    const double start = Rms(*wind, 0, 0.25), end = Rms(*wind, wind->length() - 0.25, wind->length());
    EXPECT_GT(start, 0.01);
    // The quarter seconds at the two ends may differ in level, but their ratio must stay between
    // 0.4 and 1.6.
    EXPECT_NEAR(end / start, 1.0, 0.6) << "the level holds across the loop point";
    EXPECT_LT(std::abs(wind->Sample(wind->frames() - 1, 0) - wind->Sample(0, 0)), 0.1);
}

TEST(SoundLibrary, MixerHasTheGamesParametersAndGroups) {
    SoundWorld w;
    pe::AudioMixer& mixer = w.audio->mixer();
    for (const char* p : {"SoundValue", "WeaponValue", "MusicValue", "ActionValue", "PitchSound",
                          "PitchWeapon", "PitchForest"})
        EXPECT_TRUE(mixer.GetFloat(p)) << p;
    for (const char* g : {"sound", "forest", "weapon", "music", "action"})
        EXPECT_TRUE(mixer.HasGroup(g)) << g;
    // Forest sounds sit inside the world sounds: silencing those silences the wind too.
    mixer.SetFloat("SoundValue", pe::AudioMixer::kSilentDb);
    // The forest group's own level is untouched here; its gain reaches zero only through its
    // parent.
    EXPECT_EQ(mixer.GroupGain(mixer.FindGroup("forest")), 0.0f);
    // Volume values are in decibels, so 0 restores full level rather than silence.
    mixer.SetFloat("SoundValue", 0);
    mixer.SetFloat("PitchSound", 0.5f);
    mixer.SetFloat("PitchForest", 0.5f);
    // Pitch multiplies down the group tree: 0.5 on the parent times 0.5 on forest gives 0.25.
    EXPECT_NEAR(mixer.GroupPitch(mixer.FindGroup("forest")), 0.25f, 1e-5);
    // Setting up twice (a second content install) changes nothing.
    content::RegisterSounds(w.world);
    EXPECT_TRUE(mixer.HasGroup("weapon"));
}

}  // namespace
