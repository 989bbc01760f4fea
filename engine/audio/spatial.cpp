/*
 * Works out how loud a sound is and from which direction the listener hears it. Spatialise moves
 * the position into the listener's frame, takes the falloff from DistanceGain and fades both in
 * with the blend.
 */
#include "engine/audio/spatial.h"

#include <algorithm>

namespace pe {

float DistanceGain(float distance, float minDistance, float maxDistance, AudioRolloff rolloff) {
    const float lo = std::max(minDistance, 0.01f);
    const float hi = std::max(maxDistance, lo);
    const float d = std::max(distance, 0.0f);
    if (rolloff == AudioRolloff::Linear) {
        if (d <= lo) return 1;
        if (d >= hi || hi == lo) return 0;
        return 1 - (d - lo) / (hi - lo);
    }
    // With lo 2 and hi 10, a distance of 4 gives 0.5, and anything past 10 stays at 0.2.
    return lo / std::clamp(d, lo, hi);
}

Spatial Spatialise(const ListenerPose& listener, const Vec3& position, float spatialBlend, float minDistance,
                   float maxDistance, AudioRolloff rolloff) {
    Spatial out;
    const float blend = std::clamp(spatialBlend, 0.0f, 1.0f);
    if (blend <= 0) return out;
    const Vec3 local = glm::inverse(listener.rotation) * (position - listener.position);
    const float distance = glm::length(local);
    // A blend of 0.5 over a falloff of 0.2 gives 1 + (0.2 - 1) * 0.5 = 0.6.
    out.gain = 1 + (DistanceGain(distance, minDistance, maxDistance, rolloff) - 1) * blend;
    // Too close to divide by the length, so pan 0 and the default direction stay.
    if (distance > 1e-4f) {
        out.pan = blend;
        out.direction = local / distance;
    }
    return out;
}

}  // namespace pe
