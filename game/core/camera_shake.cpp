/*
 * Passes static shake requests to the kit beside the registered component. OnCreate must run
 * first, as it finds the kit and sets instance.
 */
#include "game/core/camera_shake.h"

#include "engine/core/check.h"
#include "engine/core/object.h"
#include "engine/kits/camera_shake.h"

void CameraShake::Shake(float seconds, float strength, bool verticalOnly) {
    CameraShake* shake = instance.Get();
    if (!shake || !shake->kit_) return;  // no hunter in this scene: a legal state
    // The vector selects the shaken axes: (0, 1, 0) leaves only the vertical one.
    shake->kit_->Shake(seconds, strength, verticalOnly ? pe::Vec3(0, 1, 0) : pe::Vec3(1, 1, 1));
}

void CameraShake::OnCreate() {
    kit_ = object().GetComponent<pe::CameraShake>();
    PE_REQUIRE(kit_, "the game's camera shake needs the camera-shake kit on its object");
    instance = this;
}
