/*
 * Combines a caller's writes with a balance change in one transaction, and rereads the cached
 * settings when storing fails.
 */
#include "game/core/money_transaction.h"

#include "engine/core/prefs.h"
#include "game/core/vn_game_setting.h"

bool ChangeMoneyWith(int32_t delta, const std::function<bool()>& writes) {
    bool made = false;
    const bool stored = pe::Prefs::Main().RunTransaction([&] {
        if (!writes()) return;
        VnGameSetting::SetMoney(VnGameSetting::Money() + delta);
        made = true;
    });
    // `made` stays false when `writes` declined, even if the transaction itself succeeded.
    if (stored) return made;
    // Nothing of it reached the store.
    VnGameSetting::ReadPrefs();
    if (VnGameSetting::MoneyChanged.HasListeners()) VnGameSetting::MoneyChanged.Raise();
    return false;
}
