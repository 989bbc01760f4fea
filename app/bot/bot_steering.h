#pragma once
// The bot's arithmetic, apart from the world so that it can be checked on its own: how far the view must
// turn to face a point, how much mouse motion that takes, and which corner of a path to walk towards.
#include <vector>

#include "engine/math/math.h"

namespace bot {

// How far the view must turn to look along `towards`: yaw in degrees, positive to the right of the view,
// in -180..180; pitch in degrees, positive upwards. `forward` and `right` are the view's own axes.
struct TurnError {
    float yawDegrees = 0;
    float pitchDegrees = 0;
};
TurnError TurnTowards(const pe::Vec3& forward, const pe::Vec3& right, const pe::Vec3& towards);

// Mouse motion in pixels for one frame that turns `error` degrees at `degreesPerPixel` (x yaw, y pitch),
// taking `fraction` of the error in this frame and no more than `maxStepDegrees` on either axis.
pe::Vec2 MouseMotionFor(const TurnError& error, const pe::Vec2& degreesPerPixel, float fraction,
                        float maxStepDegrees);

// The corner of `corners` (start first) to head for from `position`: the end of the leg the walker is
// nearest to on the ground plane, or a later one while that is within `reachedMetres`; the last corner at
// the end; nothing for an empty path.
const pe::Vec3* NextCorner(const std::vector<pe::Vec3>& corners, const pe::Vec3& position,
                           float reachedMetres);

// Distance on the ground plane (height ignored).
float GroundDistance(const pe::Vec3& a, const pe::Vec3& b);

}  // namespace bot
