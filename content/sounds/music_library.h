#pragma once
// The game's music: pieces made by code and streamed as they play (never held whole), registered under
// "Music/Menu/<name>" and "Music/Game/<name>", the template of one playing track and the music player
// each scene carries (the first one lives for the whole run).
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/template.h"

namespace pe {
class Scene;
class World;
}  // namespace pe

namespace content {

inline constexpr const char* kMusicTrackPath = "Prefabs/Sound/MusicTrack";

struct MusicPiece {
    std::string path;  // "Music/Menu/menu_dawn"
    std::shared_ptr<pe::AudioClip> (*make)();
};

// Every piece, menus' first.
const std::vector<MusicPiece>& MusicTable();
// The piece's clip, made on the first call and shared by every world of the process; nullptr for an
// unknown path.
std::shared_ptr<pe::AudioClip> MusicClip(const std::string& path);

// A track: a two-dimensional audio source routed to the mixer's "music" group that does not start by
// itself, and a CustomMusicSource beside it.
pe::TemplateRef MusicTrackTemplate();

// Registers the pieces and the track template in the world's resources.
void RegisterMusic(pe::World& world);

// The scene's music player: kept when it is the run's first, gone at once otherwise.
void AddMusicPlayer(pe::Scene& scene);

namespace music {
std::shared_ptr<pe::AudioClip> MenuDawn();
std::shared_ptr<pe::AudioClip> MenuCamp();
std::shared_ptr<pe::AudioClip> HuntPursuit();
std::shared_ptr<pe::AudioClip> HuntStalk();
}  // namespace music

}  // namespace content
