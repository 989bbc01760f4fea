#include "engine/kits/first_person_controller.h"

#include <cmath>

#include "engine/camera/camera.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/character_motor.h"

namespace pe {

namespace {

// How fast the sway noise fades in and out when it is switched, per second.
constexpr float kNoiseFadePerSecond = 2;

float Finite(float v) { return std::isfinite(v) ? v : 0.0f; }

}  // namespace

void FirstPersonController::OnCreate() {
    if (!motor) motor = object().GetComponent<CharacterMotor>();
    if (!view) {
        object().ForEachInHierarchy([&](Object& o) {
            if (!view && &o != &object() && o.GetComponent<Camera>()) view = &o;
        });
    }
}

void FirstPersonController::OnDisable() {
    // A switched-off controller must not leave the body walking on its last input.
    direction_ = Vec3(0);
    if (auto* body = motor.Get()) body->Move(Vec3(0));
    mouseDirection = Vec2(0);
    rotationDif_ = Vec3(0);
}

void FirstPersonController::Move(const Vec3& input) {
    direction_ = glm::clamp(Vec3(Finite(input.x), Finite(input.y), Finite(input.z)), Vec3(-1), Vec3(1));
    if (auto* body = motor.Get()) body->Move(direction_);
}

void FirstPersonController::Boost(float multiplier) {
    if (auto* body = motor.Get()) body->speedMultiplier = std::max(0.0f, Finite(multiplier));
}

void FirstPersonController::Holdbreath(float value) { breathHolderValtarget = Clamp01(Finite(value)); }

void FirstPersonController::Stun(float strength) {
    kick_ = std::clamp(kick_ + Finite(strength), 0.0f, maximumKickDegrees);
}

Vec3 FirstPersonController::velocity() const {
    if (auto* body = motor.Get()) return body->velocity();
    return Vec3(0);
}

float FirstPersonController::yawDegrees() const {
    Vec3 f = object().forward();
    return std::atan2(f.x, f.z) * kRadToDeg;
}

void FirstPersonController::SetPitchDegrees(float pitch) {
    pitch_ = std::clamp(Finite(pitch), minimumPitchDegrees, maximumPitchDegrees);
}

void FirstPersonController::OnLateUpdate() {
    const float dt = time().deltaTime;
    ApplyLook(dt);
    ApplyView(dt);
}

void FirstPersonController::ApplyLook(float) {
    const Vec2 look(Finite(mouseDirection.x), Finite(mouseDirection.y));
    mouseDirection = Vec2(0);
    // Look input is a per-frame amount (mouse motion is), so it is not scaled by the frame time.
    const float yawStep = look.x * sensitivityX * sensitivityMultiplierX * degreesPerLookUnit;
    const float pitchStep = look.y * sensitivityY * sensitivityMultiplierY * degreesPerLookUnit;
    const float oldPitch = pitch_;
    SetPitchDegrees(pitch_ + pitchStep);
    if (yawStep != 0) {
        const float yaw = yawDegrees() + yawStep;
        object().SetRotation(glm::angleAxis(yaw * kDegToRad, Vec3(0, 1, 0)));
    }
    // Euler x grows downwards, so looking up is a negative change.
    rotationDif_ = Vec3(oldPitch - pitch_, yawStep, 0);
}

void FirstPersonController::ApplyView(float dt) {
    breathHolderVal = MoveTowards(breathHolderVal, Clamp01(breathHolderValtarget), breathRatePerSecond * dt);
    kick_ = MoveTowards(kick_, 0, kickRecoveryDegreesPerSecond * dt);
    noiseEnvelope_ = MoveTowards(noiseEnvelope_, noise ? 1.0f : 0.0f, kNoiseFadePerSecond * dt);
    noiseTime_ += dt;

    // Two sines of unrelated frequencies per axis: a wander that never visibly repeats.
    const float unsteady = 1 + unsteadyNoiseFactor * (1 - Clamp01(breathHolderVal));
    const auto t = static_cast<float>(noiseTime_ * 2 * kPi * noiseFrequencyHz);
    const float wanderX = 0.6f * std::sin(t) + 0.4f * std::sin(2.3f * t + 1.1f);
    const float wanderY = 0.6f * std::cos(0.8f * t + 0.4f) + 0.4f * std::sin(1.9f * t + 2.0f);
    const float amount = unsteady * noiseEnvelope_;
    offset_ = Vec3(-wanderY * noiseY * amount - kick_, wanderX * noiseX * amount, 0);

    if (Object* node = view.Get()) node->SetLocalRotation(EulerDegrees(-pitch_ + offset_.x, offset_.y, 0));
}

}  // namespace pe
