#pragma once
// Gold offers: the first time the gold reaches the price of a configured weapon or map, a card offers it
// with its picture, title and price, a buy button and a close button. Buying spends the gold and unlocks
// the item in one store transaction.
//
// Cards open only while the menu they live in is shown (never over a hunt: no hunt scene has this
// component), never for an item the player owns, close themselves when the item is bought elsewhere, and
// stand side by side rather than over each other.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/template.h"

namespace pe {
class Object;
struct Sprite;
}  // namespace pe

class NotificationPurchase : public pe::Component {
  public:
    struct Items {
        std::shared_ptr<const pe::Sprite> icon;
        std::string title;     // shown on the card; also the key that remembers the offer was made
        std::string titleKey;  // the title's localization key, shown in the player's language when set
        int32_t price = 0;
        bool gun = false;
        bool map = false;
        std::string namePlefs;  // the item's unlock key in the progress store
        std::string key;        // the value stored there when it is bought

        // Whether the offer was made (an int, 1 or 0, under `title`).
        bool Show() const;
        void SetShow(bool shown) const;
        bool Owned() const;
    };

    pe::Ref<pe::Object> root;  // the cards' parent
    // The card: children "Exit", "Icon", "Title", "Price", and a buy button.
    pe::TemplateRef itemTemp;
    std::vector<Items> items;
    std::vector<pe::Ref<pe::Object>> itemsObj;  // open cards, in opening order
    std::vector<int32_t> ind;                   // each open card's item
    float cardSpacing = 300;                    // between the centres of cards side by side
    int32_t maxOpen = 3;                        // more wait until one of these closes
    bool test = false;

    NotificationPurchase();

    static int32_t Money();

    // Buys item `index` through the card `card`: only when affordable and not owned yet, once.
    void Buy(int32_t index, pe::Object* card);
    // Closes the card (removing it and its item from the lists).
    void Close(pe::Object* card);

    void OnUpdate() override;

  private:
    void Open(int32_t index);
    void Arrange();
};
