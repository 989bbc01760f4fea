// The sound player: named two-dimensional one-shots and positional one-shots, under the user's switch.
#include <gtest/gtest.h>

#include <set>

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "tests/game/audio/audio_fixture.h"

namespace {

using audio_test::AudioRun;

TEST(SoundPlayer, PlaysNamedClipsAtTheUsersVolumeAndNothingWhenSoundIsOff) {
    AudioRun run;
    SoundPlayer* player = nullptr;
    run.h.Build("hunt", [&](pe::Scene& s) { player = &AudioRun::AddPlayer(s); });
    run.h.Step();
    ASSERT_TRUE(SoundPlayer::Instance);
    // Every clip of the folder is in the table under its own name.
    EXPECT_EQ(SoundPlayer::sounds->size(), content::SoundTable().size());

    UserSettings::SetSoundVolume(0.5f);
    player->PlayClick();
    player->Play("win", 0.5f);
    // The device's list of started clips is read after a frame, which gives the requested sounds
    // time to reach it.
    run.h.Step();
    EXPECT_EQ(run.Started("click"), 1);
    EXPECT_EQ(run.Started("win"), 1);
    auto* source = player->object().GetComponent<pe::AudioSource>();
    ASSERT_TRUE(source);
    EXPECT_EQ(source->spatialBlend, 0.0f);
    EXPECT_TRUE(source->outputGroup.empty()) << "interface sounds stay audible in the pause menu";
    for (const auto& v : run.device().voices())
        if (v.clip->name() == "win") {
            // The user's volume times the volume passed to Play: 0.5 * 0.5 = 0.25.
            EXPECT_NEAR(v.params.gain, 0.25f, 1e-4);
        }

    UserSettings::SetSoundEnabled(false);
    // The list still holds the click and the win from above, so silence is shown by an unchanged
    // size, not by an empty list.
    const auto before = run.device().started().size();
    player->PlayClick();
    player->Play("no", 1);
    EXPECT_EQ(player->Play3D("shot_rifle", pe::Vec3(5, 0, 0)), nullptr);
    run.h.Step();
    EXPECT_EQ(run.device().started().size(), before);
    // With sound off, Play3D returns null and leaves no copy of the template in the scene.
    EXPECT_EQ(run.h.Find("CustomSource"), nullptr);
}

TEST(SoundPlayer, ANameThatIsNoKeyPicksAmongTheKeysContainingIt) {
    AudioRun run;
    SoundPlayer* player = nullptr;
    run.h.Build("hunt", [&](pe::Scene& s) { player = &AudioRun::AddPlayer(s); });
    run.h.Step();
    std::set<std::string> picked;
    // With four candidates and even odds, a given one is missed in 200 picks with a chance of
    // 0.75^200, practically zero, so the set comparison is stable.
    for (int i = 0; i < 200; ++i) picked.insert(SoundPlayer::GetRandomSound("footstep"));
    EXPECT_EQ(picked, (std::set<std::string>{"footstep_0", "footstep_1", "footstep_2", "footstep_3"}));
    // An exact key wins over the keys that contain it ("win" is inside "wind").
    for (int i = 0; i < 20; ++i) EXPECT_EQ(SoundPlayer::GetRandomSound("win"), "win");
    EXPECT_EQ(SoundPlayer::GetRandomSound("trumpet"), "");
    // No key contains this name, so there is no clip, and Play below accepts the name without
    // starting anything.
    EXPECT_EQ(SoundPlayer::GetRandomClip("trumpet"), nullptr);
    const auto before = run.device().started().size();
    player->Play("trumpet", 1);
    run.h.Step();
    EXPECT_EQ(run.device().started().size(), before);
}

TEST(SoundPlayer, PositionalOneShotPlaysWhereAskedAndGoesASecondAfterItsClip) {
    AudioRun run;
    SoundPlayer* player = nullptr;
    run.h.Build("hunt", [&](pe::Scene& s) { player = &AudioRun::AddPlayer(s); });
    run.h.Step();
    pe::AudioSource* source = player->Play3D("shell", pe::Vec3(3, 0, 4));
    ASSERT_TRUE(source);
    // The Ref turns false once the object is destroyed, which makes it fit to test for removal;
    // the raw source pointer must not be used after that.
    pe::Ref<pe::Object> copy(&source->object());
    EXPECT_EQ(source->object().position(), pe::Vec3(3, 0, 4));
    run.h.Step();
    EXPECT_EQ(run.Started("shell_"), 1);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->spatialBlend, 1.0f);
    EXPECT_EQ(source->outputGroup, "sound");
    // Read while the source still exists, since the steps below run up to its removal.
    const double length = source->clip()->length();
    // 0.8 s after the clip the copy is still inside its extra second; the further 0.4 s brings it
    // to about 1.2 s, past the limit.
    run.h.StepSeconds(length + 0.8);
    EXPECT_TRUE(copy) << "kept until a second after the clip";
    run.h.StepSeconds(0.4);
    EXPECT_FALSE(copy);
}

TEST(SoundPlayer, PositionalOneShotWithoutTemplateIsAnErrorAndMakesNothing) {
    AudioRun run;
    audio_test::LogLines log;
    SoundPlayer* player = nullptr;
    // Adds the component directly instead of through AddPlayer, which would have assigned
    // CustomSource.
    run.h.Build("hunt", [&](pe::Scene& s) { player = &s.Create("SoundPlayer").AddComponent<SoundPlayer>(); });
    run.h.Step();
    EXPECT_EQ(player->Play3D("shot_rifle", pe::Vec3(0)), nullptr);
    // The missing template is reported in the log and by the null result; nothing is thrown.
    EXPECT_TRUE(log.Has("CustomSource not assigned!"));
    run.h.Step();
    EXPECT_EQ(run.Started("shot"), 0);
}

}  // namespace
