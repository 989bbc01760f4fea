#pragma once
// Walks its object round a loop of points at a steady pace, on the terrain's surface, facing where it goes,
// and tells the animator how fast it moves. The demo's stand-in for navigation agents.
#include <memory>
#include <vector>

#include "content/art/terrain.h"
#include "engine/core/component.h"
#include "engine/math/math.h"

namespace content {

class WaypointWalker : public pe::Component {
  public:
    std::vector<pe::Vec3> points;  // world positions; heights come from the terrain
    float speedMetresPerSecond = 2;
    float turnDegreesPerSecond = 90;
    std::shared_ptr<const art::Terrain> terrain;
    pe::Vec3 terrainOrigin{0};

    int target() const { return target_; }
    void OnStart() override;
    void OnUpdate() override;

  private:
    float GroundAt(const pe::Vec3& p) const;
    int target_ = 0;
};

}  // namespace content
