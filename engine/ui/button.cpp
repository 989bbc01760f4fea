/*
 * Reports presses, releases and clicks to bound listeners. pressNotified_ links a reported press
 * to its release, which comes from pointer-up or from disabling, whichever is first.
 */
#include "engine/ui/button.h"

namespace pe {

bool Button::Click() {
    if (!IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

void Button::OnPointerDown(PointerEvent& e) {
    Selectable::OnPointerDown(e);
    // Remembered from the press, so the release is still sent if the button turns inert meanwhile.
    pressNotified_ = IsInteractable();
    if (pressNotified_) onPress.Invoke();
}

void Button::OnPointerUp(PointerEvent& e) {
    Selectable::OnPointerUp(e);
    // A press that was reported is always matched by a release, so held-to-run buttons cannot stick.
    if (pressNotified_) {
        pressNotified_ = false;
        onRelease.Invoke();
    }
}

void Button::OnDisable() {
    Selectable::OnDisable();
    if (pressNotified_) {
        // Cleared before the call, so a listener that re-enters here cannot cause a second
        // release.
        pressNotified_ = false;
        onRelease.Invoke();
    }
}

uint32_t EventTrigger::pointerEvents() const {
    uint32_t events = 0;
    if (onPointerDown.Count()) events |= kPointerDown;
    if (onPointerUp.Count()) events |= kPointerUp;
    if (onPointerClick.Count()) events |= kPointerClick;
    if (onBeginDrag.Count()) events |= kBeginDrag;
    if (onDrag.Count()) events |= kDrag;
    if (onEndDrag.Count()) events |= kEndDrag;
    return events;
}

}  // namespace pe
