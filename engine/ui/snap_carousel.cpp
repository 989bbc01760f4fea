#include "engine/ui/snap_carousel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"

namespace pe {

namespace {
// Closer than this (in items) the glide is over and the content sits exactly on its item.
constexpr float kRestItems = 1e-3f;
}  // namespace

int SnapCarousel::count() const {
    Widget* c = content.Get();
    if (!c) return 0;
    int n = 0;
    for (Object* child : c->object().children())
        if (child->activeSelf()) ++n;
    return n;
}

void SnapCarousel::GoTo(int index) {
    const int last = std::max(count() - 1, 0);
    target_ = std::clamp(index, 0, last);
}

void SnapCarousel::Step(int delta) { Choose(target_ + delta); }

void SnapCarousel::Choose(int index) {
    const int before = target_;
    GoTo(index);
    if (target_ != before) onCentred.Invoke(target_);
}

void SnapCarousel::CentreOn(int index, bool instantly) {
    GoTo(index);
    if (instantly) position_ = static_cast<float>(target_);
    Place();
}

float SnapCarousel::PointerX(const PointerEvent& e) const {
    // The carousel's own rectangle, in design units, so a drag follows the finger at any screen size.
    Widget* self = object().GetComponent<Widget>();
    return self ? self->ScreenToLocal(e.position).x : e.position.x;
}

void SnapCarousel::OnBeginDrag(PointerEvent& e) {
    if (dragging_ || spacing <= 0) return;
    dragging_ = true;
    dragPointer_ = e.pointerId;
    dragStartPosition_ = position_;
    PointerEvent press = e;
    press.position = e.pressPosition;
    dragStartX_ = PointerX(press);
}

void SnapCarousel::OnDrag(PointerEvent& e) {
    if (!dragging_ || e.pointerId != dragPointer_) return;
    const float last = static_cast<float>(std::max(count() - 1, 0));
    // A little give past either end, never more than half an item.
    const float wanted = dragStartPosition_ - (PointerX(e) - dragStartX_) / spacing;
    const float over = wanted < 0 ? wanted : wanted > last ? wanted - last : 0;
    const float given = over == 0 ? 0 : std::copysign(0.5f * (1 - std::exp(-std::fabs(over))), over);
    position_ = std::clamp(wanted, 0.0f, last) + given;
    Place();
}

void SnapCarousel::OnEndDrag(PointerEvent& e) {
    if (!dragging_ || e.pointerId != dragPointer_) return;
    dragging_ = false;
    const int before = target_;
    const int start = static_cast<int>(std::lround(dragStartPosition_));
    int rest = static_cast<int>(std::lround(position_));
    const float movedUnits = (position_ - dragStartPosition_) * spacing;
    const double seconds = world().time().unscaledTime - e.pressTime;
    if (rest == start && seconds <= flickSeconds && std::fabs(movedUnits) >= flickDistance)
        rest += movedUnits > 0 ? 1 : -1;
    GoTo(rest);
    if (target_ != before) onCentred.Invoke(target_);
}

void SnapCarousel::OnScroll(PointerEvent& e) {
    const float notches = e.scrollDelta.x != 0 ? e.scrollDelta.x : -e.scrollDelta.y;
    if (notches != 0) Step(notches > 0 ? 1 : -1);
}

void SnapCarousel::OnEnable() {
    GoTo(target_);
    Place();
}

void SnapCarousel::OnUpdate() {
    if (!takesKeys) return;
    const Input* input = world().Service<Input>();
    if (!input) return;
    auto pad = [input](GamepadButton b) { return input->GetGamepadButtonDown(0, b); };
    if (input->GetKeyDown(Key::LeftArrow) || pad(GamepadButton::DpadLeft) || pad(GamepadButton::LeftShoulder))
        Step(-1);
    if (input->GetKeyDown(Key::RightArrow) || pad(GamepadButton::DpadRight) ||
        pad(GamepadButton::RightShoulder))
        Step(1);
    if (input->GetKeyDown(Key::Return) || pad(GamepadButton::A)) onSubmit.Invoke();
}

void SnapCarousel::OnLateUpdate() {
    if (!dragging_) {
        const float goal = static_cast<float>(target_);
        const float dt = static_cast<float>(world().time().unscaledDeltaTime);
        const float kept = glideSeconds > 0 ? std::exp(-dt / glideSeconds) : 0;
        position_ = goal + (position_ - goal) * kept;
        if (std::fabs(position_ - goal) < kRestItems) position_ = goal;
    }
    Place();
}

void SnapCarousel::Place() {
    Widget* c = content.Get();
    if (!c) return;
    c->SetAnchoredPosition({-position_ * spacing, c->anchoredPosition().y});
    int i = 0;
    for (Object* child : c->object().children()) {
        if (!child->activeSelf()) continue;
        if (auto* w = child->GetComponent<Widget>())
            w->SetAnchoredPosition({static_cast<float>(i) * spacing, w->anchoredPosition().y});
        // Full size in the centre, shrinking over one item's distance to the others' size.
        const float away = std::min(std::fabs(static_cast<float>(i) - position_), 1.0f);
        const float scale = 1 + (otherScale - 1) * away;
        if (child->localScale() != Vec3(scale, scale, 1)) child->SetLocalScale({scale, scale, 1});
        if (auto* group = child->GetComponent<CanvasGroup>()) group->alpha = 1 + (otherAlpha - 1) * away;
        ++i;
    }
}

}  // namespace pe
