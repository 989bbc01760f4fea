/*
 * Sums a path's legs; fewer than two corners give zero.
 */
#include "engine/nav/nav_types.h"

namespace pe {

float NavPath::Length() const {
    float length = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) length += glm::length(corners[i] - corners[i - 1]);
    return length;
}

}  // namespace pe
