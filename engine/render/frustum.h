#pragma once
// The six planes of a camera's view volume, for skipping what the camera cannot see.
#include <array>

#include "engine/math/math.h"
#include "engine/render/mesh.h"

namespace pe {

class Frustum {
  public:
    // From a projection * view matrix (OpenGL clip space).
    explicit Frustum(const Mat4& viewProjection);
    // False only when the box lies wholly outside one plane (a box near a corner may pass: conservative).
    bool Intersects(const Aabb& box) const;

  private:
    std::array<Vec4, 6> planes_;  // xyz normal pointing inside, w distance
};

}  // namespace pe
