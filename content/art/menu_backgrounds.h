#pragma once
// The menus' background pictures, painted by code: each location in winter and in summer, in the order
// of BackgroundSeter::BackgroundPicture (location l's winter is 2l, its summer 2l + 1). Registered as
// "Sprites/UI/Background<n>".
#include <memory>
#include <string>
#include <vector>

namespace pe {
class Resources;
struct Sprite;
}  // namespace pe

namespace art {

inline constexpr int kBackgroundPictures = 6;

std::string BackgroundPictureName(int number);
// Registers the pictures (once per registry) and returns their sprites in number order.
std::vector<std::shared_ptr<const pe::Sprite>> BackgroundPictures(pe::Resources& resources);

}  // namespace art
