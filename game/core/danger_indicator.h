#pragma once
// What the animals and the mixer need of the on-screen danger indicator. The indicator (Vn_Danger) is the
// one implementation; the others reach it through DangerIndicator::Instance.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/core/state/world_static.h"

namespace pe {
class Object;
}

class DangerIndicator : public pe::Component {
  public:
    // The indicator of the current scene (the last one created); empty when the scene has none.
    static inline WorldStatic<pe::Ref<DangerIndicator>> Instance;

    // True while a predator attacks the player.
    virtual bool InDanger() const = 0;
    // Called every frame by an attacking predator with its agent node; a repeated call for the same
    // target leaves the countdown running.
    virtual void SetDanger(bool value, pe::Object* dan) = 0;
};
