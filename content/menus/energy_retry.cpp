/*
 * Adds a paid retry to the loss panel, over the free one, together with an energy counter. A click
 * goes to RestartEnergyButton, whose paid-restart event then calls the screen's usual restart
 * handler.
 */
#include "content/menus/energy_retry.h"

#include "content/menus/energy_panel.h"
#include "content/menus/menu_kit.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/widget.h"
#include "game/energy/energy_buttons.h"
#include "game/menus/vn_template_ui.h"

namespace content {

using namespace menu_kit;

void AddEnergyRetry(pe::Scene& scene, pe::Object& lossPanel, pe::Object& retry, VnTemplateUI& screen) {
    // The counter loads the count when the panel opens, and answers a retry without energy.
    BuildEnergyPanel(scene, lossPanel);
    // The place is read once, so the free retry must have its final position and size before this
    // call.
    const pe::Widget& place = *retry.GetComponent<pe::Widget>();
    pe::Button& paid = Button(scene, "RetryEnergyButton", lossPanel, place.anchoredPosition(),
                              place.sizeDelta, "[retry_energy]", 24);
    // The choice sits on the loss panel, not on either button, so hiding a button does not disable
    // it.
    auto& choice = lossPanel.AddComponent<RestartEnergyButton>();
    choice.restartButton = &retry;
    choice.restartEnergyButton = &paid.object();
    paid.onClick.Add(&choice, &RestartEnergyButton::SpendAndRestart);
    choice.onPaidRestart.Add(&screen, &VnTemplateUI::OnRestartButton_Click);
}

}  // namespace content
