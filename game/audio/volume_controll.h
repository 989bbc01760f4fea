#pragma once
// Drives the game mixer's exposed parameters every frame: the user's volumes in decibels, pitch following
// the time scale (so world sounds slow down with slow motion and stand still in the menus), the music
// ducked during a slow-motion shot, and the danger layer while a predator attacks.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/core/hunt_menu.h"
#include "game/core/state/world_static.h"

namespace pe {
class AudioMixer;
class AudioSource;
}  // namespace pe

class VolumeControll : public pe::Component {
  public:
    // The last one created.
    static inline WorldStatic<pe::Ref<VolumeControll>> instance;

    // The game's mixer; the world's when not assigned.
    pe::AudioMixer* Mixer = nullptr;
    pe::Ref<pe::AudioSource> musicSource, ambientSource;

    // --- state
    float soundVolume = 0;  // dB: user sound volume x 40 - 40
    float musicVolume = 0;  // dB: user music volume x 40 - 40
    float soundPitch = 1;   // the last time scale
    float actionValue = 0;
    std::vector<float> value;                      // recorded volumes of `source`, same order
    std::vector<pe::Ref<pe::AudioSource>> source;  // every audio source below this object
    NGameMenuState state = NGameMenuState::Normal;
    float v = 0;  // smoothed music level, dB

    // User volume 0..1 to the mixer's decibels (0 gives -40; silence is set apart as -80).
    static float ToDecibels(float volume) { return volume * 40 - 40; }

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    std::string TypeName() const override { return "VolumeControll"; }

  private:
    void SoundVolume();
    void MusicVolume();
    void Set(const char* parameter, float value);
};
