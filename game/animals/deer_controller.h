#pragma once
// The deer: a peaceful animal that keeps walking to its point (a spot of the level the designer picks),
// and otherwise grazes and flees like the plant-eaters. It is shot through its hit zones, dies with the
// same body swap (the ragdoll twin takes its place) and counts for the goals that name it.
#include "engine/core/ref.h"
#include "game/animals/peaceful.h"

namespace pe {
class Object;
}

class DeerController : public VnPeaceful {
  public:
    pe::Ref<pe::Object> point;  // where the deer walks while calm; none: it wanders between waypoints
    float Force = 0;            // carries no behaviour

    DeerController();

    void Master() override;
    // Switches the animator on (an animation event names it).
    void animatir();
};
