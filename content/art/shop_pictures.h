#pragma once
// The pictures of the selection screens, painted by code: a portrait of each weapon and backpack, a view of
// each location and a picture of each mission. Registered (made on first load) as the sprites
// "Sprites/UI/Weapon<i>", "Sprites/UI/Backpack<i>", "Sprites/UI/Location<i>" and
// "Sprites/UI/Mission<l>_<m>" (location l, mission m), with their textures under "Textures/UI/".
#include <functional>
#include <string>

#include "engine/math/math.h"

namespace pe {
class Resources;
}

namespace art {

inline constexpr int kPictureLocations = 3;
inline constexpr int kPictureMissions = 5;
inline constexpr int kPictureWeapons = 5;
inline constexpr int kPictureBackpacks = 3;

std::string WeaponPicture(int weapon);
std::string BackpackPicture(int backpack);
std::string LocationPicture(int location);
std::string MissionPicture(int location, int mission);

void RegisterShopPictures(pe::Resources& resources);

// A location's view at x, y in 0..1 (y = 0 at the bottom); `hour` in 0..1 tints the sky from dawn through
// noon to dusk.
pe::Color LocationView(int location, float hour, float x, float y);
// Registers a w × h picture painted from `colour(x, y)` as "Sprites/UI/<name>" (its texture
// "Textures/UI/<name>"), made on first load.
void RegisterPicture(pe::Resources& resources, const std::string& name, int w, int h,
                     std::function<pe::Color(float x, float y)> colour);

}  // namespace art
