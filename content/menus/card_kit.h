#pragma once
// What the choosing screens' cards are drawn with: the interface's sprites by name and pictures placed in
// a card, and the card colour they share.
#include <memory>
#include <string>

#include "engine/math/math.h"

namespace pe {
class Image;
class SnapCarousel;
class Widget;
class Object;
class Scene;
struct Sprite;
}  // namespace pe

namespace content::card_kit {

inline constexpr pe::Color kCard{0.2f, 0.28f, 0.19f, 0.96f};

// The sprite "Sprites/UI/<name>".
std::shared_ptr<const pe::Sprite> Sprite(pe::Scene& scene, const std::string& name);
// A picture of `size` (kept at its aspect) whose centre sits `position` from the parent's; it takes no
// pointer.
pe::Image& Picture(pe::Scene& scene, const std::string& name, pe::Object& parent, const std::string& sprite,
                   pe::Vec2 position, pe::Vec2 size, pe::Color color = {1, 1, 1, 1});

// A clipped, shaded view of `viewSize` centred `centre` from the parent's centre, named `name`, and the
// content under it that a carousel on the view moves; returns the content.
pe::Widget& CardView(pe::Scene& scene, pe::Object& parent, const std::string& name, pe::Vec2 centre,
                     pe::Vec2 viewSize);

// A carousel of cards `spacing` apart in a clipped, shaded view of `viewSize` centred `centre` from the
// parent's centre; its cards go under the carousel's content.
pe::SnapCarousel& CardRow(pe::Scene& scene, pe::Object& parent, const std::string& name, pe::Vec2 centre,
                          pe::Vec2 viewSize, float spacing);

}  // namespace content::card_kit
