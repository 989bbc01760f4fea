#pragma once
// Buying an item of the shop catalog. The debit and the ownership mark are written together in one
// transaction of the preference store, so a crash never takes the gold without the item or gives the item
// without the gold. A purchase is refused, changing nothing, when the item is owned, when the balance does
// not cover the price, or while another purchase is being made (a second tap).
#include <cstdint>
#include <string>

#include "game/core/state/world_static.h"

struct ShopItem;

enum class Currency { Gold, Experience };

struct PurchaseResult {
    enum class Outcome { Bought, Owned, TooDear, Busy, NotSaved };
    Outcome outcome = Outcome::NotSaved;
    int32_t shortfall = 0;  // TooDear: how much more of the currency the item needs

    bool bought() const { return outcome == Outcome::Bought; }
};

class Purchase {
  public:
    // Buys `item` for its gold or experience price. On success the progress store's balance is the new
    // one and its change notification has been raised.
    static PurchaseResult Buy(const ShopItem& item, Currency currency);
    // The player's line for a refusal ("Not enough gold: 450 more needed", "Already owned"); empty for a
    // purchase that went through.
    static std::string Describe(const PurchaseResult& result, Currency currency);
    // Plays the purchase's sound ("reload_rifle" when bought, "no" otherwise) and, when the gold is short,
    // pulses the gold label.
    static void Feedback(const PurchaseResult& result);

  private:
    static inline WorldStatic<bool> inProgress{false};
};
