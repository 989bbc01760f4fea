#pragma once
// Generates points on the ground on a square grid: one per grid node with ground (a collider tagged
// "ground") below it, each moved down to the ground's height.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace pe {
class Object;
}

class VnCreaterPoints : public pe::Component {
  public:
    // The name every generated point carries.
    static constexpr const char* kPointName = "VnPoint";

    pe::Ref<pe::Object> objToSpawn;  // parent of the generated points
    int32_t step = 1;                // grid spacing
    int32_t scale = 0;               // side of the square area
    float y = 0;                     // height from which the ground is sought
    bool gizmos = false;             // editor display only
    std::vector<pe::Ref<pe::Object>> points;

    void OnStart() override;
};
