#pragma once
// The waypoints animals walk and flee to.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "game/core/state/world_static.h"
#include "game/core/wander_points.h"

class VnPoints : public WanderPoints {
  public:
    static inline WorldStatic<pe::Ref<VnPoints>> instance;

    std::vector<pe::Vec3> points;

    void OnCreate() override {
        instance = this;
        WanderPoints::Instance = this;
    }
    bool HasPoints() const override { return !points.empty(); }
    // A uniformly random waypoint; the scene must supply at least one (without any, the origin and an
    // error line).
    pe::Vec3 GetRandomPoint() override;
};
