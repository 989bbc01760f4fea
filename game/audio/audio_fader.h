#pragma once
// Fades the audio source on its object from one volume to another, then stops the source and removes or
// disables itself. Runs on the fixed step while the game is paused, so fades finish at time scale 0.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace pe {
class AudioSource;
}

class AudioFader : public pe::Component {
  public:
    bool DestroyOnEnd = true;  // remove this component when done (else disable it)
    bool StopOnEnd = false;    // stop the source when done
    float From = 0;
    float To = 1;
    float FadeTime = 1.5f;  // seconds

    pe::Ref<pe::AudioSource> s;
    float timer = 0;

    void OnStart() override;
    void OnUpdate() override;

    std::string TypeName() const override { return "AudioFader"; }
};
