#pragma once
// Small steering rules the crowd does not have: braking to a stop at a distance, and turning an object
// towards where it goes at a limited angular speed.
#include "engine/math/math.h"

namespace pe::nav {

// The top speed that still allows stopping `stoppingDistanceM` short of the end of a path
// `remainingM` long, braking at `accelerationMps2`; never more than `speedMps`.
float BrakingSpeed(float speedMps, float accelerationMps2, float remainingM, float stoppingDistanceM);

// Turns `rotation` about +Y towards the horizontal direction of `velocity` by at most `maxTurnRadians`,
// leaving the object upright. False (and `out` untouched) when the velocity is too small to have a
// direction or the object already faces it.
bool TurnTowards(const Quat& rotation, const Vec3& velocity, float maxTurnRadians, Quat& out);

}  // namespace pe::nav
