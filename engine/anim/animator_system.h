#pragma once
// The animator system: the world service that advances every enabled Animator once a frame, in the
// world's AfterUpdate step. Add one to every world whose scenes hold animators (headless or windowed:
// the timings are the same).
#include <vector>

#include "engine/core/world.h"

namespace pe {

class Animator;

class AnimatorSystem final : public WorldService {
  public:
    // Advances each animator by the frame's scaled or real time, as its update mode says (one with an
    // update interval adds the time up until its interval is due). Real time is capped like game time, so
    // a resume after the app slept does not leap through the animations.
    void AfterUpdate(World& world) override;
    // Enabled animators in this world.
    int animatorCount() const;

  private:
    friend class Animator;
    void Register(Animator& animator);
    void Unregister(Animator& animator);

    std::vector<Animator*> animators_;
    bool stepping_ = false;
    bool holes_ = false;
};

}  // namespace pe
