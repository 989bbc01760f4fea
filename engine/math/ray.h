#pragma once
// A half-line in world space: where it starts and which way it points.
#include "engine/math/math.h"

namespace pe {

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};  // unit length
    Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace pe
