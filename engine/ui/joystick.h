#pragma once
// An on-screen stick: while a finger (or the mouse) drags it, the knob follows within the stick's radius
// and the deflection (-1..1 on each axis) is published into the input's named axes; on release both go
// back to 0. The movement stick publishes "Horizontal" and "Vertical", the look stick "HorizontalX" and
// "VerticalY", the same names the keyboard, mouse and gamepad drive.
#include <string>

#include "engine/core/ref.h"
#include "engine/ui/events.h"
#include "engine/ui/ui_element.h"

namespace pe {

class Widget;

class VirtualJoystick : public Component, public PointerReceiver {
  public:
    enum class Axes { Both, HorizontalOnly, VerticalOnly };
    enum class Mode {
        Fixed,     // the stick stays where it was built
        Floating,  // the stick jumps to where the finger comes down inside its area
    };

    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    Ref<Widget> background;  // the ring; empty: the widget on this object
    Ref<Widget> handle;      // the knob, a child of the ring, moved to show the deflection
    Axes axes = Axes::Both;
    Mode mode = Mode::Fixed;
    float handleRange = 1;  // how far the knob travels, in ring radii
    float deadZone = 0;     // deflections shorter than this read 0

    // The current deflection, each axis -1..1, inside the unit circle.
    Vec2 value() const { return value_; }
    bool held() const { return pointer_ != kNoPointer; }

    uint32_t pointerEvents() const override {
        return kPointerDown | kPointerUp | kInitializePotentialDrag | kBeginDrag | kDrag | kEndDrag;
    }
    void OnPointerDown(PointerEvent& e) override;
    void OnInitializePotentialDrag(PointerEvent& e) override { e.useDragThreshold = false; }
    void OnDrag(PointerEvent& e) override;
    void OnPointerUp(PointerEvent& e) override;
    void OnDisable() override;

  private:
    static constexpr int kNoPointer = -1000;
    void Follow(const PointerEvent& e);
    void Publish(Vec2 v);

    Vec2 value_{0, 0};
    int pointer_ = kNoPointer;
    Vec2 homePosition_{0, 0};
    bool moved_ = false;
};

}  // namespace pe
