#pragma once
// The dog barks on every change of its state.
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace pe {
class AudioSource;
}

class DogSound : public pe::Component {
  public:
    pe::Ref<pe::AudioSource> source;
    pe::ClipRef clip;

    void OnEnable() override;
    void OnDisable() override;
    void Dog();
};
