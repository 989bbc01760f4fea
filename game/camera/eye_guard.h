#pragma once
// Keeps the player's eye out of solid things. The eye sits near the top of the body's capsule, which the
// motor keeps clear, but a shake, a tall obstacle or a leaning pose can carry it past the capsule's
// edge; a ray from the middle of the body to the eye finds what lies between, and the eye is drawn back
// short of it by the near plane's reach, so no view starts inside the truck or an animal. Works like the
// camera shake: it takes its own offset off before the others move the eye and puts it back after.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"

namespace pe {
class Camera;
class CharacterMotor;
}  // namespace pe

class EyeGuard : public pe::Component {
  public:
    pe::Ref<pe::CharacterMotor> body;  // the player's capsule, the safe place the probe starts from
    pe::Ref<pe::Camera> view;          // the eye's camera, whose near plane the gap must hold
    uint32_t mask = 0xFFFFFFFFu;       // what the eye must not enter

    // The offset the guard puts on the eye now (zero when nothing is near).
    const pe::Vec3& offset() const { return applied_; }
    // The distance from the eye to the far corner of the camera's near plane: the least gap to keep.
    float NearReachM() const;

    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    std::string TypeName() const override { return "EyeGuard"; }

  private:
    void TakeOff();
    pe::Vec3 applied_{0};
};
