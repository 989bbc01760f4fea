/*
 * Keeps one background track going at a time. The clip lists are filled when the player is
 * created, the loaded scene decides which list applies, and Play draws a clip from it and builds a
 * track object beneath the player. A request made while a track is held only starts that track's
 * fade-out. The next pick then happens in OnTrackEnd, so the chain from track to track runs on the
 * tracks' own reports.
 */
#include "game/audio/music_player.h"

#include "engine/audio/audio_source.h"
#include "engine/core/check.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "game/audio/custom_music_source.h"
#include "game/core/cdebug.h"
#include "game/core/hunt_menu.h"
#include "game/core/keep_first.h"
#include "game/core/user_settings.h"

namespace {
// Null entries are dropped, so a pick from the returned list yields a clip. A folder without
// usable clips gives an empty list.
std::vector<pe::ClipRef> LoadClips(pe::World& world, const std::string& folder) {
    std::vector<pe::ClipRef> clips;
    for (auto& [path, clip] : world.resources().LoadAll<pe::AudioClip>(folder))
        if (clip) clips.push_back(clip);
    return clips;
}
}  // namespace

bool MusicPlayer::IsAvailable() { return UserSettings::MusicEnabled(); }

void MusicPlayer::DebugLog(const std::string& line) const {
    if (DebugMode) CDebug::Log(line);
}

void MusicPlayer::OnCreate() {
    // A duplicate has to leave before it loads clips or subscribes. Its subscribed_ stays false,
    // so its OnDestroy removes nothing.
    if (!KeepFirstInstance(Instance.get(), *this)) return;
    object().SetParent(nullptr);
    // The first track's volume comes from the stored switch, so music left off is silent from the start.
    UserSettings::ReadPrefs();
    // Lists that were filled in beforehand are kept; only empty ones are loaded.
    if (all_music.empty()) all_music = LoadClips(world(), "Music");
    if (menu_music.empty()) menu_music = LoadClips(world(), "Music/Menu");
    if (game_music.empty()) game_music = LoadClips(world(), "Music/Game");
    mode = MusicMode::Menu;
    world().sceneLoaded.Add(this, &MusicPlayer::OnSceneLoaded);
    subscribed_ = true;
}

void MusicPlayer::OnDestroy() {
    if (subscribed_) world().sceneLoaded.Remove(this, &MusicPlayer::OnSceneLoaded);
    subscribed_ = false;
}

void MusicPlayer::OnStart() {
    // A scene change on the first frame may have started a track already.
    if (!CustomMode && !current_track) Play();
}

void MusicPlayer::OnSceneLoaded(pe::Scene&) { HandleNewSceneEvent(); }

// all_music replaces the mode's list only when both other lists are empty. If just one is empty
// and its mode is active, the empty list is returned and Play starts nothing.
const std::vector<pe::ClipRef>& MusicPlayer::ListForMode() const {
    if (game_music.empty() && menu_music.empty()) return all_music;
    switch (mode) {
        case MusicMode::Game:
            return game_music;
        case MusicMode::Menu:
            return menu_music;
        case MusicMode::None:
            break;
    }
    return all_music;
}

void MusicPlayer::Play() {
    DebugLog("MP: Try to Play");
    // Tested before the stop below, so a refused request leaves a playing track alone.
    if (OnEndStop && HuntMenu::Instance) {
        const NGameMenuState s = HuntMenu::Instance->State();
        if (s == NGameMenuState::Win || s == NGameMenuState::Loss) {
            DebugLog("MP: Play return");
            return;
        }
    }
    // current_track stays set during the fade-out. OnTrackEnd clears it before calling Play again,
    // which then gets past this branch.
    if (current_track) {
        DebugLog("MP: Stop current track");
        current_track->Stop();
        return;
    }
    const auto& list = ListForMode();
    pe::ClipRef clip;
    if (!list.empty())
        clip = list[static_cast<std::size_t>(trackPick_.Range(0, static_cast<int>(list.size())))];
    DebugLog(clip ? "MP: Play track: " + clip->name() : "MP: Nothing to play");
    if (clip) PlayClip(clip);
}

void MusicPlayer::PlayClip(const pe::ClipRef& clip) {
    // Checked before the old track is stopped, so a missing template does not cut off what is
    // playing.
    if (!PE_REQUIRE(TrackTemplate, "MusicPlayer: TrackTemplate is not assigned")) return;
    if (!clip) return;
    if (current_track) {
        // Playing a clip now replaces what plays: the old track fades out on its own.
        current_track->Stop();
        current_track = nullptr;
    }
    pe::Object& track =
        scene().Instantiate(*TrackTemplate, object().position(), object().rotation(), &object());
    track.name = clip->name();
    auto* source = track.GetComponent<CustomMusicSource>();
    if (!PE_REQUIRE(source, "MusicPlayer: the track template has no CustomMusicSource")) return;
    source->Clip = clip;
    source->MaxVolume = Volume * UserSettings::MusicVolume();
    current_track = source;
}

void MusicPlayer::OnTrackEnd(CustomMusicSource& source) {
    // A replaced track reports its end late and must not clear the reference to its successor.
    if (current_track.Get() == &source) current_track = nullptr;
    if (!CustomMode) Play();
}

void MusicPlayer::HandleStartEvent() {
    DebugLog("MP: Start Event");
    // A held track whose source is not playing counts as silence too; Play then ends it first.
    if (!current_track || !current_track->s || !current_track->s->isPlaying()) {
        DebugLog("MP: Need to Play");
        Play();
    }
}

void MusicPlayer::HandleNewSceneEvent() {
    if (world().activeScene().buildIndex() == 0) return;
    // HuntMenu::Instance must be set by the time the scene event arrives, or a hunt counts as a
    // menu.
    const MusicMode wanted = HuntMenu::Instance ? MusicMode::Game : MusicMode::Menu;
    // An unchanged mode leaves the track running, so going from one menu scene to another does not
    // interrupt the music.
    if (wanted == mode) return;
    mode = wanted;
    if (!CustomMode) Play();
}
