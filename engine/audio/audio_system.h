#pragma once
// The audio service of a world: owns the device and the mixer, and once a frame gives every playing voice
// its position, gain (volume × mixer group × listener volume × distance) and pitch (source × group).
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/spatial.h"
#include "engine/core/world.h"

namespace pe {

class AudioListener;
class AudioSource;

class AudioSystem final : public WorldService {
  public:
    explicit AudioSystem(std::unique_ptr<AudioDevice> device);
    ~AudioSystem() override;

    AudioDevice& device() { return *device_; }
    AudioMixer& mixer() { return mixer_; }
    const AudioMixer& mixer() const { return mixer_; }
    // The listener that hears now, or nullptr.
    AudioListener* listener() const { return listeners_.empty() ? nullptr : listeners_.back(); }
    // Where the listener stands now (the origin facing +z without one).
    ListenerPose ListenerNow() const;
    // Sources enabled in this world.
    int sourceCount() const { return static_cast<int>(sources_.size()); }

    // Moves the device's voices on by the real time of the frame.
    void BeginFrame(World& world) override;
    // Pushes positions, gains and pitches to the device and lets finished voices go.
    void AfterUpdate(World& world) override;

  private:
    friend class AudioSource;
    friend class AudioListener;
    void Add(AudioSource& source);
    void Remove(AudioSource& source);
    // A source with a voice, or one about to start, is looked at every frame until it falls silent.
    void Sound(AudioSource& source);
    void Add(AudioListener& listener);
    void Remove(AudioListener& listener);
    void WarnUnknownGroup(const std::string& name);

    std::unique_ptr<AudioDevice> device_;
    AudioMixer mixer_;
    std::vector<AudioSource*> sources_;
    // Of those, the ones with something to push or to let go: a crowd's silent sources cost a frame nothing.
    std::vector<AudioSource*> sounding_;
    std::vector<AudioListener*> listeners_;
    ListenerPose listenerPose_;  // worked out once per frame
    std::vector<std::string> warnedGroups_;
};

}  // namespace pe
