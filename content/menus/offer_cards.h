#pragma once
// The gold offers of the menus: the weapons and locations, each offered on a card the first time the
// gold reaches its price.
namespace pe {
class Object;
class Scene;
}  // namespace pe
class NotificationPurchase;

namespace content {

// The cards open in a row below the top bar of `bar` (the menu's user widget), clear of the menu's buttons.
NotificationPurchase& BuildOfferCards(pe::Scene& scene, pe::Object& bar);

}  // namespace content
