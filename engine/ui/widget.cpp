/*
 * Turns corner offsets, fixed sizes and placements into the stored values: anchors, pivot,
 * sizeDelta and the object's local position. Rect and SetSize work from the current values, while
 * ContainsScreenPoint tests against the last layout.
 */
#include "engine/ui/widget.h"

#include "engine/core/object.h"
#include "engine/ui/layout_math.h"

namespace pe {

Vec2 Widget::anchoredPosition() const { return Vec2(object().localPosition()); }

void Widget::SetAnchoredPosition(Vec2 position) {
    Vec3 p = object().localPosition();
    object().SetLocalPosition({position.x, position.y, p.z});
}

// Moves one corner and keeps the other. With pivot 0.5, a change of 10 shrinks sizeDelta by 10 and
// shifts the position by 5, so offsetMax changes by 5 - 5 = 0.
void Widget::SetOffsetMin(Vec2 offset) {
    Vec2 change = offset - offsetMin();
    sizeDelta -= change;
    SetAnchoredPosition(anchoredPosition() + change * (Vec2(1) - pivot));
}

void Widget::SetOffsetMax(Vec2 offset) {
    Vec2 change = offset - offsetMax();
    sizeDelta += change;
    SetAnchoredPosition(anchoredPosition() + change * pivot);
}

void Widget::Stretch(Vec2 min, Vec2 max) {
    SetAnchors({0, 0}, {1, 1});
    sizeDelta = max - min;
    SetAnchoredPosition(min + sizeDelta * pivot);
}

void Widget::Place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivotPoint) {
    SetAnchors(anchor, anchor);
    pivot = pivotPoint;
    sizeDelta = size;
    SetAnchoredPosition(position);
}

void Widget::SetSize(Vec2 size) {
    Vec2 span{0, 0};
    // Anchors that span the parent already contribute size: across a parent 400 wide, a wanted
    // width of 100 stores -300.
    if (object().parent())
        span = (anchorMax - anchorMin) * ui_detail::FrameNow(*object().parent()).rect.size();
    sizeDelta = size - span;
}

Rect Widget::rect() const { return ui_detail::FrameNow(object()).rect; }

bool Widget::ContainsScreenPoint(Vec2 screen) const {
    if (layout_.clipped && !layout_.clipRect.Contains(screen)) return false;
    return layout_.rect.Contains(ScreenToLocal(screen));
}

}  // namespace pe
