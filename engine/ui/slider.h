#pragma once
// Sliders (the player drags a value between a minimum and a maximum) and progress bars (a value 0..1 the
// game shows). Both show their value by a fill widget: a filled image gets the fill amount, any other
// widget is stretched between its parent's edges; a slider's handle is moved to the value.
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/ui/selectable.h"

namespace pe {

class Widget;

enum class BarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable {
  public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    BarDirection direction = BarDirection::LeftToRight;
    Ref<Widget> fillRect;
    Ref<Widget> handleRect;
    SceneEvent<float> onValueChanged;

    float value() const { return value_; }
    // Clamps to min..max (and rounds when wholeNumbers), shows it, and tells the listeners when it changed.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float normalizedValue() const;
    void SetNormalizedValue(float t);
    // Shows the current value on the fill and the handle again.
    void UpdateVisuals();

    uint32_t pointerEvents() const override {
        return Selectable::pointerEvents() | kInitializePotentialDrag | kBeginDrag | kDrag | kEndDrag;
    }
    void OnPointerDown(PointerEvent& e) override;
    void OnInitializePotentialDrag(PointerEvent& e) override { e.useDragThreshold = false; }
    void OnDrag(PointerEvent& e) override;
    void OnEnable() override { UpdateVisuals(); }

  private:
    void Set(float value, bool notify);
    void FollowPointer(const PointerEvent& e);
    float value_ = 0;
};

class ProgressBar : public Component {
  public:
    Ref<Widget> foreground;
    BarDirection direction = BarDirection::LeftToRight;
    SceneEvent<float> onValueChanged;

    float value() const { return value_; }
    // Clamps to 0..1, shows it, and tells the listeners when it changed.
    void SetValue(float value);
    // Shows the value on the foreground again (after the foreground was swapped or re-anchored).
    void ForceUpdate();
    void OnEnable() override { ForceUpdate(); }

  private:
    float value_ = 1;
};

// Shows fraction `t` on a fill widget in the given direction.
void ShowFraction(Widget& fill, BarDirection direction, float t);

}  // namespace pe
