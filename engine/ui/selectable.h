#pragma once
// The base of the widgets a player works (buttons, toggles, sliders, input fields, drop-downs): an
// interactable flag, the pressed state and a colour tint of the widget on the same object.
#include "engine/math/math.h"
#include "engine/ui/events.h"
#include "engine/ui/ui_element.h"

namespace pe {

struct ColorBlock {
    Color normal{1, 1, 1, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    float multiplier = 1;
};

class Selectable : public UIElement, public PointerReceiver {
  public:
    enum class Transition { None, ColorTint };

    // False: it still covers what lies beneath but does nothing and shows its disabled tint.
    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;

    // Its own flag, active and enabled, and every fading group above lets it.
    bool IsInteractable() const;
    // A pointer went down on it and has not been released.
    bool pressed() const { return pressed_; }
    // The colour the layout multiplies the widget on its object by.
    Color tint() const { return TintFor(IsInteractable()); }
    Color TintFor(bool interactableNow) const;

    uint32_t pointerEvents() const override { return kPointerDown | kPointerUp | kSelect | kDeselect; }
    void OnPointerDown(PointerEvent&) override { pressed_ = true; }
    void OnPointerUp(PointerEvent&) override { pressed_ = false; }
    void OnDisable() override { pressed_ = false; }
    uint32_t uiKind() const override { return kSelectableKind; }

  protected:
    bool pressed_ = false;
};

}  // namespace pe
