#pragma once
// A small picture of each hunting level, drawn into a texture: the location's sky and hills (three
// locations of five levels each, in level order), a sun, and one dot per level of the location up to this
// one. Registered as "Sprites/UI/LevelPicture<n>".
#include <memory>
#include <string>
#include <vector>

namespace pe {
class Resources;
struct Sprite;
}  // namespace pe

namespace art {

std::string LevelPictureName(int level);
// Registers the pictures of `count` levels (once per registry) and returns their sprites in level order.
std::vector<std::shared_ptr<const pe::Sprite>> LevelPictures(pe::Resources& resources, int count);

}  // namespace art
