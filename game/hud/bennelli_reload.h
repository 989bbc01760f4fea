#pragma once
// Reload and bolt sounds a shotgun model's animation plays at the right moments (animation events
// "Reloads" and "SoundBolt"), on the audio source of its own object.
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace pe {
class AudioSource;
}

class BennelliReload : public pe::Component {
  public:
    pe::Ref<pe::AudioSource> source;  // found on the same object on the first frame
    pe::ClipRef reload;
    pe::ClipRef bolt;

    BennelliReload();
    void OnStart() override;

    void Reloads();
    void SoundBolt();

    std::string TypeName() const override { return "BennelliReload"; }

  private:
    void PlayOnce(const pe::ClipRef& clip);
};
