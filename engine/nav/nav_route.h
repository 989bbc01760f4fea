#pragma once
// A planned route (the corners of a whole path) and how far along it the crowd is being steered. The crowd
// is only ever given the next stretch of a long route: the work of each of its steps grows with the
// length of the path it holds, so a far destination would otherwise cost every step until arrival.
#include <vector>

#include "engine/math/math.h"
#include "engine/nav/nav_types.h"

namespace pe::nav {

// How long a stretch of route the crowd steers along, and when it is handed the next one.
inline constexpr float kRouteWindowM = 30;
inline constexpr float kRouteAdvanceM = kRouteWindowM * 0.5f;

class Route {
  public:
    // Takes the corners of `path`; a path short enough for one window leaves the route empty.
    void Plan(const NavPath& path);
    void Clear();
    bool empty() const { return corners_.empty(); }
    float lengthM() const { return arcM_.empty() ? 0 : arcM_.back(); }
    float windowEndM() const { return windowEndM_; }
    // True once the crowd steers to the route's own end.
    bool windowAtEnd() const { return empty() || windowEndM_ >= lengthM(); }
    // Moves the end of the window `byM` further along (to the route's end when little would be left) and
    // returns the point there.
    Vec3 Advance(float byM);
    // The point of the route at the end of the window.
    Vec3 WindowEnd() const { return PointAt(windowEndM_); }
    // Route length left after the end of the window.
    float BeyondWindowM() const { return empty() ? 0 : lengthM() - windowEndM_; }
    // The first corner of the route at or past the end of the window: where the path really turns next
    // when the crowd's own next corner is only the window's end.
    Vec3 CornerFromWindowEnd() const;

  private:
    Vec3 PointAt(float arcM) const;

    std::vector<Vec3> corners_;
    std::vector<float> arcM_;  // distance along the route to each corner
    float windowEndM_ = 0;
};

}  // namespace pe::nav
