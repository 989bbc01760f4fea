/*
 * Picks a random waypoint by index, each call independent of the last, so the same point can come
 * up twice in a row.
 */
#include "game/level/vn_points.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

pe::Vec3 VnPoints::GetRandomPoint() {
    if (points.empty()) {
        pe::Log::Error(
            pe::Fmt("VnPoints on \"{}\" has no waypoints; the animal goes to the origin", object().name));
        return pe::Vec3(0);
    }
    int index = world().random().Range(0, static_cast<int>(points.size()));
    return points[static_cast<std::size_t>(index)];
}
