#pragma once
// The badge on the button that leads to the selection screen, the game's shop: how many of its weapons and
// locations the player can buy now.
namespace pe {
class Object;
class Scene;
}  // namespace pe
class Notification;

namespace content {

// Puts the badge "ShopBadge" in the corner of `button`, counting what the selection screen sells.
Notification& AddShopBadge(pe::Scene& scene, pe::Object& button);

}  // namespace content
