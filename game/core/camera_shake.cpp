#include "game/core/camera_shake.h"

#include "engine/core/check.h"
#include "engine/kits/camera_shake.h"

void CameraShake::Shake(float seconds, float strength, bool verticalOnly) {
    GameState* state = GameState::Current();
    if (!PE_REQUIRE(state, "camera shake asked for with no world current")) return;
    pe::Ref<pe::CameraShake>& kit = found_;
    if (!kit || !kit->isActiveAndEnabled()) kit = pe::CameraShake::Find(state->world());
    // A scene without the hunter has no camera to shake: a legal state.
    if (!kit) return;
    kit->Shake(seconds, strength, verticalOnly ? pe::Vec3(0, 1, 0) : pe::Vec3(1, 1, 1));
}
