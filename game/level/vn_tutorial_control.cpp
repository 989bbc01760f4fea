/*
 * Shows the panels in turn through two delayed calls that hand over to each other: SwichPanel
 * shows panel t and advances it, ExitPanel hides everything and schedules SwichPanel again.
 */
#include "game/level/vn_tutorial_control.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/core/vn_game_setting.h"

VnTutorialControl::VnTutorialControl() {
    ExposeOperation("ExitPanel", [this](std::string_view) { ExitPanel(); });
}

void VnTutorialControl::OnStart() {
    for (auto& panel : panels)
        if (panel) panel->SetActive(false);
    if (VnGameSetting::TutorialComplite()) {
        world().Destroy(object());
        return;
    }
    Invoke("SwichPanel", swichTime, [this] { SwichPanel(); });
}

void VnTutorialControl::SwichPanel() {
    // With 3 panels, the calls at t 0, 1 and 2 show one each, and the fourth, after the last
    // dismissal, ends the sequence.
    if (t >= static_cast<int32_t>(panels.size())) {
        if (completesTutorial) VnGameSetting::Tutorial(true);
        world().Destroy(object());
        return;
    }
    if (auto& panel = panels[static_cast<std::size_t>(t)]) panel->SetActive(true);
    ++t;
    if (autoDismissSeconds > 0) Invoke("ExitPanel", autoDismissSeconds, [this] { ExitPanel(); });
}

// A second press while the next panel is on its way does not skip one.
void VnTutorialControl::ExitPanel() {
    for (auto& panel : panels)
        if (panel) panel->SetActive(false);
    CancelInvoke("SwichPanel");
    // After a button press the automatic dismissal may still be pending; left alone, it could hide
    // the next panel early.
    CancelInvoke("ExitPanel");
    Invoke("SwichPanel", swichTime, [this] { SwichPanel(); });
}
