/*
 * Decides on every update whether the touch widgets are in view and writes the answer to their
 * fading group. A touch on a desktop window is noted for the rest of the run, so the widgets stay
 * after the finger lifts.
 */
#include "game/weapons/touch_overlay.h"

#include "engine/core/check.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "game/core/prefs_helper.h"

bool TouchOverlay::Wanted() {
    const pe::Platform& platform = world().platform();
    const bool phone = platform.platform() == pe::RuntimePlatform::Android ||
                       platform.platform() == pe::RuntimePlatform::IPhonePlayer;
    // Headless runs (scripts, the bot, tests) have no mouse to play with: they keep the touch controls.
    if (phone || !platform.HasWindow()) return true;
    if (const auto* input = world().Service<pe::Input>(); input && input->touchCount() > 0) touchSeen = true;
    return touchSeen || PrefsHelper::GetBool(kSettingKey);
}

void TouchOverlay::Apply() {
    shown_ = Wanted();
    auto* group = object().GetComponent<pe::CanvasGroup>();
    if (!PE_REQUIRE(group, "TouchOverlay: no fading group on the touch controls' layer")) return;
    group->alpha = shown_ ? 1.0f : 0.0f;
    // Fading alone would leave unseen buttons catching the mouse, so pointer input goes with the
    // alpha.
    group->interactable = group->blocksRaycasts = shown_;
}
