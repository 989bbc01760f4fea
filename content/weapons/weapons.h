#pragma once
// The firearms a hunter can carry, registered as templates "Prefabs/Weapon/<name>", and what the player's
// rig needs to know of them.
#include <string>
#include <vector>

#include "engine/core/template.h"

namespace pe {
class World;
}

namespace content {

// The layer the weapon models are on: the player's weapon camera draws it, the view camera does not, and
// the aim ray passes through it.
inline constexpr int kWeaponLayer = 8;
// Ejected cases and other small debris the aim ray passes through ("Ignore Raycast").
inline constexpr int kIgnoreRaycastLayer = 2;

// Template names by weapon number: what the weapon holder's `guns` lists and `VnGameSetting::Gun` indexes.
const std::vector<std::string>& WeaponTemplateNames();

// The template of one weapon by name; null for an unknown name.
pe::TemplateRef MakeWeaponTemplate(const std::string& name);

// Registers every weapon template under "Prefabs/Weapon/".
void RegisterWeapons(pe::World& world);

}  // namespace content
