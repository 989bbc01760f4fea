/*
 * Checks when a source counts as playing, where its time stands and which voices it holds on the
 * null device, from Play through pause, seek and stop to destruction. The tests advance an
 * AudioWorld in simulated 1/60 s frames and compare the result with clip length and pitch, so no
 * real time passes. Stop, SetClip and disabling are checked at once, with no frame between, while
 * a clip's natural end is looked for after Run.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "tests/engine/audio/audio_fixture.h"

namespace {

using audiotest::AudioWorld;
using audiotest::Tone;

TEST(AudioPlayback, ClipPlaysForItsLengthOverPitch) {
    struct Case {
        float pitch;
        double stillPlayingAt;
        double finishedBy;
    };
    // The 1 s clip lasts 1 / pitch seconds, and the two times lie on either side of that end. At
    // pitch 2 it ends at 0.5 s, and after 0.4 s its time is 0.4 * 2 = 0.8, as time counts position
    // in the clip.
    for (Case c : {Case{1, 0.5, 1.1}, Case{2, 0.4, 0.6}, Case{0.5, 1.9, 2.1}}) {
        SCOPED_TRACE(testing::Message() << "pitch " << c.pitch);
        AudioWorld w;
        auto& source = w.Source(Tone(1.0));
        source.pitch = c.pitch;
        source.Play();
        EXPECT_TRUE(source.isPlaying());
        w.Run(c.stillPlayingAt);
        EXPECT_TRUE(source.isPlaying());
        EXPECT_NEAR(source.time(), c.stillPlayingAt * c.pitch, 0.02);
        // Runs only the remainder, as the world has already advanced by stillPlayingAt.
        w.Run(c.finishedBy - c.stillPlayingAt);
        EXPECT_FALSE(source.isPlaying());
        EXPECT_DOUBLE_EQ(source.time(), 0.0);
        EXPECT_TRUE(w.null->voices().empty()) << "a finished voice is handed back";
    }
}

TEST(AudioPlayback, LoopingClipKeepsPlayingUntilLoopIsSwitchedOff) {
    AudioWorld w;
    auto& source = w.Source(Tone(1.0));
    source.loop = true;
    source.Play();
    w.Run(2.5);
    EXPECT_TRUE(source.isPlaying());
    // Time wraps at the clip's length: 2.5 s into a 1 s loop is 0.5.
    EXPECT_NEAR(source.time(), 0.5, 0.02);
    source.loop = false;  // the pass under way is the last
    // From 0.5 the last pass reaches 0.9 and still plays; 0.2 s more goes past the end.
    w.Run(0.4);
    EXPECT_TRUE(source.isPlaying());
    w.Run(0.2);
    EXPECT_FALSE(source.isPlaying());
}

TEST(AudioPlayback, PauseKeepsTimeAndUnPauseCarriesOn) {
    AudioWorld w;
    auto& source = w.Source(Tone(1.0));
    source.Play();
    w.Run(0.3);
    source.Pause();
    // As long as the whole clip, so a source whose time kept running would have ended here.
    w.Run(1.0);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(source.isPaused());
    EXPECT_NEAR(source.time(), 0.3, 0.02);
    source.UnPause();
    // Carries on from 0.3 to 0.8, and the next 0.3 s passes the end at 1.0.
    w.Run(0.5);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.8, 0.02);
    w.Run(0.3);
    EXPECT_FALSE(source.isPlaying());
}

TEST(AudioPlayback, SeekStopAndRestart) {
    AudioWorld w;
    auto& source = w.Source(Tone(1.0));
    source.Play();
    w.Run(0.2);
    source.SetTime(0.7);
    EXPECT_NEAR(source.time(), 0.7, 1e-6);
    w.Run(0.2);
    EXPECT_NEAR(source.time(), 0.9, 0.02);
    // Called while the clip is at about 0.9 and with no Stop before it, so Play itself must
    // rewind.
    source.Play();  // restarts from the top
    EXPECT_NEAR(source.time(), 0.0, 1e-6);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_DOUBLE_EQ(source.time(), 0.0);
    EXPECT_TRUE(w.null->voices().empty());

    // Seeking a stopped source says where the next Play starts.
    source.SetTime(0.5);
    EXPECT_NEAR(source.time(), 0.5, 1e-6);
    source.Play();
    // From 0.5 the clip reaches 0.9, then 1.05 after the next run, which is past its end. Starting
    // from 0 it would still be playing there.
    w.Run(0.4);
    EXPECT_TRUE(source.isPlaying());
    w.Run(0.15);
    EXPECT_FALSE(source.isPlaying());
    source.SetTime(5);  // past the end: clamped, not a crash or a voice that never ends
    source.Play();
    // One frame is enough, because the clamped start leaves nothing of the clip to play.
    w.Run(AudioWorld::kStep);
    EXPECT_FALSE(source.isPlaying());
}

TEST(AudioPlayback, OneShotsPlayOverTheClipAndStopWithIt) {
    AudioWorld w;
    auto& source = w.Source(Tone(1.0, "hum"));
    source.loop = true;
    source.volume = 0.8f;
    source.Play();
    // The scale multiplies the source's volume: 0.8 * 0.5 = 0.4. Looping belongs to the clip alone
    // and is not passed on.
    source.PlayOneShot(Tone(0.2, "shot"), 0.5f);
    w.Run(AudioWorld::kStep);
    ASSERT_NE(w.VoiceOf("shot"), nullptr);
    EXPECT_NEAR(w.VoiceOf("shot")->params.gain, 0.4f, 1e-5);
    EXPECT_FALSE(w.VoiceOf("shot")->params.loop) << "one-shots never loop";
    EXPECT_EQ(source.clip()->name(), "hum") << "a one-shot leaves the clip alone";
    // Longer than the 0.2 s shot, so its voice is gone while the looping hum still counts as
    // playing.
    w.Run(0.3);
    EXPECT_EQ(w.VoiceOf("shot"), nullptr);
    EXPECT_TRUE(source.isPlaying());

    source.PlayOneShot(Tone(0.5, "shot"));
    source.Pause();
    EXPECT_EQ(w.null->PlayingCount(), 0) << "pause holds one-shots too";
    // Resumed first, so that Stop has to end voices that are sounding, not ones already held.
    source.UnPause();
    source.Stop();
    EXPECT_TRUE(w.null->voices().empty()) << "stop ends one-shots too";
}

TEST(AudioPlayback, OneShotAloneCountsAsPlaying) {
    AudioWorld w;
    // No clip at all, so whatever isPlaying reports comes from the one-shot.
    auto& source = w.Source(nullptr);
    source.PlayOneShot(Tone(0.3, "bark"));
    EXPECT_TRUE(source.isPlaying());
    EXPECT_DOUBLE_EQ(source.time(), 0.0) << "time is the clip's, and there is none";
    w.Run(0.4);
    EXPECT_FALSE(source.isPlaying());
}

TEST(AudioPlayback, PlayOnAwake) {
    struct Case {
        const char* how;
        bool playOnAwake;
        bool clipInBuild;  // else the clip is set right after the object is made
        bool playing;
    };
    // In the second case the source wakes with nothing to play, yet a clip given before the next
    // frame must still start it.
    for (Case c : {Case{"clip set in the build", true, true, true},
                   Case{"clip set after creation", true, false, true}, Case{"off", false, true, false}}) {
        SCOPED_TRACE(c.how);
        AudioWorld w;
        pe::AudioSource* source = nullptr;
        w.world.LoadSceneNow("awake", [&](pe::Scene& s) {
            // The builder has run by the time LoadSceneNow returns, so the pointer can be used
            // right after it.
            source = &s.Create("roar").AddComponent<pe::AudioSource>();
            source->playOnAwake = c.playOnAwake;
            if (c.clipInBuild) source->SetClip(Tone(1.0));
        });
        if (!c.clipInBuild) source->SetClip(Tone(1.0));
        w.Run(AudioWorld::kStep);
        EXPECT_EQ(source->isPlaying(), c.playing);
    }
}

TEST(AudioPlayback, DisablingStopsAndPlayOnADisabledSourceIsRefused) {
    AudioWorld w;
    // Play-on-awake is switched on here because the re-enabling further down relies on it to start
    // the clip again.
    auto& source = w.Source(Tone(1.0), pe::Vec3(0), true);
    w.Run(0.3);
    ASSERT_TRUE(source.isPlaying());
    source.SetEnabled(false);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(w.null->voices().empty());
    {
        pe::LogCapture log;
        source.Play();
        EXPECT_TRUE(log.Contains("disabled"));
        EXPECT_TRUE(w.null->voices().empty());
    }
    source.SetEnabled(true);  // plays on awake again, from the top
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.0, 1e-6);

    // Deactivating the object must silence the source just as disabling the component does.
    source.object().SetActive(false);
    EXPECT_FALSE(source.isPlaying());
    // Active again before it is destroyed, so that play-on-awake can start a voice for Destroy to
    // clear up. The voices are checked after one more frame.
    source.object().SetActive(true);
    w.world.Destroy(source.object());
    w.Run(AudioWorld::kStep);
    EXPECT_TRUE(w.null->voices().empty()) << "a destroyed source leaves no voice behind";
}

TEST(AudioPlayback, PlayCalledWhileTheSceneIsBuiltStartsOnceAwake) {
    AudioWorld w;
    pe::AudioSource* source = nullptr;
    w.world.LoadSceneNow("build", [&](pe::Scene& s) {
        source = &s.Create("horn").AddComponent<pe::AudioSource>();
        // Switched off so that only the explicit Play in the builder can explain the sound.
        source->playOnAwake = false;
        source->SetClip(Tone(1.0));
        source->Play();
    });
    EXPECT_TRUE(source->isPlaying());
}

TEST(AudioPlayback, TimeScaleZeroDoesNotHoldSounds) {
    // Sounds run in real time; a paused game pauses its sources (or sets a mixer pitch) itself.
    AudioWorld w;
    auto& source = w.Source(Tone(1.0));
    source.Play();
    // Frames still advance by kStep; only the world's scaled time stands still. The source must
    // move the full 0.5 s.
    w.world.SetTimeScale(0);
    w.Run(0.5);
    EXPECT_NEAR(source.time(), 0.5, 0.02);
}

TEST(AudioPlayback, BusyVoicesRefuseMoreSoundsWithAWarning) {
    // Two voices for three sources, so the third Play finds none free.
    AudioWorld w(2);
    auto& a = w.Source(Tone(1.0, "a"));
    auto& b = w.Source(Tone(1.0, "b"));
    auto& c = w.Source(Tone(1.0, "c"));
    a.Play();
    b.Play();
    pe::LogCapture log;
    c.Play();
    EXPECT_FALSE(c.isPlaying());
    EXPECT_TRUE(log.Contains("voices are busy"));
    // No frame runs before c plays again, so Stop has to give the voice back at once.
    a.Stop();
    c.Play();
    EXPECT_TRUE(c.isPlaying()) << "a stopped source frees its voice";
}

TEST(AudioPlayback, ChangingTheClipStopsTheOldOne) {
    AudioWorld w;
    auto& source = w.Source(Tone(1.0, "old"));
    source.Play();
    w.Run(0.2);
    // The new clip does not start by itself, and the old clip's voice is released without a frame
    // in between.
    source.SetClip(Tone(1.0, "new"));
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(w.VoiceOf("old"), nullptr);
    pe::LogCapture log;
    // Clearing the clip is allowed; it is the Play after it that is refused, with a logged reason.
    source.SetClip(nullptr);
    source.Play();
    EXPECT_TRUE(log.Contains("no clip"));
}

}  // namespace
