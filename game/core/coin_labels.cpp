/*
 * Shows the balance and experience held by VnGameSetting in lists of labels, and adds gold rewards
 * to that balance. VnCoinLabel loads the preferences in OnCreate, before OnStart may set a
 * starting balance, and listens for money changes only while enabled.
 */
#include "game/core/coin_labels.h"

#include <string>

#include "engine/core/prefs.h"
#include "game/core/platform/sdk.h"
#include "game/core/vn_game_setting.h"

namespace {
void WriteAll(const std::vector<pe::Ref<pe::Label>>& labels, int32_t value) {
    // Empty label references are skipped, so a list may have gaps.
    for (const auto& label : labels)
        if (label) label->text = std::to_string(value);
}
}  // namespace

int32_t GameCurrency::money() const { return VnGameSetting::Money(); }
void GameCurrency::MoneyLabels() { WriteAll(moneyLabel, VnGameSetting::Money()); }
int32_t GameExpirience::Expirience() const { return VnGameSetting::Expirience(); }
void GameExpirience::ExpirienceLabels() { WriteAll(ExpirienceLabel, VnGameSetting::Expirience()); }

VnCoinLabel::VnCoinLabel() {
    ExposeOperation("watchAds", [this](std::string_view) { watchAds(); });
    ExposeOperation("PlayTween", [this](std::string_view) { PlayTween(); });
}

void VnCoinLabel::OnCreate() {
    instance = this;
    VnGameSetting::ReadPrefs();
}

void VnCoinLabel::OnEnable() { VnGameSetting::MoneyChanged.Add(this, &VnCoinLabel::MoneyLabels); }
// Must name the same object and member as the Add in OnEnable, because listeners are removed by
// identity.
void VnCoinLabel::OnDisable() { VnGameSetting::MoneyChanged.Remove(this, &VnCoinLabel::MoneyLabels); }

void VnCoinLabel::OnStart() {
    // A starting balance for a new player only: every scene that shows the label would otherwise reset
    // the player's gold.
    if (SetPrefsMoney != 0 && !pe::Prefs::Main().FindInt("money")) VnGameSetting::SetMoney(SetPrefsMoney);
    // Fills the labels once at start, as they otherwise wait for the next MoneyChanged.
    MoneyLabels();
}

void VnCoinLabel::MoneyLabels() { WriteAll(moneyLabel, VnGameSetting::Money()); }

void VnCoinLabel::PlayTween() {
    if (scale) scale->PlayForward();
}

void VnCoinLabel::watchAds() { SDK::RequestRewardVideo(); }

AddGoldToRewatd::AddGoldToRewatd() {
    ExposeOperation("CoinsAccrued", [this](std::string_view) { CoinsAccrued(); });
}

// A balance of 100 and a reward of 50 store 150.
void AddGoldToRewatd::CoinsAccrued() { VnGameSetting::SetMoney(VnGameSetting::Money() + RewatdGoldCount); }
