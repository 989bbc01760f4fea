#pragma once
// A scroll view: a content widget moved inside a viewport by dragging (and the mouse wheel), with inertia
// after the release and an elastic pull back past the content's edges. The content's anchored position is
// the scroll position. Carousels snap to pages through SnapTo or pageSize, and hear drags through
// onBeginDrag and onEndDrag (or by receiving the drag events on the same object).
#include <optional>

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/ui/events.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_element.h"

namespace pe {

class Widget;

class ScrollView : public Component, public PointerReceiver {
  public:
    enum class Movement { Unrestricted, Elastic, Clamped };

    Ref<Widget> content;
    Ref<Widget> viewport;  // empty: the widget on this object
    bool horizontal = true;
    bool vertical = true;
    Movement movementType = Movement::Elastic;
    float elasticity = 0.1f;  // seconds the pull back takes, roughly
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second of coasting
    float scrollSensitivity = 20;     // design units per wheel notch
    // Non-zero: after a drag the content comes to rest on a multiple of this (per axis), in design units.
    Vec2 pageSize{0, 0};
    float snapSmoothTime = 0.12f;  // seconds a snap takes, roughly

    SceneEvent<Vec2> onValueChanged;  // the normalised position, when the content moved
    SceneEvent<> onBeginDrag;
    SceneEvent<> onEndDrag;

    // Design units per second of the content, in the viewport's frame.
    Vec2 velocity() const { return velocity_; }
    void SetVelocity(Vec2 v) { velocity_ = v; }
    void StopMovement() {
        velocity_ = Vec2(0);
        snapTarget_.reset();
    }
    bool dragging() const { return dragging_; }
    // Glides the content's anchored position to `position`; a drag cancels it.
    void SnapTo(Vec2 contentPosition);
    bool snapping() const { return snapTarget_.has_value(); }

    // 0 with the content's lower-left corner at the viewport's, 1 with its upper-right corner there.
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);

    // The content's and the viewport's rectangles in the viewport's frame, now.
    Rect contentBounds() const;
    Rect viewBounds() const;

    uint32_t pointerEvents() const override {
        return kInitializePotentialDrag | kBeginDrag | kDrag | kEndDrag | kScroll;
    }
    void OnInitializePotentialDrag(PointerEvent&) override;
    void OnBeginDrag(PointerEvent& e) override;
    void OnDrag(PointerEvent& e) override;
    void OnEndDrag(PointerEvent& e) override;
    void OnScroll(PointerEvent& e) override;
    void OnLateUpdate() override;
    void OnDisable() override;

  private:
    struct Frames;
    Frames Measure() const;
    Vec2 CalculateOffset(const Frames& f, Vec2 viewDelta) const;
    void MoveContentTo(Vec2 position);

    bool dragging_ = false;
    int dragPointer_ = 0;
    Vec2 pointerStart_{0};
    Vec2 contentStart_{0};
    Vec2 velocity_{0};
    Vec2 snapVelocity_{0};
    std::optional<Vec2> snapTarget_;
    std::optional<Vec2> previousPosition_;
    Vec2 lastNotified_{-1, -1};
};

}  // namespace pe
