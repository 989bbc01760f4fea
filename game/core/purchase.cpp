/*
 * Answers the shop catalog's questions about ownership, list items and star thresholds, and
 * carries out a purchase against the preference store. Buy checks ownership and balance, writes
 * debit and mark together, then refreshes the cached balance and notifies its listeners. The
 * result it returns feeds Describe for the player's text and Feedback for sound and animation, and
 * neither of those changes any balance.
 */
#include "game/core/purchase.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "game/core/coin_labels.h"
#include "game/core/shop_catalog.h"
#include "game/core/sounds.h"
#include "game/core/text_table.h"
#include "game/core/vn_game_setting.h"

// An item without a mark counts as owned, so Buy turns it away before it could write under an
// empty key.
bool ShopCatalog::Owns(const ShopItem& item) {
    if (item.unlockItem || item.mark.empty()) return true;
    return pe::Prefs::Main().GetString(item.mark) == kUnlockMark;
}

// The pointer aims into the caller's vector, so it holds only until that list is changed or
// destroyed.
const ShopItem* ShopCatalog::At(const std::vector<ShopItem>& list, int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return &list[static_cast<std::size_t>(index)];
}

// Location 1, mission 4 gives "stars_location1_mission4". Saved stars are found by this exact
// text, so a new format would lose sight of them.
std::string ShopCatalog::StarKey(int32_t location, int32_t mission) {
    return "stars_location" + std::to_string(location) + "_mission" + std::to_string(mission);
}

int32_t ShopCatalog::StarsFor(int32_t mission) const {
    if (mission < 0 || static_cast<std::size_t>(mission) >= missionStars.size()) return 0;
    return missionStars[static_cast<std::size_t>(mission)];
}

// An unknown location falls back to the shared table. With missionStars {0, 3, 6}, mission 2 needs
// 6 stars, or 0 where openMissions is set.
int32_t ShopCatalog::StarsFor(int32_t location, int32_t mission) const {
    const ShopItem* place = At(locations, location);
    return place && place->openMissions ? 0 : StarsFor(mission);
}

PurchaseResult Purchase::Buy(const ShopItem& item, Currency currency) {
    using Outcome = PurchaseResult::Outcome;
    // The balance listeners below may redraw a screen that offers another purchase; none starts meanwhile.
    if (inProgress) return {Outcome::Busy};
    if (ShopCatalog::Owns(item)) return {Outcome::Owned};
    const bool gold = currency == Currency::Gold;
    const char* balanceKey = gold ? "money" : "expirience";
    // A negative price counts as 0; subtracting it would otherwise add to the balance.
    const int32_t price = std::max(gold ? item.price : item.experiencePrice, 0);
    // The store, not the cached field, holds the balance: another screen may have paid or been paid.
    pe::PreferenceStore& store = pe::Prefs::Main();
    const int32_t balance = store.GetInt(balanceKey, 0);
    // A balance equal to the price is enough. With 300 held and a price of 750, the shortfall is
    // 450.
    if (balance < price) return {Outcome::TooDear, price - balance};

    // Set only after the refusals above, so their early returns have no flag to clear.
    inProgress = true;
    const int32_t after = balance - price;
    const bool saved = store.WriteTogether(
        {pe::PrefWrite::Int(balanceKey, after), pe::PrefWrite::String(item.mark, ShopCatalog::kUnlockMark)});
    if (saved) {
        if (gold) {
            // Assigned directly because the store already holds the value; SetMoney would write it
            // again. The field changes before the event, so listeners read the new balance.
            VnGameSetting::money = after;
            if (VnGameSetting::MoneyChanged.HasListeners()) VnGameSetting::MoneyChanged.Raise();
        } else {
            VnGameSetting::expirience = after;
            if (VnGameSetting::ExpirienceChanged.HasListeners()) VnGameSetting::ExpirienceChanged.Raise();
        }
    }
    inProgress = false;
    if (!saved) return {Outcome::NotSaved};
    pe::Log::DevInfo(
        pe::Fmt("shop: bought {} for {} {}; {} left", item.mark, price, gold ? "gold" : "experience", after));
    return {Outcome::Bought};
}

std::string Purchase::Describe(const PurchaseResult& result, Currency currency) {
    auto say = [](const char* key) { return TextTable::Text(key); };
    switch (result.outcome) {
        case PurchaseResult::Outcome::Bought:
        case PurchaseResult::Outcome::Busy:
            return {};
        case PurchaseResult::Outcome::Owned:
            return say("shop_owned");
        case PurchaseResult::Outcome::NotSaved:
            return say("shop_not_saved");
        case PurchaseResult::Outcome::TooDear: {
            std::string line = say(currency == Currency::Gold ? "shop_short_gold" : "shop_short_experience");
            // The amount replaces the first "{0}", or follows the text after a space when there is
            // none: without a text table, 450 gives "shop_short_gold 450".
            const auto at = line.find("{0}");
            const std::string amount = std::to_string(result.shortfall);
            return at == std::string::npos ? line + " " + amount : line.replace(at, 3, amount);
        }
    }
    return {};
}

void Purchase::Feedback(const PurchaseResult& result) {
    if (result.outcome == PurchaseResult::Outcome::Busy) return;
    if (Sounds* sounds = Sounds::Current.Get()) sounds->Play(result.bought() ? "reload_rifle" : "no", 1);
    if (result.outcome == PurchaseResult::Outcome::TooDear)
        if (VnCoinLabel* label = VnCoinLabel::instance.Get()) label->PlayTween();
}
