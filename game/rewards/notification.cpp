/*
 * Turns the player's gold and the stored ownership marks into the badge's number, redone when the
 * component is enabled, on its first frame and at each money signal in between.
 */
#include "game/rewards/notification.h"

#include "engine/core/object.h"
#include "engine/core/prefs.h"
#include "engine/ui/widget.h"
#include "game/core/vn_game_setting.h"

void Notification::OnCreate() {
    if (!Instance) Instance = this;
}

void Notification::OnDestroy() {
    // Only the registered badge clears the reference, so destroying a later one leaves the first
    // in place.
    if (Instance.Get() == this) Instance = nullptr;
}

void Notification::OnEnable() {
    if (subscribed_) return;
    VnGameSetting::MoneyChanged->Add(this, &Notification::ShowNumberMessage);
    subscribed_ = true;
    ShowNumberMessage();
}

void Notification::OnDisable() {
    if (!subscribed_) return;
    VnGameSetting::MoneyChanged->Remove(this, &Notification::ShowNumberMessage);
    subscribed_ = false;
}

void Notification::OnStart() { ShowNumberMessage(); }

int32_t Notification::Count() const {
    const int32_t gold = VnGameSetting::Money();
    pe::PreferenceStore& prefs = pe::Prefs::Main();
    int32_t count = 0;
    // Each price is held against the whole purse: with 500 gold, two unowned items at 300 both
    // count.
    for (const Items& item : items)
        if (gold >= item.price && prefs.GetString(item.namePlefs) != item.key) ++count;
    return count;
}

void Notification::ShowNumberMessage() {
    const int32_t count = Count();
    if (pe::Label* text = numberText.Get()) text->text = std::to_string(count);
    if (pe::Object* badge = numberImage.Get()) badge->SetActive(count > 0);
}
