/*
 * Finds the first-person controller and splits a wanted look between the body's yaw and the view's
 * pitch.
 */
#include "content/commands/player_look.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/kits/first_person_controller.h"

namespace commands {

pe::FirstPersonController* PlayerLook(pe::World& world) {
    return world.FindObjectOfType<pe::FirstPersonController>();
}

void TurnLook(pe::FirstPersonController& fps, float yawDeg, float pitchDeg) {
    const pe::Vec3 offset = fps.viewOffsetDegrees();  // x: down positive, y: yaw
    // For yaw 90 with an offset of 3 the body turns to 87; the view's local yaw adds the 3.
    fps.object().SetRotation(glm::angleAxis((yawDeg - offset.y) * pe::kDegToRad, pe::Vec3(0, 1, 0)));
    fps.SetPitchDegrees(pitchDeg + offset.x);
    if (pe::Object* view = fps.view.Get())
        view->SetLocalRotation(pe::EulerDegrees(-fps.pitchDegrees() + offset.x, offset.y, 0));
}

}  // namespace commands
