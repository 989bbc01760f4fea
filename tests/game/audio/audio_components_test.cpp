// The settings-aware audio source, the fader and the mixer's volume control.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/audio/audio_fader.h"
#include "game/camera/vn_danger.h"
#include "tests/game/audio/audio_fixture.h"
#include "tests/game/level/hunt_fixture.h"

namespace {

using audio_test::AudioRun;

// Borrowed pointers to two components on one object. The scene owns them, so they are good only
// while it stands.
struct Looped {
    CustomAudioSource* custom;
    pe::AudioSource* source;
};

Looped AddLoopedSource(pe::Scene& s, const char* name, bool muteOnPause, bool muteOnEnd) {
    auto& o = s.Create(name);
    auto& source = o.AddComponent<pe::AudioSource>();
    // With the source's own start switched off, any playback comes from the AutoPlay of the
    // component under test.
    source.playOnAwake = false;
    source.loop = true;
    // Set before the custom component is added; this 0.8 is the designer's volume that the user's
    // setting later multiplies.
    source.volume = 0.8f;
    source.SetClip(content::SynthesizedSound("wind"));
    auto& custom = o.AddComponent<CustomAudioSource>();
    custom.AutoPlay = true;
    custom.MuteOnPause = muteOnPause;
    custom.MuteOnEnd = muteOnEnd;
    return {&custom, &source};
}

TEST(CustomAudioSource, FollowsTheInGameMenuAndTheUsersSettings) {
    AudioRun run;
    hunt_test::MenuObjects menu;
    Looped keepsOnPause{}, holds{};
    run.h.Build("hunt", [&](pe::Scene& s) {
        menu = hunt_test::AddMenu(s);
        // The two sources differ only in MuteOnPause, so any difference between them during the
        // pause comes from that switch.
        keepsOnPause = AddLoopedSource(s, "river", false, true);
        holds = AddLoopedSource(s, "birds", true, true);
    });
    run.h.Step(2);
    EXPECT_EQ(keepsOnPause.source->spatialBlend, 1.0f) << "made positional";
    EXPECT_TRUE(keepsOnPause.source->isPlaying());
    EXPECT_TRUE(holds.source->isPlaying());

    menu.menu->OnPauseButton_Click();
    run.h.Step(2);
    ASSERT_EQ(menu.menu->State(), NGameMenuState::Pause);
    EXPECT_TRUE(keepsOnPause.source->isPlaying()) << "MuteOnPause off";
    EXPECT_FALSE(holds.source->isPlaying());
    // The flag records that the pause stopped a playing source, which is how the component knows
    // to start it again when play returns.
    EXPECT_TRUE(holds.custom->needToContinue);

    menu.menu->OnPlayBackButton_Click();
    run.h.Step(2);
    ASSERT_EQ(menu.menu->State(), NGameMenuState::Normal);
    EXPECT_TRUE(holds.source->isPlaying()) << "resumed with play";
    EXPECT_FALSE(holds.custom->needToContinue);

    menu.menu->OnWon();
    run.h.Step(2);
    ASSERT_EQ(menu.menu->State(), NGameMenuState::Win);
    EXPECT_FALSE(keepsOnPause.source->isPlaying()) << "MuteOnEnd holds it on the win screen";

    // Volume follows the user's volume times the designer's; the switch disables the source.
    UserSettings::SetSoundVolume(0.5f);
    // 0.8 × 0.5 = 0.4. No frame is stepped in between, so the source must follow the setting at
    // once.
    EXPECT_NEAR(holds.source->volume, 0.4f, 1e-5);
    UserSettings::SetSoundEnabled(false);
    EXPECT_FALSE(holds.source->enabled());
    UserSettings::SetSoundEnabled(true);
    EXPECT_TRUE(holds.source->enabled());
    // While disabled the component leaves the source alone; enabled again, it follows the settings.
    holds.custom->SetEnabled(false);
    UserSettings::SetSoundVolume(1);
    // Still 0.4 although the user's volume is now 1, because the disabled component did not pass
    // the change on.
    EXPECT_NEAR(holds.source->volume, 0.4f, 1e-5);
    holds.custom->SetEnabled(true);
    // Enabling reads the current settings again, which makes up for the change missed meanwhile:
    // 0.8 × 1.
    EXPECT_NEAR(holds.source->volume, 0.8f, 1e-5);
    UserSettings::SetSoundEnabled(false);
    EXPECT_FALSE(holds.source->enabled()) << "sound off silences it after a re-enable";
}

// The user's volume holds from the first frame, and a pause between two replays of a loop holds the next
// replay rather than dropping it.
TEST(CustomAudioSource, StartsAtTheUsersVolumeAndAPauseBetweenReplaysResumesThem) {
    AudioRun run;
    // Chosen before the scene exists, so no change is announced afterwards and the component has
    // to read the volume itself at start.
    UserSettings::SetSoundVolume(0.2f);
    hunt_test::MenuObjects menu;
    Looped wind{};
    CustomAudioSource* calls = nullptr;
    run.h.Build("hunt", [&](pe::Scene& s) {
        menu = hunt_test::AddMenu(s);
        wind = AddLoopedSource(s, "wind", true, true);
        auto& o = s.Create("calls");
        o.AddComponent<pe::AudioSource>().playOnAwake = false;
        calls = &o.AddComponent<CustomAudioSource>();
        calls->AutoPlay = true;
        calls->CustomLoop = true;
        calls->LoopInterval = 2;
        calls->LoopSounds = {content::SynthesizedSound("fox_call")};
    });
    run.h.Step(2);
    EXPECT_NEAR(wind.source->volume, 0.8f * 0.2f, 1e-5);
    // The filter "_call" leaves the looping wind out of the count.
    ASSERT_EQ(run.Started("_call"), 1);
    run.h.StepSeconds(1.5);  // the call has ended; the next is due in half a second
    ASSERT_FALSE(calls->source->isPlaying());
    menu.menu->OnPauseButton_Click();
    // Three seconds is well past the half second that was left, so a replay that ignored the pause
    // would show up in the count.
    run.h.StepSeconds(3);
    EXPECT_EQ(run.Started("_call"), 1) << "held while paused";
    menu.menu->OnPlayBackButton_Click();
    run.h.StepSeconds(4.5);
    // Two more replays fit into 4.5 seconds either way: at 0.5 and 2.5 if the remaining wait is
    // kept, or at 2 and 4 if the interval begins anew.
    EXPECT_GE(run.Started("_call"), 3) << "the replays go on";
}

TEST(CustomAudioSource, DelayedLoopAndSoundOffAtStart) {
    AudioRun run;
    // Off before the scene is built, so this covers the start-up path and not a change during
    // play.
    UserSettings::SetSoundEnabled(false);
    CustomAudioSource* silent = nullptr;
    CustomAudioSource* looping = nullptr;
    run.h.Build("hunt", [&](pe::Scene& s) {
        silent = AddLoopedSource(s, "muted", true, true).custom;
        auto& o = s.Create("calls");
        o.AddComponent<pe::AudioSource>().playOnAwake = false;
        looping = &o.AddComponent<CustomAudioSource>();
        looping->AutoPlay = true;
        looping->DelayedStart = 0.5f;
        looping->CustomLoop = true;
        looping->LoopInterval = 2;
        looping->LoopSounds = {content::SynthesizedSound("fox_call"), content::SynthesizedSound("deer_call")};
        s.Create("bare").AddComponent<CustomAudioSource>();
    });
    run.h.Step(2);
    EXPECT_FALSE(silent->source->enabled()) << "sound off: the source is disabled";
    EXPECT_EQ(run.h.Find("bare")->GetComponent<CustomAudioSource>(), nullptr)
        << "no source: it removes itself";
    UserSettings::SetSoundEnabled(true);
    // Only two frames have passed, far less than the half-second delay, so nothing has been played
    // yet.
    EXPECT_EQ(run.Started("_call"), 0);
    run.h.StepSeconds(0.6);
    EXPECT_EQ(run.Started("_call"), 1) << "after the delay";
    // The first call began at 0.5 s; interval and delay add 2 + 0.5, so the second is due at 3.0 s
    // and this wait ends at about 3.2 s.
    run.h.StepSeconds(2.6);
    EXPECT_EQ(run.Started("_call"), 2) << "again after interval and delay";
    looping->Stop();
    // A third call would have been due at about 5.5 s. The wait runs to about 6.2 s, so a start
    // that was not cancelled would be counted.
    run.h.StepSeconds(3);
    EXPECT_EQ(run.Started("_call"), 2) << "Stop cancels the pending start";
}

TEST(AudioFader, FadesOverItsTimeEvenWhileTheGameIsPaused) {
    AudioRun run;
    pe::AudioSource* source = nullptr;
    run.h.Build("hunt", [&](pe::Scene& s) {
        auto& o = s.Create("track");
        source = &o.AddComponent<pe::AudioSource>();
        source->loop = true;
        source->SetClip(content::SynthesizedSound("wind"));
        auto& fader = o.AddComponent<AudioFader>();
        fader.From = 1;
        fader.To = 0;
        fader.FadeTime = 1;
        // DestroyOnEnd is not set here, so the removal checked at the end rests on its default.
        fader.StopOnEnd = true;
    });
    // Stopped before the first frame, so no part of the fade can come from scaled game time.
    run.h.world().SetTimeScale(0);
    run.h.Step(1);
    EXPECT_NEAR(source->volume, 1.0f, 1e-5);
    EXPECT_TRUE(source->isPlaying());
    // At time scale 0 each frame advances the fade by the physics step (0.02 s): 25 frames is half way.
    run.h.Step(25);
    EXPECT_NEAR(source->volume, 0.5f, 0.03f);
    // Together with the earlier 25 frames this makes 65 × 0.02 = 1.3 s, safely past the fade time
    // of 1 s.
    run.h.Step(40);
    EXPECT_EQ(source->volume, 0.0f);
    EXPECT_FALSE(source->isPlaying()) << "StopOnEnd";
    EXPECT_EQ(source->object().GetComponent<AudioFader>(), nullptr) << "DestroyOnEnd removes it";
}

TEST(VolumeControll, TurnsTheUsersSettingsIntoMixerLevels) {
    AudioRun run;
    audio_test::LogLines log;
    hunt_test::MenuObjects menu;
    pe::AudioSource* child = nullptr;
    run.h.Build("hunt", [&](pe::Scene& s) {
        menu = hunt_test::AddMenu(s);
        auto& root = s.Create("Audio");
        root.AddComponent<VolumeControll>();
        // Placed below the object with the VolumeControll, because that component also silences
        // the sources under it.
        child = &s.Create("birds", &root).AddComponent<pe::AudioSource>();
        child->volume = 0.7f;
        s.Create("Danger").AddComponent<Vn_Danger>();
    });
    run.h.Step(2);
    EXPECT_TRUE(log.Has("value"));
    EXPECT_NEAR(run.Param("SoundValue"), 0.0f, 1e-4);

    struct Case {
        float volume;
        bool on;
        float expectDb;
    };
    // -80 dB is the silent end. It is reached by volume 0 and equally by the switch, which wins
    // over the volume: 0.7 with sound off still gives -80.
    for (Case c : {Case{0.5f, true, -20}, Case{1, true, 0}, Case{0, true, -80}, Case{0.7f, false, -80}}) {
        UserSettings::SetSoundVolume(c.volume);
        UserSettings::SetSoundEnabled(c.on);
        // The mixer is written during a frame, so a changed setting shows only after a step.
        run.h.Step();
        EXPECT_NEAR(run.Param("SoundValue"), c.expectDb, 1e-3) << c.volume << " " << c.on;
        EXPECT_NEAR(run.Param("WeaponValue"), c.expectDb, 1e-3) << c.volume << " " << c.on;
    }
    // Back to full sound, so the levels checked from here on come from slow motion, danger and the
    // menu alone.
    UserSettings::SetSoundEnabled(true);
    UserSettings::SetSoundVolume(1);

    // Slow motion: pitch follows the time scale; the music sinks towards -10 dB during the shot.
    run.h.world().SetTimeScale(0.25f);
    VnWeaponEventAggregator::SwichState(WeaponHubState::action);
    // The music glides to its level instead of jumping, hence the long run and the loose tolerance
    // of 0.1 dB.
    run.h.Step(120);
    EXPECT_NEAR(run.Param("PitchWeapon"), 0.25f, 1e-5);
    EXPECT_NEAR(run.Param("PitchForest"), 0.25f, 1e-5);
    EXPECT_NEAR(run.Param("MusicValue"), -10.0f, 0.1f);
    VnWeaponEventAggregator::SwichState(WeaponHubState::normal);
    run.h.world().SetTimeScale(1);
    run.h.Step(120);
    EXPECT_NEAR(run.Param("MusicValue"), 0.0f, 0.1f);
    UserSettings::SetMusicVolume(0);
    // One frame is enough here: a music volume of zero goes directly to the floor and does not
    // wait for the glide.
    run.h.Step();
    EXPECT_EQ(run.Param("MusicValue"), -80.0f);

    // The danger layer.
    EXPECT_NEAR(run.Param("ActionValue"), -79.9f, 1e-4);
    // The flag swings the layer from -79.9 dB to -0.1 dB within a single frame.
    Vn_Danger::instance->Danger = true;
    run.h.Step();
    EXPECT_NEAR(run.Param("ActionValue"), -0.1f, 1e-4);
    Vn_Danger::instance->Danger = false;

    // Leaving play silences the world sounds and the sources below it; coming back restores them.
    menu.menu->OnPauseButton_Click();
    run.h.Step(2);
    EXPECT_EQ(run.Param("PitchSound"), 0.0f);
    // The source is turned down to zero and its own 0.7 has to be remembered, since that is the
    // value which must return after the pause.
    EXPECT_EQ(child->volume, 0.0f);
    menu.menu->OnPlayBackButton_Click();
    run.h.Step(2);
    EXPECT_EQ(run.Param("PitchSound"), 1.0f);
    EXPECT_NEAR(child->volume, 0.7f, 1e-6);
}

}  // namespace
