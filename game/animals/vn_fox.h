#pragma once
// The fox: a small peaceful animal that lives like the plant-eaters, but bolts at once: on its first frame
// and whenever it needs a new point it is already on its way there.
#include "game/animals/peaceful.h"

class VnFox : public VnPeaceful {
  public:
    VnFox();

    void Master() override;
    // The fox's name for its death (a scene binding may call it); the same death as the others'.
    void DeerDeath() { OnDeath(); }

  protected:
    // Flight that sets the agent off towards a new point in the frame it is chosen.
    void Bolt();
};
