/*
 * Decides whether a control responds to the player, by walking up its parents' fading groups, and
 * picks its tint from that answer.
 */
#include "engine/ui/selectable.h"

#include "engine/core/object.h"
#include "engine/ui/canvas.h"

namespace pe {

bool Selectable::IsInteractable() const {
    if (!interactable || !isActiveAndEnabled()) return false;
    for (const Object* o = &object(); o; o = o->parent()) {
        const CanvasGroup* g = o->GetComponent<CanvasGroup>();
        if (g && g->enabled()) {
            if (!g->interactable) return false;
            // This group's own flag has already counted; the groups above it no longer do.
            if (g->ignoreParentGroups) break;
        }
        if (o->GetComponent<UIRoot>()) break;
    }
    return true;
}

Color Selectable::TintFor(bool interactableNow) const {
    if (transition == Transition::None) return Color(1);
    // Disabled wins over pressed.
    Color c = !interactableNow ? colors.disabled : pressed_ ? colors.pressed : colors.normal;
    return c * colors.multiplier;
}

}  // namespace pe
