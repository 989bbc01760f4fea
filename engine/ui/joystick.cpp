/*
 * Turns one pointer's position into a stick deflection. A press claims the pointer, recentres a
 * floating ring, and goes through Follow, as later drags do. Follow measures the position against
 * the ring's radius and hands the result to Publish, which stores it, moves the knob and writes
 * both input axes. Release and disable publish zero and free the stick for the next press.
 */
#include "engine/ui/joystick.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/layout_math.h"
#include "engine/ui/widget.h"

namespace pe {

void VirtualJoystick::OnPointerDown(PointerEvent& e) {
    if (pointer_ != kNoPointer) return;  // one finger steers a stick
    pointer_ = e.pointerId;
    Widget* ring = background ? background.Get() : object().GetComponent<Widget>();
    if (mode == Mode::Floating && ring && ring->object().parent()) {
        // Centre the ring under the finger, within the stick's own area.
        ui_detail::Frame parent = ui_detail::FrameNow(*ring->object().parent());
        ui_detail::Frame now = ui_detail::FrameNow(ring->object());
        Vec2 centreNow = now.toScreen.Apply(now.rect.center());
        // OnDisable leaves moved_ set, so after a disable in mid-press the next press keeps the
        // original home, not the shifted position.
        if (!moved_) homePosition_ = ring->anchoredPosition();
        moved_ = true;
        // The offset is in pixels but anchoredPosition is in the parent's units: at 2 pixels per
        // unit, 40 pixels become 20 units.
        Affine2D toParent = parent.toScreen.Inverse();
        ring->SetAnchoredPosition(ring->anchoredPosition() + toParent.ApplyVector(e.position - centreNow));
    }
    Follow(e);
}

void VirtualJoystick::OnDrag(PointerEvent& e) {
    if (e.pointerId == pointer_) Follow(e);
}

void VirtualJoystick::OnPointerUp(PointerEvent& e) {
    if (e.pointerId != pointer_) return;
    pointer_ = kNoPointer;
    Publish({0, 0});
    if (moved_)
        if (Widget* ring = background ? background.Get() : object().GetComponent<Widget>())
            ring->SetAnchoredPosition(homePosition_);
    moved_ = false;
}

void VirtualJoystick::OnDisable() {
    pointer_ = kNoPointer;
    Publish({0, 0});
}

void VirtualJoystick::Follow(const PointerEvent& e) {
    Widget* ring = background ? background.Get() : object().GetComponent<Widget>();
    if (!ring) return;
    // Measure in the ring's own frame, so its scale and the screen's size do not matter.
    ui_detail::Frame f = ui_detail::FrameNow(ring->object());
    Vec2 local = f.toScreen.Inverse().Apply(e.position) - f.rect.center();
    Vec2 radius = f.rect.size() * 0.5f;
    if (radius.x <= 0 || radius.y <= 0) return;
    Vec2 v = local / radius;
    if (axes == Axes::HorizontalOnly) v.y = 0;
    if (axes == Axes::VerticalOnly) v.x = 0;
    float length = glm::length(v);
    // With a radius of 100, an offset of (150, 200) gives v = (1.5, 2) and length 2.5, which is
    // scaled back to (0.6, 0.8).
    if (length > 1) v /= length;
    if (length < deadZone) v = Vec2(0);
    Publish(v);
}

void VirtualJoystick::Publish(Vec2 v) {
    value_ = v;
    if (Widget* knob = handle.Get()) {
        Widget* ring = background ? background.Get() : object().GetComponent<Widget>();
        Vec2 radius = ring ? ring->rect().size() * 0.5f : Vec2(0);
        knob->SetAnchoredPosition(v * radius * handleRange);
    }
    // An inactive object may still publish zero, which lets OnDisable reset the axes, but not a
    // deflection.
    if (!object().activeInHierarchy() && v != Vec2(0)) return;
    if (auto* input = world().Service<Input>()) {
        input->SetVirtualAxis(horizontalAxis, v.x);
        input->SetVirtualAxis(verticalAxis, v.y);
    }
}

}  // namespace pe
