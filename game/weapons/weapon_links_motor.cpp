// The firearms' side of the first-person controller of the movement kit.
#include "engine/core/object.h"
#include "engine/kits/first_person_controller.h"
#include "game/weapons/weapon_links.h"

namespace weapon_links {

// The result can be empty, so test it before dereferencing; the functions below take a reference
// and check nothing.
pe::Ref<pe::FirstPersonController> FindController(pe::Object& weapon) {
    return pe::Ref<pe::FirstPersonController>(weapon.GetComponentInParent<pe::FirstPersonController>(true));
}

pe::Vec3 Velocity(const pe::FirstPersonController& fps) { return fps.velocity(); }

pe::Vec3 RotationDelta(const pe::FirstPersonController& fps) { return fps.rotationDif(); }

// Sway turns this into roll: a full strafe of 1 tilts the weapon 7 degrees, or 2 while zooming.
float Strafe(const pe::FirstPersonController& fps) { return fps.direction().x; }

// Assigns rather than scales, so calls do not pile up: 0.5 followed by 1 leaves 1.
void SetSensitivityMultiplier(pe::FirstPersonController& fps, float multiplier) {
    fps.sensitivityMultiplierX = multiplier;
    fps.sensitivityMultiplierY = multiplier;
}

void SetNoise(pe::FirstPersonController& fps, bool on) { fps.noise = on; }

// Leaves the on/off flag to SetNoise. Sway calls this on every step it runs, overwriting
// amplitudes set elsewhere.
void SetNoiseAmplitudes(pe::FirstPersonController& fps, float x, float y) {
    fps.noiseX = x;
    fps.noiseY = y;
}

void Boost(pe::FirstPersonController& fps, float multiplier) { fps.Boost(multiplier); }

void Holdbreath(pe::FirstPersonController& fps, float value) { fps.Holdbreath(value); }

void Stun(pe::FirstPersonController& fps, float strength) { fps.Stun(strength); }

}  // namespace weapon_links
