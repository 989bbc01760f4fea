/*
 * Maps a value to a fraction of its range and shows that on a fill widget and, for sliders, a
 * handle. Pointer input takes the opposite path: position to fraction to value, through the same
 * setter as game code. Values are stored and shown before listeners hear of them, so a listener
 * reads the new state.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace pe {
namespace {

bool Vertical(BarDirection d) { return d == BarDirection::BottomToTop || d == BarDirection::TopToBottom; }
bool Reversed(BarDirection d) { return d == BarDirection::RightToLeft || d == BarDirection::TopToBottom; }
float Finite(float v) { return std::isfinite(v) ? v : 0.0f; }

}  // namespace

void ShowFraction(Widget& fill, BarDirection direction, float t) {
    t = Clamp01(Finite(t));
    // A filled image keeps its anchors and gets just the amount.
    if (auto* image = dynamic_cast<Image*>(&fill); image && image->type == Image::Type::Filled) {
        image->SetFillAmount(t);
        return;
    }
    int axis = Vertical(direction) ? 1 : 0;
    // The reversed bar grows from the far edge: 0.3 spans the anchors 0.7 to 1.
    fill.anchorMin[axis] = Reversed(direction) ? 1 - t : 0;
    fill.anchorMax[axis] = Reversed(direction) ? 1 : t;
}

// --- slider

void Slider::Set(float v, bool notify) {
    // std::clamp needs ordered bounds, and minValue may be the larger one.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(Finite(v), lo, hi);
    if (wholeNumbers) v = std::round(v);
    bool changed = v != value_;
    value_ = v;
    // Runs even for an unchanged value, so the widgets are brought back in line.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    // Also works for a reversed range: from 10 to 0, a value of 2 gives -8 / -10 = 0.8.
    return Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * Clamp01(Finite(t))); }

void Slider::UpdateVisuals() {
    float t = normalizedValue();
    if (Widget* fill = fillRect.Get()) ShowFraction(*fill, direction, t);
    if (Widget* handle = handleRect.Get()) {
        int axis = Vertical(direction) ? 1 : 0;
        float at = Reversed(direction) ? 1 - t : t;
        handle->anchorMin[axis] = handle->anchorMax[axis] = at;
    }
}

void Slider::FollowPointer(const PointerEvent& e) {
    if (!IsInteractable()) return;
    const Widget* w = object().GetComponent<Widget>();
    if (!w) return;
    Rect r = w->layout().rect;
    Vec2 local = w->ScreenToLocal(e.position);
    int axis = Vertical(direction) ? 1 : 0;
    float length = axis ? r.height : r.width;
    if (length <= 0) return;
    // A pointer 50 along a length of 200 gives 0.25, or 0.75 when reversed; beyond the ends
    // SetNormalizedValue clamps it.
    float t = ((axis ? local.y - r.y : local.x - r.x)) / length;
    SetNormalizedValue(Reversed(direction) ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEvent& e) {
    Selectable::OnPointerDown(e);
    FollowPointer(e);
}

void Slider::OnDrag(PointerEvent& e) { FollowPointer(e); }

// --- progress bar

void ProgressBar::SetValue(float v) {
    v = Clamp01(Finite(v));
    bool changed = v != value_;
    value_ = v;
    ForceUpdate();
    if (changed) onValueChanged.Invoke(value_);
}

void ProgressBar::ForceUpdate() {
    if (Widget* fill = foreground.Get()) ShowFraction(*fill, direction, value_);
}

}  // namespace pe
