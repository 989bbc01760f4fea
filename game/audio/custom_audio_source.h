#pragma once
// Sits next to an audio source of the game and makes it behave: it follows the user's sound switch and
// volume, starts the source (at once, after a delay, or looping over random clips), holds it while the
// in-game menu is paused or showing the end of the hunt, and can remove its object once the sound is done.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace pe {
class AudioSource;
}

class CustomAudioSource : public pe::Component {
  public:
    // --- configuration
    bool ForceSpartialBlend = true;  // fully positional from the first frame
    float DelayedStart = 0;          // seconds of game time before each start
    bool AutoPlay = false;           // start on the first frame
    bool DestroyOnEnd = false;       // remove the object once the clip has played (plus 1 s), or on Stop
    bool MuteOnPause = true;         // hold while the in-game menu is paused
    bool MuteOnEnd = true;           // hold while it shows the win, loss or energy screen
    bool CustomLoop = false;         // replay every LoopInterval seconds with a random clip of LoopSounds
    float LoopInterval = 0;
    std::vector<pe::ClipRef> LoopSounds;

    // --- state
    pe::Ref<pe::AudioSource> source;  // the audio source on the same object
    float preferredVolume = 1;        // the designer's volume, before the user's sound volume
    bool needToContinue = false;      // the source was playing when it was held

    CustomAudioSource();

    // Starts the source, after DelayedStart when set.
    void Play();
    // Cancels a pending start and stops; with DestroyOnEnd the object goes at once.
    void Stop();
    // Holds a pending start and the source, remembering whether it was playing.
    void Pause();
    // Starts the sound again (from its beginning) when Pause caught it playing, or re-arms the start that
    // Pause held.
    void Resume();

    void OnStart() override;
    void OnUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

    std::string TypeName() const override { return "CustomAudioSource"; }

  private:
    void Play_Internal();
    void HandleSoundVolumeChanged();
    void HandleSoundChanged();

    bool subscribed_ = false;
    bool pendingPlay_ = false;  // a pause held a start that was still to come
};
