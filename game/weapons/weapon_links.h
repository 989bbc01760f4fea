#pragma once
// Every call the firearms make into other subsystems: the first-person controller of the movement kit,
// the animals' hit zones and alarm triggers, the achievements and the shot statistics. Kept in one place
// so the weapon code reads as the weapon's own rules.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "engine/physics/physics_world.h"

namespace pe {
class FirstPersonController;
class Object;
}  // namespace pe

namespace weapon_links {

// --- the first-person controller (movement kit)
// The controller among the weapon's parents; empty when it has none.
pe::Ref<pe::FirstPersonController> FindController(pe::Object& weapon);
pe::Vec3 Velocity(const pe::FirstPersonController& fps);
// The change of the look rotation during the last step, Euler degrees.
pe::Vec3 RotationDelta(const pe::FirstPersonController& fps);
// The strafe input, -1..1.
float Strafe(const pe::FirstPersonController& fps);
void SetSensitivityMultiplier(pe::FirstPersonController& fps, float multiplier);
void SetNoise(pe::FirstPersonController& fps, bool on);
void SetNoiseAmplitudes(pe::FirstPersonController& fps, float x, float y);
void Boost(pe::FirstPersonController& fps, float multiplier);
void Holdbreath(pe::FirstPersonController& fps, float value);
void Stun(pe::FirstPersonController& fps, float strength);

// --- animals
// True when the object carries a hit zone.
bool CarriesHitZone(const pe::Object* object);
// Hands the hit to the hit zone on the struck collider's object (nothing when there is none).
void DeliverHit(const pe::RaycastHit& hit, const pe::Vec3& direction, pe::Object* bullet, float damage);
// Alarms the animal trigger of every struck collider that carries one.
void AlarmAnimals(const std::vector<pe::RaycastHit>& hits);

// --- achievements and statistics (each skipped when its controller is absent)
void Achievement(std::string_view id, int amount);
void ClearAchievement(std::string_view id);
void StatisticShot();
void StatisticHit();
void StatisticMiss();
void StatisticChooseWeapon(int32_t weaponIndex);

}  // namespace weapon_links
