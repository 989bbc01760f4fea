/*
 * Adds a random offset to the object's local position and takes it off again before adding the
 * next, so movement from elsewhere is kept. Start sets time and size, OnLateUpdate applies them
 * frame by frame, and OnDisable removes what is left.
 */
#include "game/camera/camera_shake.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

void CameraShake::Shake(float seconds, float strength, bool verticalOnly) {
    if (instance) instance->Start(seconds, strength, verticalOnly);
}

void CameraShake::Start(float seconds, float strength, bool verticalOnly) {
    const float amplitude = std::min(maxAmplitudeM, strength * metresPerStrength);
    // Compared with the running shake's full amplitude, not its faded one; an equal shake restarts
    // the time.
    if (shaking() && amplitude < amplitude_) return;
    remaining_ = seconds;
    amplitude_ = amplitude;
    vertical_ = verticalOnly;
}

void CameraShake::OnLateUpdate() {
    if (remaining_ <= 0 && applied_ == pe::Vec3(0)) return;
    pe::Object& o = object();
    pe::Vec3 base = o.localPosition() - applied_;
    applied_ = pe::Vec3(0);
    if (remaining_ > 0) {
        remaining_ -= time().deltaTime;
        pe::Random& r = world().random();
        // Full strength until the last 0.2 seconds, then linear: half at 0.1 seconds left, none at
        // zero.
        const float fade = std::clamp(remaining_ / 0.2f, 0.0f, 1.0f);
        const float a = amplitude_ * fade;
        applied_ = vertical_ ? pe::Vec3(0, r.Range(-a, a), 0)
                             : pe::Vec3(r.Range(-a, a), r.Range(-a, a), r.Range(-a, a));
    }
    o.SetLocalPosition(base + applied_);
}

void CameraShake::OnDisable() {
    object().SetLocalPosition(object().localPosition() - applied_);
    applied_ = pe::Vec3(0);
    remaining_ = 0;
}
