#pragma once
// The sound output behind the audio system: voices that play clips. Chosen once at start-up (OpenAudio);
// game code never sees it, and every device behaves the same towards the audio system.
#include <cstdint>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/math/math.h"

namespace pe {

// 0 is never a voice.
using VoiceId = uint64_t;

enum class VoiceState { Playing, Paused, Finished };

// What a voice sounds like, worked out by the audio system: the device applies it as it stands.
struct VoiceParams {
    float gain = 1;   // linear, everything included (volume, mixer, listener, distance)
    float pitch = 1;  // playback rate; 0 holds the voice where it is
    bool loop = false;
    // 0: heard from no direction (two-dimensional); 1: a point source in `direction`.
    float pan = 0;
    Vec3 direction{0, 0, 1};  // unit vector towards the sound, listener space: x right, y up, z ahead
};

class AudioDevice {
  public:
    virtual ~AudioDevice() = default;
    // "null", "openal": for logs.
    virtual const char* Name() const = 0;
    // Starts playing `clip` from `offsetSeconds`. Returns 0 (and logs) when every voice is busy.
    virtual VoiceId Start(const ClipRef& clip, double offsetSeconds, const VoiceParams& params) = 0;
    // Changes a live voice's sound; ignored for a voice that is finished or unknown.
    virtual void Set(VoiceId voice, const VoiceParams& params) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    // Moves a live voice's play position (seconds, clamped to the clip).
    virtual void Seek(VoiceId voice, double seconds) = 0;
    // Finished once the clip has played out (a looping voice never does), and for unknown voices.
    virtual VoiceState State(VoiceId voice) const = 0;
    // Play position in seconds of the clip; 0 for unknown voices.
    virtual double Position(VoiceId voice) const = 0;
    // Ends the voice and gives its resources back; the id is unknown afterwards.
    virtual void Release(VoiceId voice) = 0;
    // Called once a frame with the real seconds since the last call: the null device moves its voices on,
    // a real device tidies up.
    virtual void Advance(double realSeconds) = 0;
};

struct AudioOptions {
    // No sound output: the null device.
    bool headless = false;
    // Voices that may play at once; the null device keeps the same limit.
    int maxVoices = 64;
};

// The device for these options: OpenAL Soft unless headless or it cannot open (logged), else the null
// device.
std::unique_ptr<AudioDevice> OpenAudio(const AudioOptions& options);

}  // namespace pe
