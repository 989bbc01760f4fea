#pragma once
// The interface's strike arrow in the zombie mode: when a zombie's strike lands, an arrow round the middle
// of the view turns towards where the blow came from and fades out over the next second.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"

namespace pe {
class CanvasGroup;
class Object;
}  // namespace pe

class ZombieStrikeArrow : public pe::Component {
  public:
    pe::Ref<pe::Object> pointer;     // turned about the view's axis; its arrow points up at 0
    pe::Ref<pe::CanvasGroup> group;  // faded out after each strike
    pe::Ref<pe::Object> player;      // whose facing "ahead" is
    float fadeSeconds = 1.2f;
    // Degrees clockwise from straight ahead of the last strike.
    float lastBearingDegrees = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void Struck(pe::Vec3 from);

    std::string TypeName() const override { return "ZombieStrikeArrow"; }
};
