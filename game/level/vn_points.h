#pragma once
// The waypoints animals walk and flee to.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "game/core/state/world_static.h"

class VnPoints : public pe::Component {
  public:
    static inline WorldStatic<pe::Ref<VnPoints>> instance;

    std::vector<pe::Vec3> points;

    void OnCreate() override { instance = this; }
    // A uniformly random waypoint; the scene must supply at least one (without any, the origin and an
    // error line).
    pe::Vec3 GetRandomPoint();
};
