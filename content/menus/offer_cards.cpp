/*
 * Prepares the purchase offers shown in the menu: a row object with a NotificationPurchase
 * component, a template for its cards, and a list of items taken from the shop catalog. Only the
 * card's look is defined here; the component receives the template and the items and does the
 * rest. Offers therefore follow the catalog without a second list to maintain.
 */
#include "content/menus/offer_cards.h"

#include "game/core/shop_catalog.h"

#include <string>

#include "content/menus/menu_kit.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "game/offers/notification_purchase.h"

namespace content {

using namespace menu_kit;

namespace {

// The card's size and the spacing of the row both derive from this value.
constexpr pe::Vec2 kCardSize{220, 120};

// Fills an object supplied by the template with an icon, texts and two buttons. Title and price
// stay empty because the template belongs to no particular item.
void BuildCard(pe::Object& card) {
    pe::Scene& scene = card.scene();
    auto& back = card.AddComponent<pe::Image>();
    back.sprite = scene.world().resources().Load<pe::Sprite>("Sprites/UI/Panel");
    back.color = kPanel;
    // The card hangs from the middle of its parent's top edge, starting 118 below it.
    back.Place({0.5f, 1}, {0, -118}, kCardSize, {0.5f, 1});
    auto& icon = scene.Create("Icon", &card).AddComponent<pe::Image>();
    icon.Place({0, 1}, {10, -10}, {48, 48}, {0, 1});
    icon.color = kTitle;
    icon.raycastTarget = false;
    pe::Label& title = Text(scene, "Title", card, {0, 0}, {140, 30}, "", 22);
    // Text centres its label, so it is placed again from the card's top left corner. The icon ends
    // at 10 + 48 = 58, which leaves 8 before the title at 66. The title ends 38 below the top,
    // just where the price begins.
    title.Place({0, 1}, {66, -8}, {140, 30}, {0, 1});
    title.alignment = pe::TextAlignment::MiddleLeft;
    pe::Label& price = Text(scene, "Price", card, {0, 0}, {140, 26}, "", 22);
    price.Place({0, 1}, {66, -38}, {140, 26}, {0, 1});
    price.alignment = pe::TextAlignment::MiddleLeft;
    price.color = kTitle;
    pe::Button& buy = Button(scene, "BuyButton", card, {0, 0}, {150, 40}, "[buy]", 24);
    // Replaces Button's centred placement with one at the bottom edge. The button covers 70 to 110
    // below the top of the 120 high card, clear of the price, which ends at 64.
    buy.object().GetComponent<pe::Widget>()->Place({0.5f, 0}, {0, 10}, {150, 40}, {0.5f, 0});
    pe::Button& exit = Button(scene, "Exit", card, {0, 0}, {36, 36}, "X", 22);
    exit.object().GetComponent<pe::Widget>()->Place({1, 1}, {-4, -4}, {36, 36}, {1, 1});
}

}  // namespace

NotificationPurchase& BuildOfferCards(pe::Scene& scene, pe::Object& bar) {
    pe::Object& row = scene.Create("OfferCards", &bar);
    row.AddComponent<pe::Widget>().Stretch();
    auto& offers = row.AddComponent<NotificationPurchase>();
    offers.root = &row;
    offers.itemTemp = pe::MakeTemplate("OfferCard", BuildCard);
    // The step includes the card's own width: 220 + 16 = 236, so 16 remain free between
    // neighbours.
    offers.cardSpacing = kCardSize.x + 16;
    pe::Resources& resources = scene.world().resources();
    // Each icon is loaded once, and all items of its kind share it.
    const auto gun = resources.Load<pe::Sprite>("Sprites/UI/Ammo");
    const auto map = resources.Load<pe::Sprite>("Sprites/UI/Door");
    // Every weapon and location the shop sells, by the shop's own ownership marks and prices, so that a
    // card and the shop sell the same thing under the same mark (weapons are named by localization keys,
    // locations by their names).
    const ShopCatalog& shop = Shop::catalog;
    // Only weapons get a titleKey; for a location it stays empty and the title is its plain name.
    // `gun` and `map` are always opposites.
    auto item = [](const ShopItem& sold, const std::shared_ptr<const pe::Sprite>& icon, bool isGun) {
        return NotificationPurchase::Items{.icon = icon,
                                           .title = sold.name,
                                           .titleKey = isGun ? sold.name : std::string(),
                                           .price = sold.price,
                                           .gun = isGun,
                                           .map = !isGun,
                                           .namePlefs = sold.mark,
                                           .key = ShopCatalog::kUnlockMark};
    };
    // Starts from an empty list so that it holds catalog entries alone, weapons first and then
    // locations, each in catalog order.
    offers.items.clear();
    // Entries flagged unlockItem and those with a price of 0 or less get no card.
    for (const ShopItem& w : shop.weapons)
        if (!w.unlockItem && w.price > 0) offers.items.push_back(item(w, gun, true));
    for (const ShopItem& l : shop.locations)
        if (!l.unlockItem && l.price > 0) offers.items.push_back(item(l, map, false));
    return offers;
}

}  // namespace content
