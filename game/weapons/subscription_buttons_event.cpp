/*
 * Adds the touch controller's static handlers to whichever of the four controls are set, and skips
 * the others.
 */
#include "game/weapons/subscription_buttons_event.h"

#include "engine/ui/button.h"
#include "game/weapons/fps_input_mobile_controller.h"

void SubscriptionButtonsEvent::OnStart() {
    if (auto* b = zoom.Get()) b->onClick.Add(&FPSInputMobileController::OnZoom);
    if (auto* b = shot.Get()) b->onClick.Add(&FPSInputMobileController::OnShot);
    if (auto* b = reload.Get()) b->onClick.Add(&FPSInputMobileController::OnReload);
    if (auto* trigger = run.Get()) {
        // The lambdas only drop the pointer event, because OnRun and OnWalk are called without
        // arguments.
        trigger->onPointerDown.Add([](const pe::PointerEvent&) { FPSInputMobileController::OnRun(); });
        trigger->onPointerUp.Add([](const pe::PointerEvent&) { FPSInputMobileController::OnWalk(); });
    }
}
