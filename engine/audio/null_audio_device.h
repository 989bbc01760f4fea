#pragma once
// The headless device: plays nothing, but every voice's position runs on with the time it is given, so
// tests can ask what is playing, where, and how loud. It also records every clip it was asked to start.
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"

namespace pe {

class NullAudioDevice final : public AudioDevice {
  public:
    struct Voice {
        VoiceId id = 0;
        ClipRef clip;
        double position = 0;  // seconds of the clip
        bool paused = false;
        bool finished = false;
        VoiceParams params;
    };

    explicit NullAudioDevice(int maxVoices = AudioOptions{}.maxVoices) : maxVoices_(maxVoices) {}

    const char* Name() const override { return "null"; }
    VoiceId Start(const ClipRef& clip, double offsetSeconds, const VoiceParams& params) override;
    void Set(VoiceId voice, const VoiceParams& params) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void Seek(VoiceId voice, double seconds) override;
    VoiceState State(VoiceId voice) const override;
    double Position(VoiceId voice) const override;
    void Release(VoiceId voice) override;
    void Advance(double realSeconds) override;

    // --- for tests
    // Voices not yet released (finished ones included until the audio system lets them go).
    const std::vector<Voice>& voices() const { return voices_; }
    // The live voice with this id, or nullptr.
    const Voice* Find(VoiceId voice) const;
    // Voices of the clip with this name (any clip when empty) that are playing now, not paused or finished.
    int PlayingCount(const std::string& clipName = {}) const;
    // The names of the clips started, in order: every one of the last kStartedKept at least (a long
    // headless run keeps a bounded record, not one name per footstep since it began).
    const std::vector<std::string>& started() const { return started_; }
    static constexpr std::size_t kStartedKept = 1024;

  private:
    Voice* Live(VoiceId voice);

    int maxVoices_;
    VoiceId nextId_ = 1;
    std::vector<Voice> voices_;
    std::vector<std::string> started_;
};

}  // namespace pe
