/*
 * Turns two operations into a fade. Showing and hiding just flip showPanel; OnUpdate then moves
 * the panel's alpha one step a frame, so a change halfway reverses the fade from where it stands.
 * Picture and title are refreshed on each frame the panel is active.
 */
#include "game/level/vn_info_panel.h"

#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "game/core/text_table.h"
#include "game/core/vn_game_setting.h"

VnInfoPanel::VnInfoPanel() {
    ExposeOperation("ShowInfoPanel", [this](std::string_view) { ShowInfoPanel(); });
    ExposeOperation("HideInfoPanel", [this](std::string_view) { HideInfoPanel(); });
}

void VnInfoPanel::OnCreate() {
    for (auto& button : backButton)
        if (button) button->onClick.Add(this, &VnInfoPanel::HideInfoPanel);
}

void VnInfoPanel::OnUpdate() {
    if (!infoPanel) return;
    pe::Object& panel = infoPanel->object();
    if (showPanel) {
        infoPanel->alpha = pe::MoveTowards(infoPanel->alpha, 1, kFadeStep);
        if (!panel.activeSelf()) panel.SetActive(true);
    } else {
        infoPanel->alpha = pe::MoveTowards(infoPanel->alpha, 0, kFadeStep);
        // Switched off only once the fade has reached 0; doing it sooner would cut the fade short.
        if (infoPanel->alpha <= 0 && panel.activeSelf()) panel.SetActive(false);
    }
    if (!panel.activeSelf()) return;
    // A location without a picture of its own keeps the one shown.
    const int map = VnGameSetting::Map();
    if (cap && cap->sprite && map >= 0 && map < static_cast<int>(caps.size()) && caps[map])
        cap->sprite = caps[map];
    // Levels count from 0, so level 0 reads as mission 1.
    if (capTitle && TextTable::instance)
        capTitle->text =
            TextTable::instance->GetString("Mission") + " " + std::to_string(VnGameSetting::ThisLevel() + 1);
}
