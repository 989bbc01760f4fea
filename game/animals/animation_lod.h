#pragma once
// Animation culling: an animal far from the view stops posing its body (its animator is switched off)
// and starts again when it comes back within range; out there it also steers round the herd more coarsely.
// The hunt then pays for the bodies the player can make out, not for the whole valley. A dead animal's
// animator is left as its death left it.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"

namespace pe {
class Animator;
class NavAgent;
class Object;
}  // namespace pe
class VnAnimalsLogic;

class AnimalAnimationLod : public pe::Component {
  public:
    float cullDistanceM = 90;    // beyond this from the view the body stands still
    float checkSeconds = 0.25f;  // how often the distance is looked at (spread over the herd)
    pe::Ref<pe::Animator> animator;
    pe::Ref<pe::NavAgent> agent;  // steers coarsely while beyond cullDistanceM
    pe::Ref<VnAnimalsLogic> animal;

    void OnStart() override;
    void OnUpdate() override;

    // The point the distance is measured from: the main camera, else the player.
    bool ViewPoint(pe::Vec3& out);

  private:
    float untilCheck_ = 0;
    // Shared by every animal of the run; empty once its object is destroyed, and then searched again.
    static inline pe::Ref<pe::Object> view_;
    static inline int64_t searchedFrame_ = -1;
};
