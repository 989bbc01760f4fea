#pragma once
// The part of an image's rectangle that a fill covers, for the renderer (and for tests): triangles in
// coordinates normalised to the rectangle, (0, 0) lower left to (1, 1) upper right, which double as the
// fraction of the sprite's UV rectangle.
#include <array>
#include <vector>

#include "engine/ui/image.h"

namespace pe {

using FillTriangle = std::array<Vec2, 3>;

// Empty for amount 0; the whole rectangle (as two or more triangles) for amount 1.
std::vector<FillTriangle> FillTriangles(FillMethod method, int origin, float amount, bool clockwise);
// The triangles of an image as it stands.
std::vector<FillTriangle> FillTriangles(const Image& image);
// The area the triangles cover, as a fraction of the rectangle.
float FilledArea(const std::vector<FillTriangle>& triangles);

}  // namespace pe
