#pragma once
// Named interface and event sounds ("win", "lose", "no", "click", ...), played once in two dimensions on
// the player's own audio source at the user's sound volume, and positional one-shots made from a template.
#include <map>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "engine/core/template.h"
#include "engine/math/math.h"
#include "game/core/sounds.h"
#include "game/core/state/world_static.h"

namespace pe {
class AudioSource;
class Resources;
}  // namespace pe

class SoundPlayer : public Sounds {
  public:
    // The player of the current scene (the last one created).
    static inline WorldStatic<pe::Ref<SoundPlayer>> Instance;
    // Every clip of the resource folder "Sounds", by clip name; made by the first player of a run.
    static inline WorldStatic<std::shared_ptr<std::map<std::string, pe::ClipRef>>> sounds;

    // Template of a positional one-shot: an audio source and a CustomAudioSource.
    pe::TemplateRef CustomSource;
    float ClickVolume = 1;

    // Sound effects follow the user's sound switch.
    static bool Enabled();

    SoundPlayer();
    void OnCreate() override;

    // Plays the clip called `name`, or a random clip whose name contains it, once at `volume` times the
    // user's sound volume; nothing when sound is off or no clip matches.
    void Play(const std::string& name, float volume) override;
    void Play(const pe::ClipRef& clip, float volume);
    void PlayClick() { Play("click", ClickVolume); }

    // A positional one-shot of the clip (or of the named clip, picked as Play picks it) at `position`: a
    // copy of CustomSource that plays at once and removes itself 1 s after the clip's end. Returns its
    // audio source, or nullptr when sound is off, nothing matches or CustomSource is not assigned.
    // `volume` and `spartial` are not used: the copy plays at the template's volume.
    pe::AudioSource* Play3D(const std::string& name, const pe::Vec3& position, float volume = 1,
                            float spartial = 1);
    pe::AudioSource* Play3D(const pe::ClipRef& clip, const pe::Vec3& position, float volume = 1,
                            float spartial = 1);

    // A random key of the table that contains `name` (the key itself when it is one); empty when none.
    static std::string GetRandomSound(const std::string& name);
    static pe::ClipRef GetRandomClip(const std::string& name);

  private:
    pe::AudioSource* Source();
    static inline WorldStatic<const pe::Resources*> soundsOwner_{nullptr};
};
