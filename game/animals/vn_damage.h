#pragma once
// The player killed by a predator's bite: the blood overlay, the death sound and, once, the weapon hub's
// death event (the camera falls and the hunt is lost).
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/core/state/world_static.h"

namespace pe {
class AudioSource;
class CanvasGroup;
}  // namespace pe

class VnDamage : public pe::Component {
  public:
    static inline WorldStatic<pe::Ref<VnDamage>> instance;

    pe::Ref<pe::CanvasGroup> blood;   // full-screen blood overlay
    pe::Ref<pe::AudioSource> source;  // the death sound
    bool death = false;               // one-way

    VnDamage();
    void OnCreate() override { instance = this; }

    // Acts on the first call only; a bite repeats every frame while the predator stays in range.
    void OnDeath();
};
