/*
 * Offers unlockable items on cards once the gold covers their price. While the cards' parent is
 * shown, OnUpdate drops cards whose item is owned, opens cards for affordable items as places
 * allow, then switches the buy buttons by the current gold. Open and Close must change `itemsObj`
 * and `ind` together: the same position in both stands for one card and its item, and OnUpdate
 * looks up owner state and price that way. The offer flag lives in the preferences, ownership in
 * the game settings.
 */
#include "game/offers/notification_purchase.h"

#include "game/core/text_table.h"

#include <algorithm>

#include "engine/core/check.h"
#include "engine/core/object.h"
#include "engine/core/prefs.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "game/core/money_transaction.h"
#include "game/core/sounds.h"
#include "game/core/vn_game_setting.h"

// A title with nothing stored counts as not offered yet. Items with equal titles share one flag,
// and changing a title makes its offer new again.
bool NotificationPurchase::Items::Show() const { return pe::Prefs::Main().GetInt(title, 0) != 0; }

void NotificationPurchase::Items::SetShow(bool shown) const {
    pe::Prefs::Main().SetInt(title, shown ? 1 : 0);
}

// `map` picks where ownership is read, while Buy picks by `gun` where it is written, so the two
// agree only for an item with exactly one of them set. An item without an unlock key never counts
// as owned.
bool NotificationPurchase::Items::Owned() const {
    const std::string stored =
        map ? VnGameSetting::GetBuyMap(namePlefs) : VnGameSetting::GetBuyWeaponst(namePlefs);
    return !namePlefs.empty() && stored == key;
}

NotificationPurchase::NotificationPurchase() {
    ExposeOperation("Buy", [this](std::string_view index) {
        const int32_t i = static_cast<int32_t>(std::strtol(std::string(index).c_str(), nullptr, 10));
        // Only an item with an open card can be bought this way. The loop has to end with the
        // purchase, because Buy may close the card and shift both lists.
        for (std::size_t p = 0; p < ind.size(); ++p)
            if (ind[p] == i) return Buy(i, itemsObj[p].Get());
    });
}

int32_t NotificationPurchase::Money() { return VnGameSetting::Money(); }

void NotificationPurchase::OnUpdate() {
    pe::Object* parent = root.Get();
    // A menu screen that is not shown keeps its offers for later.
    if (!parent || !parent->activeInHierarchy()) return;
    // Close removes the entry at p and the next one slides into its place, so p moves on only past
    // a card that stays.
    for (std::size_t p = 0; p < ind.size();) {
        // Bought elsewhere (the shop, another card): the offer has nothing left to sell.
        if (!itemsObj[p] || items[static_cast<std::size_t>(ind[p])].Owned()) {
            Close(itemsObj[p].Get());
            continue;
        }
        ++p;
    }
    // Earlier items get the free places first. The flag is set as the offer is made, so a card
    // dismissed with Exit is not opened again on the next frame.
    for (std::size_t i = 0; i < items.size() && ind.size() < static_cast<std::size_t>(maxOpen); ++i) {
        const Items& item = items[i];
        if (Money() >= item.price && !item.Show() && !item.Owned()) {
            item.SetShow(true);
            Open(static_cast<int32_t>(i));
        }
    }
    for (std::size_t p = 0; p < ind.size(); ++p) {
        pe::Object* card = itemsObj[p].Get();
        if (!card) continue;
        // Gold can change while a card is open, so this is checked anew on each pass; Exit is left
        // alone and works at any balance.
        const bool affordable = Money() >= items[static_cast<std::size_t>(ind[p])].price;
        for (pe::Button* button : card->GetComponentsInChildren<pe::Button>())
            if (button->object().name != "Exit") button->interactable = affordable;
    }
}

void NotificationPurchase::Open(int32_t index) {
    if (!PE_REQUIRE(itemTemp, "NotificationPurchase has no card template")) return;
    const Items& item = items[static_cast<std::size_t>(index)];
    pe::Object& card = scene().Instantiate(*itemTemp, root.Get());
    itemsObj.emplace_back(&card);
    ind.push_back(index);
    if (pe::Object* exit = card.FindChild("Exit"))
        if (auto* button = exit->GetComponent<pe::Button>())
            button->onClick.Add([this, &card] { Close(&card); });
    if (pe::Object* icon = card.FindChild("Icon"))
        if (auto* image = icon->GetComponent<pe::Image>()) image->sprite = item.icon;
    if (pe::Object* title = card.FindChild("Title"))
        if (auto* label = title->GetComponent<pe::Label>())
            label->text = item.titleKey.empty() || !TextTable::instance->IsLoaded()
                              ? item.title
                              : TextTable::instance->GetString(item.titleKey);
    if (pe::Object* price = card.FindChild("Price"))
        if (auto* label = price->GetComponent<pe::Label>()) label->text = std::to_string(item.price);
    // The first button not named Exit becomes the buy button, so the order of buttons in the
    // template matters.
    for (pe::Button* button : card.GetComponentsInChildren<pe::Button>(true))
        if (button->object().name != "Exit") {
            button->onClick.Add([this, index, &card] { Buy(index, &card); });
            break;
        }
    card.SetActive(true);
    Arrange();
}

void NotificationPurchase::Buy(int32_t index, pe::Object* card) {
    if (index < 0 || static_cast<std::size_t>(index) >= items.size()) return;
    const Items& item = items[static_cast<std::size_t>(index)];
    // The price goes in as a negative change, and the callback refuses the purchase by returning
    // false.
    const bool bought = ChangeMoneyWith(-item.price, [&] {
        // Read inside the transaction: a second tap, or a purchase elsewhere, finds it owned.
        if (Money() < item.price || item.Owned()) return false;
        if (item.gun)
            VnGameSetting::SetBuyWeaponst(item.namePlefs, item.key);
        else
            VnGameSetting::SetBuyMap(item.namePlefs, item.key);
        return true;
    });
    // A refusal for lack of gold leaves the card open for later; one because the item is already
    // owned closes it.
    if (!bought) {
        if (item.Owned()) Close(card);
        return;
    }
    if (Sounds::Current) Sounds::Current->Play("reload_rifle", 1);
    Close(card);
}

// With a null card this removes the first entry whose object is gone, which is how OnUpdate clears
// such entries.
void NotificationPurchase::Close(pe::Object* card) {
    for (std::size_t p = 0; p < itemsObj.size(); ++p) {
        if (itemsObj[p].Get() != card) continue;
        itemsObj.erase(itemsObj.begin() + static_cast<std::ptrdiff_t>(p));
        ind.erase(ind.begin() + static_cast<std::ptrdiff_t>(p));
        break;
    }
    // A card already gone leaves only its place in the lists.
    if (card && !card->destroying()) {
        card->SetActive(false);
        world().Destroy(*card);
    }
    Arrange();
}

void NotificationPurchase::Arrange() {
    // Centres the row on x = 0. At a spacing of 300, three cards have middle 1 and stand at -300,
    // 0 and 300; two have middle 0.5 and stand at -150 and 150.
    const float middle = (static_cast<float>(itemsObj.size()) - 1) / 2;
    for (std::size_t p = 0; p < itemsObj.size(); ++p)
        if (pe::Object* card = itemsObj[p].Get())
            if (auto* widget = card->GetComponent<pe::Widget>())
                widget->SetAnchoredPosition(
                    {(static_cast<float>(p) - middle) * cardSpacing, widget->anchoredPosition().y});
}
