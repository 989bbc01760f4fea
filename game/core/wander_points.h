#pragma once
// What the animals need of the scene's waypoints. The waypoint list (VnPoints) is the one implementation;
// the animals reach it through WanderPoints::Instance.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "game/core/state/world_static.h"

class WanderPoints : public pe::Component {
  public:
    // The waypoint list of the current scene (the last one created); empty when the scene has none.
    static inline WorldStatic<pe::Ref<WanderPoints>> Instance;

    // True when the list holds at least one waypoint.
    virtual bool HasPoints() const = 0;
    // A uniformly random waypoint; call only when HasPoints.
    virtual pe::Vec3 GetRandomPoint() = 0;
};
