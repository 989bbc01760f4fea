#pragma once
// A sound emitter on a scene object: one clip played, paused and stopped, plus any number of one-shots.
//
// Sounds run in real time. The game's time scale does not pause or slow them: a paused game pauses its
// sources itself, or routes them to a mixer group whose pitch parameter follows the time scale (pitch 0
// holds a sound where it is).
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/spatial.h"
#include "engine/core/component.h"

namespace pe {

class AudioSystem;

class AudioSource : public Component {
  public:
    // --- settings, read by the audio system every frame
    float volume = 1;         // 0..1 (more is allowed, and amplifies)
    float pitch = 1;          // playback rate; negative counts as 0
    bool loop = false;        // the clip starts over at its end (one-shots never loop)
    bool mute = false;        // silent, but time runs on
    bool playOnAwake = true;  // play the clip as soon as the source is enabled
    float spatialBlend = 0;   // 0: two-dimensional, 1: positional with distance falloff
    float minDistance = 1;    // metres within which a positional sound keeps its full volume
    float maxDistance = 500;  // metres beyond which it falls no further (or is silent, Linear rolloff)
    AudioRolloff rolloff = AudioRolloff::Logarithmic;
    // The mixer group this source is routed to ("sound", "music", ...); empty for none. An unknown name
    // is logged once and treated as none.
    std::string outputGroup;

    const ClipRef& clip() const { return clip_; }
    // Sets the clip played by Play. A different clip stops what the source was playing.
    void SetClip(ClipRef clip);

    // Plays the clip from the start (or from the position SetTime gave while stopped), restarting it if it
    // was playing or paused. Logs and does nothing on a disabled source or without a clip.
    void Play();
    // Plays `clip` once over whatever is playing, at volume × volumeScale. Stop and Pause reach it too.
    void PlayOneShot(const ClipRef& clip, float volumeScale = 1);
    // Holds the clip and every one-shot where they are; does nothing when nothing plays.
    void Pause();
    // Carries on from where Pause held them.
    void UnPause();
    // Ends the clip and every one-shot; the position goes back to 0.
    void Stop();

    // True while the clip or a one-shot is sounding (false while paused, and after the end).
    bool isPlaying() const;
    // True while Pause holds the clip or a one-shot.
    bool isPaused() const;
    // Play position of the clip in seconds: where it plays, where it is paused, else where the next Play
    // starts (0 unless SetTime said otherwise). Hides Component::time(); the frame's time is world().time().
    double time() const;
    // Moves the clip's play position (clamped to the clip); while stopped, sets where Play starts.
    void SetTime(double seconds);

    // --- lifecycle: a disabled or deactivated source stops
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class AudioSystem;
    struct OneShot {
        VoiceId voice;
        float volumeScale;
    };

    AudioDevice* Device() const;
    // Whether the source can start a sound now; logs why not.
    bool CanPlay(const char* what, const ClipRef& clip) const;
    // Pushes the current settings to every live voice and lets finished ones go (the audio system, once a
    // frame).
    void Refresh();
    // Nothing to push or let go: no voice, no one-shot, no start waiting.
    bool Silent() const { return !voice_ && oneShots_.empty() && !awakePending_; }
    void ReleaseAll();
    VoiceParams Params(const ListenerPose& listener, float volumeScale, bool looping);

    ClipRef clip_;
    AudioSystem* system_ = nullptr;  // set while enabled
    VoiceId voice_ = 0;              // the clip's voice
    std::vector<OneShot> oneShots_;
    double startSeconds_ = 0;       // where the next Play starts
    bool playWhenEnabled_ = false;  // Play arrived before the source was first enabled
    bool awakePending_ = false;     // playOnAwake without a clip yet: play if one arrives this frame
    bool everEnabled_ = false;
    bool sounding_ = false;  // in the audio system's list of sources it refreshes
    int groupIndex_ = -1;
    int groupLayout_ = -1;  // the mixer layout groupIndex_ was looked up in
    std::string groupName_;
};

}  // namespace pe
