// The music as a player meets it: pieces made by code and streamed, one player for the whole run, tracks
// that fade, end and hand over, and the user's music switch and volume obeyed from the first frame.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "content/sounds/music_library.h"
#include "content/sounds/music_score.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_device.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/audio/custom_music_source.h"
#include "game/audio/music_player.h"
#include "game/core/user_settings.h"
#include "tests/support/harness.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(MusicPieces, AreStreamedAudibleThroughoutAndTheSameHoweverTheyAreCut) {
    std::set<double> lengths;
    for (const auto& piece : content::MusicTable()) {
        SCOPED_TRACE(piece.path);
        auto clip = content::MusicClip(piece.path);
        ASSERT_TRUE(clip);
        ASSERT_TRUE(clip->stream()) << "a piece is made as it plays, never held";
        EXPECT_EQ(clip->channels(), 2);
        EXPECT_GT(clip->length(), 60.0);
        EXPECT_LT(clip->length(), 150.0);
        lengths.insert(clip->length());

        // Every ten seconds of the piece (its fading end apart) is heard and none of it clips.
        const int64_t window = clip->sampleRate();
        std::vector<float> block(static_cast<std::size_t>(2 * window));
        for (double at = 0.5; at < clip->length() - 4; at += 10) {
            clip->Render(static_cast<int64_t>(at * clip->sampleRate()), block);
            double sum = 0, peak = 0;
            for (float s : block) {
                sum += s * s;
                peak = std::max(peak, static_cast<double>(std::abs(s)));
            }
            EXPECT_GT(std::sqrt(sum / static_cast<double>(block.size())), 0.01) << "at " << at << " s";
            EXPECT_LT(peak, 1.0) << "at " << at << " s";
        }

        // One stretch made in one go, and again in odd pieces, as a device's blocks and seeks would cut it
        // (within the rounding of phases run on in single precision: -80 dB).
        const int64_t from = 20 * clip->sampleRate() + 17;
        std::vector<float> whole(2 * 9000), cut(2 * 9000);
        clip->Render(from, whole);
        for (int64_t done = 0, step = 1; done < 9000; done += step, step = step * 3 + 1) {
            const int64_t n = std::min<int64_t>(step, 9000 - done);
            clip->Render(from + done, std::span<float>(cut).subspan(static_cast<std::size_t>(2 * done),
                                                                    static_cast<std::size_t>(2 * n)));
        }
        for (std::size_t i = 0; i < whole.size(); ++i) ASSERT_NEAR(whole[i], cut[i], 1e-4f) << "sample " << i;
    }
    EXPECT_EQ(lengths.size(), content::MusicTable().size()) << "each piece has its own tempo and length";
}

struct MusicRun {
    explicit MusicRun(const std::filesystem::path& dataDir = {}, std::string scene = "menu")
        : h({.dataDir = dataDir, .startScene = std::move(scene)}) {}

    pe::NullAudioDevice& device() {
        return dynamic_cast<pe::NullAudioDevice&>(h.world().Service<pe::AudioSystem>()->device());
    }
    CustomMusicSource* Track() {
        return MusicPlayer::Instance ? MusicPlayer::Instance->current_track.Get() : nullptr;
    }
    // The gain the device plays the current track at (0 without one).
    float Heard() {
        CustomMusicSource* track = Track();
        if (!track) return 0;
        for (const auto& v : device().voices())
            if (!v.finished && v.clip == track->Clip) return v.paused ? 0 : v.params.gain;
        return 0;
    }

    support::Harness h;
};

TEST(MusicPlayer, OnePlayerPlaysOnAcrossSceneChangesAndTheHuntPlaysHuntTracks) {
    MusicRun run;
    run.h.StepSeconds(2);
    MusicPlayer* player = MusicPlayer::Instance.Get();
    ASSERT_TRUE(player);
    ASSERT_TRUE(run.Track());
    const pe::ClipRef menuTrack = run.Track()->Clip;
    EXPECT_EQ(player->mode, MusicPlayer::MusicMode::Menu);
    EXPECT_EQ(player->menu_music.size(), 2u);
    EXPECT_EQ(player->game_music.size(), 2u);
    EXPECT_EQ(player->all_music.size(), 4u);

    // The main menu brings a player of its own: it goes, and the first plays on without a break.
    ASSERT_TRUE(run.h.LoadScene("MainMenu"));
    run.h.StepSeconds(1);
    EXPECT_EQ(MusicPlayer::Instance.Get(), player);
    EXPECT_EQ(run.h.world().FindObjectsOfType<MusicPlayer>().size(), 1u);
    EXPECT_EQ(run.Track()->Clip, menuTrack);
    EXPECT_GT(run.Heard(), 0.1f);

    ASSERT_TRUE(run.h.LoadScene("Location1_Mission"));
    run.h.StepSeconds(0.5);
    EXPECT_EQ(player->mode, MusicPlayer::MusicMode::Game);
    EXPECT_TRUE(run.Track()->stop) << "the menu's track fades out";
    run.h.StepSeconds(2);
    ASSERT_TRUE(run.Track());
    const auto& hunt = player->game_music;
    EXPECT_NE(std::find(hunt.begin(), hunt.end(), run.Track()->Clip), hunt.end());
    EXPECT_GT(run.Heard(), 0.0f);
}

TEST(MusicPlayer, ATrackFadesOutBeforeItsEndAndTheNextOneFollows) {
    MusicRun run;
    run.h.StepSeconds(2);
    CustomMusicSource* track = run.Track();
    ASSERT_TRUE(track);
    const double length = track->Clip->length();
    track->s->SetTime(length - 1.7);
    run.h.StepSeconds(0.1);
    EXPECT_FALSE(track->stop) << "more than the fade's 1.5 s are left";
    run.h.StepSeconds(0.2);
    EXPECT_TRUE(track->stop) << "the end fade starts once 1.5 s are left";
    const float fading = track->s->volume;
    run.h.StepSeconds(0.5);
    EXPECT_LT(track->s->volume, fading);
    run.h.StepSeconds(1.5);
    ASSERT_TRUE(run.Track());
    EXPECT_NE(run.Track(), track) << "the next track took over";
    EXPECT_EQ(run.h.world().FindObjectsOfType<CustomMusicSource>().size(), 1u);
}

TEST(MusicPlayer, FollowsTheSwitchAndVolumeAndMusicLeftOffIsSilentFromTheNextStart) {
    support::TempDir dir;
    {
        MusicRun run(dir.path());
        run.h.StepSeconds(2);
        UserSettings::SetMusicVolume(0.8f);
        run.h.Step(2);
        EXPECT_NEAR(run.Track()->s->volume, 0.8f, 1e-4);
        UserSettings::SetMusicEnabled(false);
        run.h.Step();
        EXPECT_EQ(run.Heard(), 0.0f) << "the switch silences at once, without a fade";
        // Silent stays silent while the menus apply the volume every frame.
        run.h.StepSeconds(1);
        EXPECT_EQ(run.Heard(), 0.0f);
    }
    MusicRun next(dir.path());
    for (int frame = 0; frame < 180; ++frame) {
        next.h.Step();
        ASSERT_EQ(next.Heard(), 0.0f) << "frame " << frame;
    }
    UserSettings::SetMusicEnabled(true);
    next.h.Step(2);
    EXPECT_NEAR(next.Heard(), 0.8f, 1e-3) << "on again, at the stored volume";
}

}  // namespace
