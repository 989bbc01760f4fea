#pragma once
// The sun: a directional light shining along its object's forward (+Z). The renderer uses the first enabled
// one; without any, the scene is lit from above at a slant.
#include "engine/core/component.h"
#include "engine/math/math.h"

namespace pe {

class Light : public Component {
  public:
    Color color{1.0f, 0.96f, 0.88f, 1};
    float intensity = 1.0f;
};

}  // namespace pe
