#pragma once
// What every kind of weapon finds of the hunter's rig and shares of its sway: the two view cameras, and
// the pace-dependent bob of the model with the Euler angles its rest pose is given in.
#include "engine/core/ref.h"
#include "engine/math/math.h"

namespace pe {
class Camera;
class FirstPersonController;
class World;
}  // namespace pe

namespace weapon_rig {

// The scene's "WeaponCamera" and "FPSCamera" cameras; each empty when the scene has none.
void FindCameras(pe::World& world, pe::Ref<pe::Camera>& weaponCamera, pe::Ref<pe::Camera>& viewCamera);

// The model's bob at `timeSeconds` for the hunter's pace: still, walking or running.
pe::Vec2 Bob(const pe::FirstPersonController& fps, float timeSeconds);

// Euler angles in degrees of a rotation made by pe::EulerDegrees (yaw, then pitch, then roll).
pe::Vec3 EulerOf(const pe::Quat& q);

}  // namespace weapon_rig
