#pragma once
// The free bonus of the menus: a button beside the gold that counts down to the next bonus and opens its
// panel, and the panel with the countdown, the collect button and what the last collection added.
namespace pe {
class Object;
class Scene;
}  // namespace pe
class FreeBonus;

namespace content {

inline constexpr int kBonusWaitingMinutes = 360;
inline constexpr int kBonusGold = 100;

// The button goes into `bar` (the menu's user widget), the panel into `screen`, hidden until it opens.
FreeBonus& BuildFreeBonus(pe::Scene& scene, pe::Object& bar, pe::Object& screen);

}  // namespace content
