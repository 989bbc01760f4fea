/*
 * Hangs a small red counter on a button and gives the Notification component what it needs to
 * count with: a name, price, ownership mark and unlock mark for each weapon and location on sale.
 * The dot and its label are handed over as pointers, hidden and empty at first.
 */
#include "content/menus/shop_badge.h"

#include "content/menus/menu_kit.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "game/core/shop_catalog.h"
#include "game/rewards/notification.h"

namespace content {

using namespace menu_kit;

Notification& AddShopBadge(pe::Scene& scene, pe::Object& button) {
    auto& badge = button.AddComponent<Notification>();
    // The selection screen sells the weapons and the locations for gold; what everybody owns is not sold.
    const ShopCatalog& shop = Shop::catalog;
    // An item without a mark is left out, since its purchase could not be looked up.
    for (const auto* list : {&shop.weapons, &shop.locations})
        for (const ShopItem& item : *list)
            if (!item.unlockItem && !item.mark.empty())
                badge.items.push_back({item.name, item.price, item.mark, ShopCatalog::kUnlockMark});

    pe::Image& dot = Panel(scene, "ShopBadge", button, {0, 0}, {40, 40});
    // Anchor and pivot are both the top-right corner, so the dot sticks out 10 units beyond the
    // button there.
    dot.Place({1, 1}, {10, 10}, {40, 40}, {1, 1});
    dot.color = pe::Color{0.85f, 0.2f, 0.15f, 1};
    dot.raycastTarget = false;
    pe::Label& count = Text(scene, "ShopBadgeCount", dot.object(), {0, 0}, {40, 40}, "", 24);
    count.raycastTarget = false;
    badge.numberImage = &dot.object();
    badge.numberText = &count;
    dot.object().SetActive(false);
    return badge;
}

}  // namespace content
