/*
 * Adds up a hunt's gold and experience, showing each gain as it comes, and PayHuntGains moves the
 * totals into the stored settings.
 */
#include "game/level/hunt_gains.h"

#include <string>

#include "engine/core/log.h"
#include "engine/ui/tween.h"
#include "engine/ui/widget.h"
#include "game/core/vn_game_setting.h"

namespace {
void PopUp(pe::TweenPosition* tween) {
    if (!tween) return;
    // Rewinding lets a gain that arrives during a running pop-up start it afresh.
    tween->ResetToBeginning();
    tween->PlayForward();
}
}  // namespace

void HuntCoins::Add(int32_t value) {
    coins += value;
    // Shows this gain, not the sum: after 10 and then 5 the label reads "5!" while coins is 15.
    if (CoinLabel) CoinLabel->text = std::to_string(value) + "!";
    PopUp(CoinsAnim.Get());
}

void HuntExperience::Add(int32_t value) {
    experience += value;
    if (ExpLabel) ExpLabel->text = pe::Fmt("+{}!", value);
    PopUp(ExperienceAnim.Get());
}

void PayHuntGains(const HuntCoins& coin, const HuntExperience& experience) {
    VnGameSetting::SetMoneyLevel(coin.coins);
    VnGameSetting::SetExpirienceLevel(experience.experience);
    // Reads back the level gain stored above, so the order matters. Each call adds again; call it
    // once per won hunt.
    VnGameSetting::SetMoney(VnGameSetting::Money() + VnGameSetting::MoneyLevel());
    VnGameSetting::SetExpirience(VnGameSetting::Expirience() + VnGameSetting::ExpirienceLevel());
}
