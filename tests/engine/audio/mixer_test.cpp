/*
 * Checks how mixer parameters reach the voices of the null device. Exposed volumes (in dB) and
 * pitches feed groups, a source names its group in outputGroup, and a frame carries the result to
 * the voice. BuildMixer exposes the parameters before it adds the groups that refer to them. The
 * routing tests change a parameter, run at least one frame, then compare the voice's gain or the
 * source's time.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "tests/engine/audio/audio_fixture.h"

namespace {

using audiotest::AudioWorld;
using audiotest::Tone;

// The layout the game's mixer has: volumes in dB, pitches that follow the game, forest inside sound.
void BuildMixer(pe::AudioMixer& m) {
    for (const char* p : {"SoundValue", "WeaponValue", "MusicValue"}) m.ExposeVolume(p);
    // The second argument is the level the parameter has until it is set, so the action group
    // starts silent.
    m.ExposeVolume("ActionValue", -80);
    for (const char* p : {"PitchSound", "PitchWeapon", "PitchForest"}) m.ExposePitch(p);
    ASSERT_TRUE(
        m.AddGroup({.name = "sound", .volumeParameter = "SoundValue", .pitchParameter = "PitchSound"}));
    ASSERT_TRUE(
        m.AddGroup({.name = "weapon", .volumeParameter = "WeaponValue", .pitchParameter = "PitchWeapon"}));
    ASSERT_TRUE(m.AddGroup({.name = "music", .volumeParameter = "MusicValue"}));
    ASSERT_TRUE(m.AddGroup({.name = "action", .volumeParameter = "ActionValue"}));
    // The parent has to exist already, or AddGroup refuses the group. With no volume parameter of
    // its own, forest takes its level from sound.
    ASSERT_TRUE(m.AddGroup({.name = "forest", .parent = "sound", .pitchParameter = "PitchForest"}));
}

TEST(AudioMixer, DecibelsToGain) {
    struct Case {
        float db;
        float gain;
    };
    // Gain is 10^(dB / 20), so -20 gives 0.1 and -6.0206 gives 0.5. At -80 and below it is exactly
    // silent, it is capped at 10 (60 dB would otherwise be 1000), and NaN gives silence instead of
    // spreading into the mix.
    for (Case c : {Case{0, 1}, Case{-20, 0.1f}, Case{-6.0206f, 0.5f}, Case{-40, 0.01f}, Case{-80, 0},
                   Case{-200, 0}, Case{20, 10}, Case{60, 10}, Case{NAN, 0}})
        EXPECT_NEAR(pe::AudioMixer::DbToGain(c.db), c.gain, 1e-4) << c.db << " dB";
}

TEST(AudioMixer, GroupLevelChangesTheEffectiveGain) {
    AudioWorld w;
    BuildMixer(w.audio->mixer());
    auto& source = w.Source(Tone(1.0));
    source.outputGroup = "sound";
    source.volume = 0.5f;
    source.Play();
    struct Step {
        float soundDb;
        float gain;
    };
    // The expected gain is the source's 0.5 times the group's gain: at -20 dB, 0.5 * 0.1 = 0.05.
    for (Step s : {Step{0, 0.5f}, Step{-20, 0.05f}, Step{-6.0206f, 0.25f}, Step{-80, 0}}) {
        EXPECT_TRUE(w.audio->mixer().SetFloat("SoundValue", s.soundDb));
        w.Run(AudioWorld::kStep);
        EXPECT_NEAR(w.VoiceOf("tone")->params.gain, s.gain, 1e-5) << s.soundDb << " dB";
    }
    // The parameter reads back in dB as it was set, not as a gain. Clearing it returns to the
    // exposed default, here full level, which leaves the source's own 0.5.
    EXPECT_EQ(w.audio->mixer().GetFloat("SoundValue"), -80.0f);
    EXPECT_TRUE(w.audio->mixer().ClearFloat("SoundValue"));
    w.Run(AudioWorld::kStep);
    EXPECT_NEAR(w.VoiceOf("tone")->params.gain, 0.5f, 1e-5);

    // Another group's level leaves this source alone; a child group follows its parent's.
    w.audio->mixer().SetFloat("MusicValue", -80);
    // The source is rerouted while it plays, with music silenced. Only sound's -20 dB may count:
    // 0.5 * 0.1 = 0.05.
    source.outputGroup = "forest";
    w.audio->mixer().SetFloat("SoundValue", -20);
    w.Run(AudioWorld::kStep);
    EXPECT_NEAR(w.VoiceOf("tone")->params.gain, 0.05f, 1e-5);
}

TEST(AudioMixer, PitchParametersDriveTheirGroupsPlayback) {
    AudioWorld w;
    BuildMixer(w.audio->mixer());
    auto& rifle = w.Source(Tone(1.0, "rifle"));
    rifle.outputGroup = "weapon";
    auto& bird = w.Source(Tone(1.0, "bird"));
    bird.outputGroup = "forest";
    w.audio->mixer().SetFloat("PitchWeapon", 0.5f);  // slow motion
    w.audio->mixer().SetFloat("PitchSound", 0);      // the menu holds sounds (forest is inside sound)
    rifle.Play();
    bird.Play();
    // At half pitch the rifle covers 1.5 * 0.5 = 0.75 s of its clip, while the bird stays at 0
    // because its parent's pitch is 0.
    w.Run(1.5);
    EXPECT_TRUE(rifle.isPlaying());
    EXPECT_NEAR(rifle.time(), 0.75, 0.02);
    EXPECT_TRUE(bird.isPlaying()) << "pitch 0 holds a sound, it does not end it";
    EXPECT_NEAR(bird.time(), 0.0, 1e-6);
    w.audio->mixer().SetFloat("PitchSound", 1);
    w.audio->mixer().SetFloat("PitchForest", 2);
    // Pitches multiply down the group tree: the bird moves 0.4 * 1 * 2 = 0.8 s and the rifle goes
    // from 0.75 to 0.75 + 0.4 * 0.5 = 0.95.
    w.Run(0.4);
    EXPECT_NEAR(rifle.time(), 0.95, 0.02);
    EXPECT_NEAR(bird.time(), 0.8, 0.05);
    // Both pass the end of their 1 s clips: the rifle would reach 1.05 and the bird 1.2.
    w.Run(0.2);
    EXPECT_FALSE(rifle.isPlaying());
    EXPECT_FALSE(bird.isPlaying());
}

TEST(AudioMixer, ListenerVolumeAndMuteScaleEverySound) {
    AudioWorld w;
    auto& source = w.Source(Tone(1.0));
    source.volume = 0.8f;
    source.Play();
    // The listener volume is static and outlives a world, which is why AudioWorld sets it back to
    // 1 at both ends. Here the voice gets 0.8 * 0.5 = 0.4.
    pe::AudioListener::SetVolume(0.5f);
    w.Run(AudioWorld::kStep);
    EXPECT_NEAR(w.VoiceOf("tone")->params.gain, 0.4f, 1e-5);
    pe::AudioListener::SetVolume(3);
    EXPECT_EQ(pe::AudioListener::Volume(), 1.0f);
    source.mute = true;
    w.Run(0.5);
    EXPECT_EQ(w.VoiceOf("tone")->params.gain, 0.0f);
    EXPECT_NEAR(source.time(), 0.5, 0.02) << "a muted source keeps its place";
}

TEST(AudioMixer, UnknownNamesAreRefusedWithAReason) {
    pe::AudioMixer m;
    BuildMixer(m);
    pe::LogCapture log;
    // Two different values for the same unknown name, so the single log entry shows that the
    // warning goes by name and not by value.
    EXPECT_FALSE(m.SetFloat("SoundVolume", -10));
    EXPECT_FALSE(m.SetFloat("SoundVolume", -20));
    EXPECT_EQ(log.Count("no exposed parameter 'SoundVolume'"), 1) << "said once, not every frame";
    EXPECT_FALSE(m.GetFloat("SoundVolume").has_value());
    EXPECT_FALSE(m.ClearFloat("SoundVolume"));

    struct Case {
        pe::MixerGroupDef def;
        const char* why;
    };
    // Each definition breaks one rule. The last two name parameters that do exist but are of the
    // other kind, which is refused just like a missing one.
    for (const Case& c : {Case{{.name = "sound"}, "name is taken"}, Case{{.name = ""}, "no name"},
                          Case{{.name = "x", .parent = "nope"}, "no parent group"},
                          Case{{.name = "x", .volumeParameter = "Loud"}, "no volume parameter"},
                          Case{{.name = "x", .volumeParameter = "PitchSound"}, "no volume parameter"},
                          Case{{.name = "x", .pitchParameter = "SoundValue"}, "no pitch parameter"}}) {
        EXPECT_FALSE(m.AddGroup(c.def)) << c.why;
        EXPECT_TRUE(log.Contains(c.why)) << c.why;
    }
    EXPECT_FALSE(m.ExposePitch("SoundValue")) << "a parameter keeps its kind";
}

TEST(AudioMixer, SourceRoutedToAnUnknownGroupPlaysUnmixed) {
    AudioWorld w;
    BuildMixer(w.audio->mixer());
    // With sound silenced, a gain of 1 below can only mean that the sources bypass the groups.
    w.audio->mixer().SetFloat("SoundValue", -80);
    pe::LogCapture log;
    auto& a = w.Source(Tone(1.0, "a"));
    auto& b = w.Source(Tone(1.0, "b"));
    a.outputGroup = b.outputGroup = "ambience";
    a.Play();
    b.Play();
    // Six frames with two sources on the same unknown group must still log one warning.
    w.Run(0.1);
    EXPECT_NEAR(w.VoiceOf("a")->params.gain, 1.0f, 1e-5);
    EXPECT_EQ(log.Count("no mixer group 'ambience'"), 1);
    // A group added later is picked up.
    w.audio->mixer().ExposeVolume("AmbienceValue", -20);
    // The source kept its group name, so the new group applies to the voice already playing: -20
    // dB gives 0.1.
    w.audio->mixer().AddGroup({.name = "ambience", .volumeParameter = "AmbienceValue"});
    w.Run(AudioWorld::kStep);
    EXPECT_NEAR(w.VoiceOf("a")->params.gain, 0.1f, 1e-5);
}

}  // namespace
