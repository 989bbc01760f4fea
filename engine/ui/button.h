#pragma once
// Buttons and pointer triggers.
#include "engine/core/signal.h"
#include "engine/ui/selectable.h"

namespace pe {

// A press and release on the button clicks it. Listeners are scene bindings (with bound arguments).
class Button : public Selectable {
  public:
    SceneEvent<> onClick;
    SceneEvent<> onPress;    // a pointer went down on it (while interactable)
    SceneEvent<> onRelease;  // that pointer was released, wherever it is

    // Clicks as a player would: only while active and interactable. Returns whether the click ran.
    bool Click();

    uint32_t pointerEvents() const override { return Selectable::pointerEvents() | kPointerClick; }
    void OnPointerDown(PointerEvent& e) override;
    void OnPointerUp(PointerEvent& e) override;
    void OnPointerClick(PointerEvent&) override { Click(); }
    void OnDisable() override;

  private:
    bool pressNotified_ = false;
};

// Calls scene bindings on the pointer events of its object. It takes only the events that have bindings,
// so a trigger for presses does not stop a drag from reaching a scroll view above it.
class EventTrigger : public Component, public PointerReceiver {
  public:
    SceneEvent<const PointerEvent&> onPointerDown, onPointerUp, onPointerClick;
    SceneEvent<const PointerEvent&> onBeginDrag, onDrag, onEndDrag;

    uint32_t pointerEvents() const override;
    void OnPointerDown(PointerEvent& e) override { onPointerDown.Invoke(e); }
    void OnPointerUp(PointerEvent& e) override { onPointerUp.Invoke(e); }
    void OnPointerClick(PointerEvent& e) override { onPointerClick.Invoke(e); }
    void OnBeginDrag(PointerEvent& e) override { onBeginDrag.Invoke(e); }
    void OnDrag(PointerEvent& e) override { onDrag.Invoke(e); }
    void OnEndDrag(PointerEvent& e) override { onEndDrag.Invoke(e); }
};

}  // namespace pe
