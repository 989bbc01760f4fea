#pragma once
// Small value types shared by the navigation world and its agents.
#include <vector>

#include "engine/math/math.h"

namespace pe {

enum class NavPathStatus {
    Complete,  // reaches the mesh point nearest the target
    Partial,   // the target cannot be reached; ends as near to it as the mesh allows
    Invalid,   // no path (no mesh, or an end is off the mesh)
};

// Where the crowd stands with an agent's latest request (kept by the agent, read by the navigation world).
enum class NavTargetState {
    None,        // no destination
    Failed,      // the crowd could not plan a path
    Requesting,  // asked; planning starts with the next step
    Waiting,     // a first part of the path is known, the rest is being planned
    Valid,       // the whole path is known
};

struct NavPath {
    NavPathStatus status = NavPathStatus::Invalid;
    std::vector<Vec3> corners;  // start first, end last; empty when invalid
    // Sum of the straight legs between corners, metres.
    float Length() const;
};

struct NavRaycastHit {
    bool blocked = false;  // the line left the walkable mesh before its end
    Vec3 position{0};      // where it stopped: the edge it met, or the end
    Vec3 normal{0};        // of the edge it met; zero when not blocked
    float distance = 0;    // from the start to `position`, metres
};

}  // namespace pe
