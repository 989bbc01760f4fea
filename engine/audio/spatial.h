#pragma once
// Where a sound is heard from and how much distance takes off it.
#include "engine/audio/audio_device.h"
#include "engine/math/math.h"

namespace pe {

enum class AudioRolloff {
    Logarithmic,  // gain minDistance / distance, no further fall beyond maxDistance
    Linear,       // full up to minDistance, falling in a straight line to silence at maxDistance
};

struct ListenerPose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
};

// Gain for a sound at `distance` metres. A non-positive minDistance counts as 1 cm; maxDistance is at
// least minDistance.
float DistanceGain(float distance, float minDistance, float maxDistance, AudioRolloff rolloff);

struct Spatial {
    float gain = 1;  // 1 for a two-dimensional sound, DistanceGain for a fully positional one
    float pan = 0;   // VoiceParams::pan: the blend, 0 when the sound sits on the listener
    Vec3 direction{0, 0, 1};
};

// How a sound at `position` with this spatial blend (0: two-dimensional, 1: positional, clamped) is heard
// by the listener; distance falloff and direction fade in together with the blend.
Spatial Spatialise(const ListenerPose& listener, const Vec3& position, float spatialBlend, float minDistance,
                   float maxDistance, AudioRolloff rolloff);

}  // namespace pe
