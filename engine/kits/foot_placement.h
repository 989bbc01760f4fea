#pragma once
// Foot placement: after the animation has posed the legs, each foot is moved up or down (within a limit)
// so that it rests on the ground under it, easing in so the feet do not snap. Switching the component
// off (a character that fell) leaves the feet as the animation has them.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "engine/physics/layers.h"

namespace pe {

class Object;

class FootPlacement : public Component {
  public:
    std::vector<Ref<Object>> feet;
    float footHeight = 0.05f;     // the foot node's height above the sole, metres
    float rayStartHeight = 0.6f;  // how far above the animated foot the ground is searched from
    float maximumAdjust = 0.4f;   // the most a foot is moved, up or down
    float easePerSecond = 12;     // how quickly a foot follows the ground
    uint32_t groundMask = LayerMask::kEverything;

    // The vertical offset given to foot `index` this frame (0 when there is no such foot).
    float adjustment(int index) const;

    void OnLateUpdate() override;
    void OnDisable() override;

  private:
    struct Foot {
        float offset = 0;     // eased vertical offset, metres
        Vec3 placedLocal{0};  // the local position this component gave the node last frame
        bool placed = false;
    };
    void TakeOff(std::size_t i);
    std::vector<Foot> state_;
};

}  // namespace pe
