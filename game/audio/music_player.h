#pragma once
// The background music: one player for the whole run, kept across scene changes, that plays one track at a
// time from the clips under "Music" (the menus' "Music/Menu", the hunt's "Music/Game"). Each track is an
// object made from TrackTemplate whose CustomMusicSource fades it in and out and reports its end, upon
// which the player picks the next track at random.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/core/template.h"
#include "game/core/state/world_static.h"

namespace pe {
class Scene;
}
class CustomMusicSource;

class MusicPlayer : public pe::Component {
  public:
    enum class MusicMode : int32_t { None = 0, Menu = 1, Game = 2 };

    // The one player of the run; a later copy removes its object.
    static inline WorldStatic<pe::Ref<MusicPlayer>> Instance;
    // Music plays while the user's music switch is on.
    static bool IsAvailable();
    static bool Enabled() { return IsAvailable(); }

    // --- configuration
    pe::TemplateRef TrackTemplate;  // an audio source and a CustomMusicSource
    bool DebugMode = false;         // development log lines "MP: ..."
    bool CustomMode = false;        // play only when told to, and not on to the next track
    bool OnEndStop = false;         // refuse to start a track on the hunt's win or loss screen
    bool OnPauseWait = false;       // kept for the scenes that set it
    float Volume = 1;               // this player's share of the user's music volume

    // --- state
    std::vector<pe::ClipRef> all_music, menu_music, game_music;
    MusicMode mode = MusicMode::Menu;
    pe::Ref<CustomMusicSource> current_track;

    // Asks for the next track: a track still playing is faded out first, and the next one starts when it
    // reports its end.
    void Play();
    // Plays this clip now.
    void Play(const pe::ClipRef& clip) { PlayClip(clip); }
    // From a track that has ended.
    void OnTrackEnd(CustomMusicSource& source);
    // Plays when nothing is playing.
    void HandleStartEvent();
    // After a scene change: the hunt's music where there is an in-game menu, the menus' elsewhere (the
    // first scene of the build list, the start-up loader, changes nothing).
    void HandleNewSceneEvent();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    std::string TypeName() const override { return "MusicPlayer"; }

  private:
    void PlayClip(const pe::ClipRef& clip);
    void OnSceneLoaded(pe::Scene& scene);
    void DebugLog(const std::string& line) const;
    const std::vector<pe::ClipRef>& ListForMode() const;
    bool subscribed_ = false;
    // Tracks are picked from a source of their own: when a track happens to end must not change what the
    // rest of the game draws from the world's random source.
    pe::Random trackPick_{0x6d75736963ULL};
};
