#pragma once
// The ears of the scene: sounds are placed relative to this object's position and facing. The most
// recently enabled listener hears; with none, the listener stands at the origin facing +z.
#include "engine/core/component.h"

namespace pe {

class AudioListener : public Component {
  public:
    // The volume every sound is multiplied by, 0..1 (clamped), for the whole program; 1 at start.
    static void SetVolume(float volume);
    static float Volume();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace pe
