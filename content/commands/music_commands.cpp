// Script commands that read the music: what the player plays, how loud it is heard, and what the null
// device was asked to start.
#include <sstream>

#include "content/commands/script_commands.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_device.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/audio/custom_music_source.h"
#include "game/audio/music_player.h"

namespace commands {

namespace {

// The defaults are the answer for a missing player or track, so Read can return early at any point
// and still hand back a usable result.
struct MusicNow {
    std::string mode = "none";
    std::string track;  // the clip's name, empty without a track
    std::string list;   // "Menu", "Game" or "" when the clip is in neither list
    std::string state = "none";
    float heard = 0;  // the gain the device was given, everything included
};

const char* ModeName(MusicPlayer::MusicMode mode) {
    switch (mode) {
        case MusicPlayer::MusicMode::Menu:
            return "Menu";
        case MusicPlayer::MusicMode::Game:
            return "Game";
        case MusicPlayer::MusicMode::None:
            break;
    }
    return "None";
}

bool Holds(const std::vector<pe::ClipRef>& list, const pe::ClipRef& clip) {
    for (const auto& c : list)
        if (c == clip) return true;
    return false;
}

// Fills the snapshot step by step and stops at the first missing piece. Without a player the mode
// stays "none", while a player whose mode is None reads "None".
MusicNow Read(pe::World& world) {
    MusicNow now;
    MusicPlayer* player = MusicPlayer::Instance.Get();
    if (!player) return now;
    now.mode = ModeName(player->mode);
    CustomMusicSource* track = player->current_track.Get();
    // A track that lacks its source or clip counts as no track: the name stays empty, which is
    // what Describe and ExpectMusic test for.
    if (!track || !track->s || !track->Clip) return now;
    now.track = track->Clip->name();
    // The menu list is tried first, so a clip held by both lists is reported as "Menu".
    now.list = Holds(player->menu_music, track->Clip)   ? "Menu"
               : Holds(player->game_music, track->Clip) ? "Game"
                                                        : "";
    pe::AudioSource& source = *track->s;
    // The order sets the precedence: the track's own flags win over the source's state, so a track
    // marked to stop reads "ending" even while its source still plays.
    now.state = track->stop          ? "ending"
                : track->Wait        ? "waiting"
                : source.isPaused()  ? "held"
                : source.isPlaying() ? "playing"
                                     : "stopped";
    auto* audio = world.Service<pe::AudioSystem>();
    if (auto* null = audio ? dynamic_cast<pe::NullAudioDevice*>(&audio->device()) : nullptr) {
        // There is no break, so with several unfinished voices of this clip the last one decides.
        // A paused voice counts as 0 whatever gain it carries.
        for (const auto& v : null->voices())
            if (!v.finished && v.clip == track->Clip) now.heard = v.paused ? 0 : v.params.gain;
    } else if (audio) {
        // Without the null device's voices the loudness is worked out from the source and its
        // group: volume 0.5 under a group gain of 0.4 gives 0.2.
        now.heard = source.isPlaying()
                        ? source.volume * audio->mixer().GroupGain(audio->mixer().FindGroup("music"))
                        : 0;
    }
    return now;
}

std::string Describe(const MusicNow& m) {
    std::ostringstream line;
    line << "music: mode " << m.mode << ", track " << (m.track.empty() ? "none" : m.track);
    if (!m.list.empty()) line << " (" << m.list << ")";
    line << ", " << m.state << ", heard at " << m.heard;
    return line.str();
}

int PrintMusic(Call& call) {
    call.out << Describe(Read(call.host.world())) << "\n";
    if (auto* audio = call.host.world().Service<pe::AudioSystem>())
        if (auto* null = dynamic_cast<pe::NullAudioDevice*>(&audio->device())) {
            call.out << "music started:";
            // Only started names that match a clip in all_music are printed, in the device's
            // order, and a name started twice appears twice. Without a player the inner loop runs
            // over an empty vector and nothing follows the colon.
            for (const auto& name : null->started())
                for (const auto& c :
                     MusicPlayer::Instance ? MusicPlayer::Instance->all_music : std::vector<pe::ClipRef>{})
                    if (c->name() == name) call.out << " " << name;
            call.out << "\n";
        }
    return 0;
}

// expect-music audible|silent|none [Menu|Game]: audible is a track heard above a whisper; silent is a
// track that is there but not heard (switched off, paused, in the background) or no track at all.
int ExpectMusic(Call& call) {
    if (!call.Has(1)) return call.Usage();
    const std::string& want = call.words[1];
    if (want != "audible" && want != "silent" && want != "none") return call.Usage();
    const MusicNow now = Read(call.host.world());
    constexpr float kWhisper = 1e-3f;
    // "none" looks only at the track's name, whereas "silent" looks only at the gain, so it also
    // passes without a track because heard is then 0. A gain of 0.0005 is silent, 0.02 is audible.
    bool ok = want == "none"      ? now.track.empty()
              : want == "audible" ? !now.track.empty() && now.heard > kWhisper
                                  : now.heard <= kWhisper;
    if (ok && call.Has(2) && !now.track.empty()) ok = now.list == call.words[2];
    // Naming a list demands a track from it, so "silent Menu" fails when nothing is loaded, though
    // plain "silent" passes.
    if (ok && call.Has(2) && now.track.empty()) ok = false;
    if (!ok) return call.Fail(1, "expect-music: expected " + call.RestAfter(1) + ", found " + Describe(now));
    return 0;
}

}  // namespace

void AddMusicCommands(CommandTable& table) {
    table.Add({"print-music", "print-music",
               "the music player's mode, its track, how loud it is heard and the tracks started",
               PrintMusic});
    table.Add({"expect-music", "expect-music audible|silent|none [Menu|Game]",
               "whether music is heard (from the menus' or the hunt's tracks)", ExpectMusic});
}

}  // namespace commands
