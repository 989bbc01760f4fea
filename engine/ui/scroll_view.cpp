/*
 * Turns drags, wheel steps, coasting and snaps into one result, the content widget's anchored
 * position. Edges are compared in the viewport's frame while positions are written in units of the
 * content's parent, so a fresh measurement supplies both rectangles and a per-axis factor between
 * the two. Pointer events record the drag, the velocity or a snap target. The late update then
 * moves the content while no drag is going on, or measures the drag's speed when inertia is on,
 * and finally reports a changed normalised position.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/ui/layout_math.h"
#include "engine/ui/widget.h"

namespace pe {
namespace {

// A critically damped spring towards `target` (the standard smooth-damp of game engines).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    // A polynomial approximation of exp(-x): with smoothTime 0.1 and dt 0.05, x is 1 and decay is
    // 1/2.715, about 0.37.
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // True when the step passed the target from either side, or began on it. Holding the result
    // there with zero velocity keeps the spring from swinging past.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}

// How far an elastic edge gives when dragged `overStretch` past it: less and less, never the whole view.
float RubberDelta(float overStretch, float viewSize) {
    // Also keeps the division below defined. A stretch of 100 in a view of 200 gives (1 - 1/1.275)
    // * 200, about 43, with the sign of the stretch.
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize *
           (overStretch < 0 ? -1.0f : 1.0f);
}

}  // namespace

struct ScrollView::Frames {
    Widget* view = nullptr;
    Widget* content = nullptr;
    Affine2D viewToScreen;
    Rect viewRect;
    Rect contentRect;     // in the viewport's frame
    Vec2 toParent{1, 1};  // viewport units to the content's parent units, per axis
    bool ok = false;
};

// A snapshot that no longer fits once the content moves. `ok` stays false without a view or
// content widget, or when an axis of the parent's mapping has no length.
ScrollView::Frames ScrollView::Measure() const {
    Frames f;
    f.view = viewport ? viewport.Get() : object().GetComponent<Widget>();
    f.content = content.Get();
    if (!f.view || !f.content) return f;
    using ui_detail::FrameNow;
    ui_detail::Frame view = FrameNow(f.view->object());
    ui_detail::Frame inner = FrameNow(f.content->object());
    f.viewToScreen = view.toScreen;
    f.viewRect = view.rect;
    Affine2D screenToView = view.toScreen.Inverse();
    // The content may be turned or scaled against the viewport, so its extent is the box around
    // its mapped corners.
    f.contentRect = BoundingRect(MapCorners(screenToView * inner.toScreen, inner.rect));
    if (const Object* parent = f.content->object().parent()) {
        Affine2D viewToParent = FrameNow(*parent).toScreen.Inverse() * view.toScreen;
        // The mapped axis lengths are parent units per viewport unit: a parent scaled by 2
        // relative to the viewport gives 0.5. Callers divide by this factor, hence the exit on
        // zero.
        f.toParent = {glm::length(viewToParent.axisX), glm::length(viewToParent.axisY)};
        if (f.toParent.x <= 0 || f.toParent.y <= 0) return f;
    }
    // Content smaller than the view counts as the view's size, so it rests where its pivot puts it.
    Vec2 size = f.contentRect.size(), center = f.contentRect.center();
    for (int a = 0; a < 2; ++a) {
        float excess = f.viewRect.size()[a] - size[a];
        if (excess > 0) {
            // With a view of 0..100 and content of 0..40 with pivot 0, excess is 60 and the centre
            // goes from 20 to 50, so the padded rectangle is 0..100 and needs no offset.
            center[a] -= excess * (f.content->pivot[a] - 0.5f);
            size[a] = f.viewRect.size()[a];
        }
    }
    f.contentRect = Rect::MinMax(center - size * 0.5f, center + size * 0.5f);
    f.ok = true;
    return f;
}

Rect ScrollView::contentBounds() const { return Measure().contentRect; }
Rect ScrollView::viewBounds() const { return Measure().viewRect; }

// What must be added to the content (in viewport units), after moving it by `delta`, to keep it in place.
Vec2 ScrollView::CalculateOffset(const Frames& f, Vec2 delta) const {
    Vec2 offset{0, 0};
    if (movementType == Movement::Unrestricted || !f.ok) return offset;
    Vec2 lo = f.contentRect.min() + delta, hi = f.contentRect.max() + delta;
    if (horizontal) {
        float toMax = f.viewRect.xMax() - hi.x, toMin = f.viewRect.xMin() - lo.x;
        // A gap at the low edge gives a negative offset, one at the high edge a positive one. View
        // 0..100 and content 0..300 moved by 20 leave a gap of 20, so the offset is -20. Smaller
        // gaps than 0.001 count as rounding.
        if (toMin < -0.001f)
            offset.x = toMin;
        else if (toMax > 0.001f)
            offset.x = toMax;
    }
    if (vertical) {
        float toMax = f.viewRect.yMax() - hi.y, toMin = f.viewRect.yMin() - lo.y;
        if (toMax > 0.001f)
            offset.y = toMax;
        else if (toMin < -0.001f)
            offset.y = toMin;
    }
    return offset;
}

void ScrollView::MoveContentTo(Vec2 position) {
    Widget* c = content.Get();
    if (!c) return;
    Vec2 now = c->anchoredPosition();
    // A locked axis keeps its present position whatever the caller computed, so callers can work
    // on both axes.
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    if (position != now) c->SetAnchoredPosition(position);
}

// Only records the goal; OnLateUpdate does the moving. Both velocities are cleared so the glide
// starts from rest.
void ScrollView::SnapTo(Vec2 position) {
    snapTarget_ = position;
    snapVelocity_ = Vec2(0);
    velocity_ = Vec2(0);
}

// --- pointer

void ScrollView::OnInitializePotentialDrag(PointerEvent&) {
    // Another pointer pressed during a drag must not wipe the velocity being measured. Otherwise
    // the press alone halts coasting or a snap, before any drag begins.
    if (dragging_) return;
    velocity_ = Vec2(0);
    snapTarget_.reset();
}

void ScrollView::OnBeginDrag(PointerEvent& e) {
    Frames f = Measure();
    if (dragging_ || !f.ok) return;
    dragging_ = true;
    dragPointer_ = e.pointerId;
    snapTarget_.reset();
    // From where the pointer went down, so the content stays under the finger past the drag threshold.
    pointerStart_ = f.viewToScreen.Inverse().Apply(e.pressPosition);
    contentStart_ = f.content->anchoredPosition();
    onBeginDrag.Invoke();
}

void ScrollView::OnDrag(PointerEvent& e) {
    if (!dragging_ || e.pointerId != dragPointer_) return;
    Frames f = Measure();
    if (!f.ok) return;
    Vec2 pointer = f.viewToScreen.Inverse().Apply(e.position);
    // Works from the positions stored at the start instead of adding up steps, so rounding doesn't
    // build up and the content follows the pointer back after a stretch.
    Vec2 target = contentStart_ + (pointer - pointerStart_) * f.toParent;
    Vec2 offset = CalculateOffset(f, (target - f.content->anchoredPosition()) / f.toParent);
    // Puts the target on the edge first; the elastic case below then lets it past by the softened
    // amount. Dragged 100 too far in a view of 200, it ends about 43 past.
    target += offset * f.toParent;
    if (movementType == Movement::Elastic)
        for (int a = 0; a < 2; ++a)
            if (offset[a] != 0) target[a] -= RubberDelta(offset[a], f.viewRect.size()[a]) * f.toParent[a];
    MoveContentTo(target);
}

void ScrollView::OnEndDrag(PointerEvent& e) {
    if (!dragging_ || e.pointerId != dragPointer_) return;
    dragging_ = false;
    if ((pageSize.x > 0 || pageSize.y > 0) && content) {
        // Rest on the page the flick is heading for, within the content's edges.
        Frames f = Measure();
        Vec2 at = content->anchoredPosition();
        // Looks 0.15 seconds ahead. With pages of 300, position -250, velocity -600 and a factor
        // of 1, the heading is -340, which rounds to the page at -300.
        Vec2 heading = at + velocity_ * f.toParent * 0.15f;
        Vec2 page = at;
        for (int a = 0; a < 2; ++a)
            if (pageSize[a] > 0) page[a] = std::round(heading[a] / pageSize[a]) * pageSize[a];
        if (movementType != Movement::Unrestricted)
            page += CalculateOffset(f, (page - at) / f.toParent) * f.toParent;
        // Set before the listeners run, so a SnapTo called from onEndDrag replaces this target.
        SnapTo(page);
    }
    onEndDrag.Invoke();
}

void ScrollView::OnScroll(PointerEvent& e) {
    Frames f = Measure();
    if (!f.ok) return;
    Vec2 delta = e.scrollDelta;
    delta.y = -delta.y;  // the wheel turned away from the player shows what lies above
    if (vertical && !horizontal) {
        // A view with one free axis takes the stronger wheel component, so an ordinary wheel also
        // scrolls a horizontal strip.
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vec2 move = delta * scrollSensitivity;
    // Elastic content may pass the edge here; OnLateUpdate pulls it back.
    if (movementType == Movement::Clamped) move += CalculateOffset(f, move);
    snapTarget_.reset();
    MoveContentTo(f.content->anchoredPosition() + move * f.toParent);
}

// --- the frame

void ScrollView::OnLateUpdate() {
    Frames f = Measure();
    if (!f.ok) return;
    float dt = time().unscaledDeltaTime;
    Vec2 now = f.content->anchoredPosition();

    if (snapTarget_ && !dragging_ && dt > 0) {
        Vec2 next = now;
        for (int a = 0; a < 2; ++a)
            next[a] = SmoothDamp(now[a], (*snapTarget_)[a], snapVelocity_[a], snapSmoothTime, dt);
        // The damped approach closes in ever more slowly, so within 0.01 the exact target is set
        // and the snap ends.
        if (glm::length(*snapTarget_ - next) < 0.01f) {
            next = *snapTarget_;
            snapTarget_.reset();
        }
        velocity_ = Vec2(0);
        MoveContentTo(next);
    } else if (!dragging_ && dt > 0) {
        Vec2 offset = CalculateOffset(f, Vec2(0));
        if (offset != Vec2(0) || velocity_ != Vec2(0)) {
            Vec2 next = now;
            for (int a = 0; a < 2; ++a) {
                if (movementType == Movement::Elastic && offset[a] != 0) {
                    float speed = velocity_[a];
                    // The spring runs on the displacement, from 0 towards the offset, in viewport
                    // units. It takes over the coasting velocity, so a flick can carry past the
                    // edge before it returns.
                    next[a] += SmoothDamp(0, offset[a], speed, elasticity, dt) * f.toParent[a];
                    velocity_[a] = std::abs(speed) < 1 ? 0 : speed;
                } else if (inertia) {
                    // The power of dt makes the decay independent of the frame rate: at 0.135, a
                    // speed of 1000 is down to 135 after one second, however many frames that
                    // took.
                    velocity_[a] *= std::pow(decelerationRate, dt);
                    if (std::abs(velocity_[a]) < 1) velocity_[a] = 0;
                    next[a] += velocity_[a] * dt * f.toParent[a];
                } else {
                    velocity_[a] = 0;
                }
            }
            if (movementType == Movement::Clamped)
                next += CalculateOffset(f, (next - now) / f.toParent) * f.toParent;
            MoveContentTo(next);
        }
    }
    if (dragging_ && inertia && previousPosition_ && dt > 0) {
        Vec2 measured = (f.content->anchoredPosition() - *previousPosition_) / f.toParent / dt;
        // Blending evens out jerky pointer steps: a frame of 0.02 seconds takes in 20% of the new
        // measurement, one of 0.1 or longer takes it whole.
        velocity_ = glm::mix(velocity_, measured, std::min(dt * 10, 1.0f));
    }
    previousPosition_ = f.content->anchoredPosition();

    // Measured again because `f` predates the move. A change of size that alters the normalised
    // position notifies as well.
    Vec2 n = normalizedPosition();
    if (n != lastNotified_) {
        lastNotified_ = n;
        onValueChanged.Invoke(n);
    }
}

void ScrollView::OnDisable() {
    // Ends the drag without invoking onEndDrag. Forgetting the previous position keeps a move made
    // while disabled from being read as speed.
    dragging_ = false;
    velocity_ = Vec2(0);
    snapTarget_.reset();
    previousPosition_.reset();
}

// --- normalised position

Vec2 ScrollView::normalizedPosition() const {
    Frames f = Measure();
    if (!f.ok) return {0, 0};
    Vec2 out;
    for (int a = 0; a < 2; ++a) {
        float hidden = f.contentRect.size()[a] - f.viewRect.size()[a];
        float shift = f.viewRect.min()[a] - f.contentRect.min()[a];
        // Content 300 wide at -50 in a view of 0..100 hides 200 and is shifted by 50, giving 0.25.
        // With nothing hidden there is no range to divide by, so the result is 0 or 1.
        out[a] = hidden <= 0 ? (shift > 0.001f ? 1.0f : 0.0f) : shift / hidden;
    }
    return out;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    Frames f = Measure();
    if (!f.ok) return;
    Vec2 next = f.content->anchoredPosition();
    for (int a = 0; a < 2; ++a) {
        float hidden = f.contentRect.size()[a] - f.viewRect.size()[a];
        float wantMin = f.viewRect.min()[a] - position[a] * hidden;
        next[a] += (wantMin - f.contentRect.min()[a]) * f.toParent[a];
    }
    // Without this, leftover coasting or a snap would carry the content away again on the next
    // update.
    StopMovement();
    MoveContentTo(next);
}

}  // namespace pe
