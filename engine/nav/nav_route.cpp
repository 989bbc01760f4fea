/*
 * Keeps a long path as corners plus the running distance to each, and finds points on it by that
 * distance. Planning fills both lists together and opens the first window; advancing moves only
 * the window's end.
 */
#include "engine/nav/nav_route.h"

#include <algorithm>

namespace pe::nav {

void Route::Plan(const NavPath& path) {
    Clear();
    // A path without corners has length 0 and leaves here, so `arcM_[0]` below exists.
    if (path.Length() <= kRouteWindowM * 1.5f) return;
    corners_ = path.corners;
    arcM_.resize(corners_.size());
    arcM_[0] = 0;
    for (std::size_t i = 1; i < corners_.size(); ++i)
        arcM_[i] = arcM_[i - 1] + glm::length(corners_[i] - corners_[i - 1]);
    windowEndM_ = 0;
    Advance(kRouteWindowM);
}

void Route::Clear() {
    corners_.clear();
    arcM_.clear();
    windowEndM_ = 0;
}

Vec3 Route::Advance(float byM) {
    // On a 50 m route the window ends at 30, then 45; the 5 m left are under 7.5, so it jumps to
    // 50.
    windowEndM_ = std::min(windowEndM_ + byM, lengthM());
    // A last stretch shorter than this is taken in with the current one.
    if (lengthM() - windowEndM_ < kRouteAdvanceM * 0.5f) windowEndM_ = lengthM();
    return WindowEnd();
}

Vec3 Route::CornerFromWindowEnd() const {
    if (corners_.empty()) return Vec3(0);
    const auto at = std::lower_bound(arcM_.begin(), arcM_.end(), windowEndM_);
    return at == arcM_.end() ? corners_.back() : corners_[static_cast<std::size_t>(at - arcM_.begin())];
}

Vec3 Route::PointAt(float arcM) const {
    if (corners_.empty()) return Vec3(0);
    const auto after = std::upper_bound(arcM_.begin(), arcM_.end(), arcM);
    if (after == arcM_.end()) return corners_.back();
    const std::size_t i = static_cast<std::size_t>(after - arcM_.begin());
    const float leg = arcM_[i] - arcM_[i - 1];
    const float t = leg > 0 ? (arcM - arcM_[i - 1]) / leg : 0;
    return corners_[i - 1] + (corners_[i] - corners_[i - 1]) * t;
}

}  // namespace pe::nav
