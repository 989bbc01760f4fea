/*
 * Listens for changes of the unlimited-energy setting while enabled, and backs out of whichever
 * menu is showing its energy screen. The subscription is dropped on disable, so the event does not
 * call a component that is switched off.
 */
#include "content/menus/energy_screen_closer.h"

#include "game/core/vn_game_setting.h"
#include "game/menus/n_game_menu.h"
#include "game/menus/n_menu.h"

namespace content {

void EnergyScreenCloser::OnEnable() {
    if (subscribed_) return;
    VnGameSetting::InfinityEnergyChanged->Add(this, &EnergyScreenCloser::OnUnlimitedEnergy);
    subscribed_ = true;
}

void EnergyScreenCloser::OnDisable() {
    if (!subscribed_) return;
    VnGameSetting::InfinityEnergyChanged->Remove(this, &EnergyScreenCloser::OnUnlimitedEnergy);
    subscribed_ = false;
}

void EnergyScreenCloser::OnUnlimitedEnergy() {
    // The event is also acted on only if the setting now reads true.
    if (!VnGameSetting::InfinityEnergy()) return;
    // Either menu may be absent, so each is checked for null before its state is read.
    if (NMenu* menu = NMenu::Instance.Get(); menu && menu->State() == NMenu::NMenuState::Energy)
        menu->OnBackButton_Click();
    if (NGameMenu* hunt = NGameMenu::Instance.Get(); hunt && hunt->State() == NGameMenuState::Energy)
        hunt->OnPlayBackButton_Click();
}

}  // namespace content
