/*
 * Puts one case ahead of the plant-eater's state machine: a calm deer with a point walks to it,
 * and everything else goes to VnPeaceful.
 */
#include "game/animals/deer_controller.h"

#include "engine/anim/animator.h"
#include "engine/core/object.h"

DeerController::DeerController() {
    ExposeOperation("animatir", [this](std::string_view) { animatir(); });
}

void DeerController::Master() {
    if (state == State::Normal && point) {
        // Arrival is not tested: the destination is renewed on each call, so a point that moves is
        // followed.
        SetAgentPosition(point->position());
        MoveSpeedTowards(SpeedWalk);
        return;
    }
    VnPeaceful::Master();
}

void DeerController::animatir() {
    if (anim) anim->SetEnabled(true);
}
