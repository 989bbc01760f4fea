/*
 * Picks the restart button each time the component is enabled, then checks the same condition
 * again on the tap, so a change in between is respected.
 */
#include "game/energy/energy_buttons.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "game/core/vn_game_setting.h"
#include "game/energy/energy_controll.h"

RestartEnergyButton::RestartEnergyButton() {
    ExposeOperation("SpendAndRestart", [this](std::string_view) { SpendAndRestart(); });
}

bool RestartEnergyButton::FreeRestart() const {
    // With the limit at 3, the next-level button still charges on level 3 and is free from level
    // 4.
    return (isNextLevelButton && VnGameSetting::ThisLevel() > kLastChargedLevel) ||
           VnGameSetting::InfinityEnergy();
}

void RestartEnergyButton::OnEnable() {
    const bool free = FreeRestart();
    if (pe::Object* b = restartButton.Get()) b->SetActive(free);
    if (pe::Object* b = restartEnergyButton.Get()) b->SetActive(!free);
}

void RestartEnergyButton::SpendAndRestart() {
    // The restart loads at the end of the frame: a second tap before then must not take a second unit.
    if (restarting_) return;
    // A free restart never reaches Energy(), which takes the unit itself. A failed spend leaves
    // restarting_ unset, so a later tap can try again.
    if (!FreeRestart() && !EnergyControll::Energy()) return;
    restarting_ = true;
    onPaidRestart.Invoke();
}

void TestEnergyButton::OnUpdate() {
    auto* input = world().Service<pe::Input>();
    if (input && input->GetKeyDown(pe::Key::Space))
        if (pe::Button* b = button.Get()) b->Click();
}
