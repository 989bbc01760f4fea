/*
 * Pulls the eye back along the line from the body's middle when a ray finds something before it or
 * just behind it. The offset is kept in applied_, removed in OnUpdate and worked out afresh in
 * OnLateUpdate, so other code moves the eye from its unguarded position.
 */
#include "game/camera/eye_guard.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/camera.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/character_motor.h"
#include "engine/physics/physics_world.h"

float EyeGuard::NearReachM() const {
    const pe::Camera* camera = view.Get();
    if (!camera) return 0.1f;
    // The widest screen the game meets is about 2.2 : 1; allow for it rather than read the window.
    constexpr float kWidestAspect = 2.2f;
    const float halfHeight = camera->nearClip * std::tan(camera->fieldOfView * 0.5f * pe::kDegToRad);
    const float halfWidth = halfHeight * kWidestAspect;
    // For a near plane at 0.1 and a 60 degree field of view, the half sizes are about 0.058 and
    // 0.127, giving a reach of about 0.17.
    return std::sqrt(camera->nearClip * camera->nearClip + halfHeight * halfHeight + halfWidth * halfWidth);
}

void EyeGuard::TakeOff() {
    if (applied_ == pe::Vec3(0)) return;
    object().SetLocalPosition(object().localPosition() - applied_);
    // Zeroing the offset makes a repeated call harmless; it can be subtracted only once.
    applied_ = pe::Vec3(0);
}

void EyeGuard::OnUpdate() { TakeOff(); }

void EyeGuard::OnDisable() { TakeOff(); }

void EyeGuard::OnLateUpdate() {
    // Taken off again here, so the probe measures the unguarded eye even if OnUpdate has not run
    // since the last offset.
    TakeOff();
    pe::CharacterMotor* motor = body.Get();
    auto* physics = world().Service<pe::PhysicsWorld>();
    // A legal absence: a scene built without physics or a hunter has nothing to guard against.
    if (!motor || !physics) return;
    pe::Object& eye = object();
    const pe::Vec3 from = motor->object().position() + pe::Vec3(0, motor->height() * 0.5f, 0);
    const pe::Vec3 to = eye.position();
    const pe::Vec3 reach = to - from;
    const float length = glm::length(reach);
    const float keep = NearReachM();
    // With the eye at the body's middle there is no direction to normalise.
    if (length < 1e-5f) return;
    const pe::Vec3 direction = reach / length;
    auto hit = physics->Raycast(from, direction, length + keep, mask, pe::QueryTriggers::Ignore, motor);
    if (!hit || hit->distance >= length + keep) return;
    // With the eye 0.8 away, a hit at 0.6 and a gap of 0.17, the eye may sit at 0.43 and shifts
    // back by 0.37. The floor of zero stops it from passing behind the start.
    const float allowed = std::max(0.0f, hit->distance - keep);
    const pe::Vec3 worldShift = direction * (allowed - length);
    const pe::Object* parent = eye.parent();
    // The w of 0 makes this a direction, so the parent's translation does not enter the shift.
    const pe::Vec3 localShift =
        parent ? pe::Vec3(parent->WorldToLocal() * pe::Vec4(worldShift, 0)) : worldShift;
    applied_ = localShift;
    eye.SetLocalPosition(eye.localPosition() + applied_);
}
