/*
 * Fades a panel's alpha towards 1 or 0 as the OnInfo flag directs. The button callback, hooked up
 * on the first frame, flips the flag, and OnUpdate clears it on a key press and moves the alpha.
 */
#include "game/animals/head_info.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/math/math.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"

void HeadInfo::OnStart() {
    if (infoCanvasGroup) infoCanvasGroup->alpha = 0;
    if (infoTransform) wightX = infoTransform->width();
    if (infoButton) infoButton->onClick.Add(this, &HeadInfo::OnInfoButton_Click);
}

void HeadInfo::OnUpdate() {
    if (!infoCanvasGroup) return;
    float& alpha = infoCanvasGroup->alpha;
    if (OnInfo) {
        if (infoTransform) {
            pe::Object& panel = infoTransform->object();
            const pe::Vec3 s = panel.localScale();
            panel.SetLocalScale(pe::Vec3(1, s.y, s.z));
        }
        // A full fade takes about ten frames (1 / 0.1), whatever the time scale, because the step
        // is per frame and not per second.
        if (alpha < 1) alpha = pe::MoveTowards(alpha, 1, kFadeStep);
        const pe::Input* input = world().Service<pe::Input>();
        if (input && input->anyKeyDown()) OnInfo = !OnInfo;
    } else if (alpha > 0) {
        alpha = pe::MoveTowards(alpha, 0, kFadeStep);
    }
}
