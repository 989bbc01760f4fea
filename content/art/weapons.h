#pragma once
// First-person weapon models, seen from behind the stock (+Z is where the barrel points). Each has a
// "Muzzle" node at the barrel's end (the arrow's tip for the bow) and its moving parts as nodes:
// "Bolt" (rifles), "Scope" (the scoped rifle), "Barrels" (the shotgun, which breaks open), "String" and
// "Arrow" (the bow).
#include "engine/core/scene.h"

namespace art {

enum class WeaponKind { Rifle, ScopedRifle, Shotgun, Bow };
const char* WeaponName(WeaponKind kind);

// The weapon as a new object (on `layer`, which the weapon camera draws) with fog-free
// materials so it stays crisp in front of the eye.
pe::Object& BuildWeapon(pe::Scene& scene, WeaponKind kind, pe::Object* parent = nullptr, int layer = 0);

}  // namespace art
