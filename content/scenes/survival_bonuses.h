#pragma once
// The survival level's pick-ups by the supply crate: an ammunition box and a medicine kit that the player
// takes by walking into them and that come back after a while; the scattered litter of the camp, of
// which each play keeps about half.
#include "content/scenes/hunt_scenes.h"

namespace pe {
class Object;
class Scene;
}  // namespace pe

class VnDamageControll;

namespace content {

namespace names {
inline constexpr const char* kAmmoBonus = "AmmoBonus";
inline constexpr const char* kMedBonus = "MedBonus";
inline constexpr const char* kBonusBurst = "BonusBurst";
}  // namespace names

inline constexpr const char* kBonusBurstPrefab = "Prefabs/Effects/BonusBurst";

// `crate` is the spot the bonuses stand around; `player` gets the BonusSelection.
void AddSurvivalBonuses(pe::Scene& scene, const hunt_kit::Ground& ground, pe::Object& crate,
                        pe::Object& player, VnDamageControll& health);

}  // namespace content
