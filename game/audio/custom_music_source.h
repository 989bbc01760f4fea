#pragma once
// One music track playing: fades in, follows the user's music switch and volume, falls silent while the
// in-game menu is paused or the window is in the background, fades out before the clip's end (or on Stop)
// and then tells the music player and removes its object.
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/core/hunt_menu.h"

namespace pe {
class AudioSource;
}
class AudioFader;

class CustomMusicSource : public pe::Component {
  public:
    // --- configuration
    pe::ClipRef Clip;          // set by the player
    bool DebugMode = false;    // development log lines "CMS ..."
    bool Fade = true;          // fade in, out, and on pause and resume
    bool DestroyOnEnd = true;  // kept for the templates that set it: the track always goes at its end
    float MaxVolume = 1;       // the user's music volume times the player's Volume
    float FadeTime = 1.5f;     // seconds of every fade

    // --- state
    bool Wait = false;  // silenced until resumed
    pe::Ref<pe::AudioSource> s;
    pe::Ref<AudioFader> fader;
    float wait_time = 0;  // where to carry on when resumed, seconds
    bool stop = false;    // the track is ending; pause and resume are refused

    // Ends the track with a fade-out.
    void Stop();
    // The in-game menu paused, resumed or ended the hunt.
    void HandlePauseEvent();
    void HandleResumeEvent();
    void HandleEndEvent();

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnAppFocus(bool focused) override;
    void OnAppPause(bool paused) override;

    std::string TypeName() const override { return "CustomMusicSource"; }

  private:
    void StartFade();
    void EndFade();
    void SetFader(float from, float to, bool stopAtEnd);
    void Pause();
    void Resume();
    void ForceResume();
    void HandleMusicChanged();
    // MaxVolume from the settings, and the source at it unless it is silenced, ending or fading.
    void ApplyVolume();
    void FollowHuntMenu();
    void HoldForBackground(bool held);
    void DebugLog(const std::string& what) const;
    bool FadeRunning() const;

    bool subscribed_ = false;
    bool backgroundHeld_ = false;  // the window is away: the source itself is paused
    bool huntPaused_ = false;      // the in-game menu's pause holds the track
    bool sawHuntMenu_ = false;
    NGameMenuState huntState_ = NGameMenuState::Normal;
};
