#pragma once
// The flying arrow's head: when the arrow strikes, the hit zone on the struck collider takes the hit with
// the arrow's damage, as a bullet's would, and the strike is heard.
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace pe {
class AudioSource;
struct ProjectileHit;
}  // namespace pe

class BowArrow : public pe::Component {
  public:
    pe::ClipRef impact;  // played where it strikes
    pe::Ref<pe::AudioSource> source;

    // Bound to the projectile's hit.
    void OnArrowHit(const pe::ProjectileHit& hit);
};
