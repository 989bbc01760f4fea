/*
 * Adds a fading, sine-driven offset to the object's local position in each late update while a
 * shake runs. Every update first subtracts the offset in applied_, then computes a new one from
 * the remaining time, so offsets never pile up.
 */
#include "engine/kits/camera_shake.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace pe {

void CameraShake::Shake(float seconds, float strength, const Vec3& axes) {
    if (!std::isfinite(seconds) || !std::isfinite(strength) || seconds <= 0 || strength <= 0) return;
    const float start = std::min(strength * metresPerStrength, maximumAmplitudeMetres);
    // The comparison uses the faded amplitude: a 0.2 m shake at half time stands at 0.1 m, so a
    // new 0.15 m one replaces it.
    if (shaking() && amplitude() >= start) return;
    duration_ = remaining_ = seconds;
    startAmplitude_ = start;
    axes_ = glm::clamp(axes, Vec3(0), Vec3(1));
}

void CameraShake::Stop() {
    remaining_ = 0;
    TakeOff();
}

float CameraShake::amplitude() const {
    if (!shaking() || duration_ <= 0) return 0;
    return startAmplitude_ * remaining_ / duration_;
}

CameraShake* CameraShake::Find(World& world) {
    for (CameraShake* s : world.FindObjectsOfType<CameraShake>())
        if (s->isActiveAndEnabled()) return s;
    return nullptr;
}

void CameraShake::TakeOff() {
    if (applied_ == Vec3(0)) return;
    object().SetLocalPosition(object().localPosition() - applied_);
    applied_ = Vec3(0);
}

void CameraShake::OnLateUpdate() {
    // Comes before the shaking check, so the last offset is removed even when the shake has ended.
    TakeOff();
    if (!shaking()) return;
    const float dt = time().deltaTime;
    remaining_ = std::max(0.0f, remaining_ - dt);
    if (!shaking()) return;
    phase_ += dt * frequencyHz * 2 * kPi;
    // Each axis swings on its own frequency, so the jitter does not run along one line.
    const float a = amplitude();
    applied_ = Vec3(std::sin(phase_ * 1.00f) * axes_.x, std::sin(phase_ * 1.37f + 1.3f) * axes_.y,
                    std::sin(phase_ * 0.83f + 2.1f) * axes_.z) *
               a;
    object().SetLocalPosition(object().localPosition() + applied_);
}

// Also clears the remaining time, so enabling the component again does not resume the old shake.
void CameraShake::OnDisable() { Stop(); }

}  // namespace pe
