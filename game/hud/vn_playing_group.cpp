/*
 * Sets the alpha of the canvas group on its own object to 1 or 0 every frame from the menu's
 * state, so it needs no menu event.
 */
#include "game/hud/vn_playing_group.h"

#include "engine/core/check.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "game/core/hunt_menu.h"

void VnPlayingGroup::OnUpdate() {
    auto* group = object().GetComponent<pe::CanvasGroup>();
    if (!PE_REQUIRE(group, "VnPlayingGroup: no canvas group on its object")) return;
    const HuntMenu* menu = HuntMenu::Instance.Get();
    group->alpha = !menu || menu->State() == NGameMenuState::Normal ? 1.0f : 0.0f;
}
