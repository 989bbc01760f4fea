// Pointer events: each pointer (the mouse, each finger) goes down on the receiver under it, may turn into
// a drag of the receiver that takes drags, and clicks when it comes up on the object it went down on.
#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"

namespace pe {
namespace {

// One matching bit is enough, so a receiver that takes clicks alone still becomes the press target
// and can be clicked on release.
constexpr uint32_t kPressEvents = kPointerDown | kPointerUp | kPointerClick;
constexpr uint32_t kDragEvents = kBeginDrag | kDrag | kEndDrag;

// The first object from `from` up to its root with an enabled receiver of any of `events`.
Object* FindReceiver(Object* from, uint32_t events) {
    for (Object* o = from; o; o = o->parent()) {
        for (const auto& c : o->components())
            if (c->isActiveAndEnabled())
                if (auto* r = dynamic_cast<PointerReceiver*>(c.get()); r && (r->pointerEvents() & events))
                    return o;
        // The root's own components are searched before the climb stops, so an event does not pass
        // from a nested root into the tree around it.
        if (o->GetComponent<UIRoot>()) break;
    }
    return nullptr;
}

// Calls every enabled receiver of `event` on the object. A receiver added during the call waits for the
// next event.
void Send(Object* o, UIEvent event, PointerEvent& e) {
    if (!o) return;
    std::vector<Component*> snapshot;
    for (const auto& c : o->components()) snapshot.push_back(c.get());
    for (Component* c : snapshot) {
        // Tested just before each call, so a receiver that an earlier handler disabled is skipped.
        if (!c->isActiveAndEnabled()) continue;
        auto* r = dynamic_cast<PointerReceiver*>(c);
        if (!r || !(r->pointerEvents() & event)) continue;
        switch (event) {
            case kPointerDown:
                r->OnPointerDown(e);
                break;
            case kPointerUp:
                r->OnPointerUp(e);
                break;
            case kPointerClick:
                r->OnPointerClick(e);
                break;
            case kInitializePotentialDrag:
                r->OnInitializePotentialDrag(e);
                break;
            case kBeginDrag:
                r->OnBeginDrag(e);
                break;
            case kDrag:
                r->OnDrag(e);
                break;
            case kEndDrag:
                r->OnEndDrag(e);
                break;
            case kScroll:
                r->OnScroll(e);
                break;
            case kSelect:
                r->OnSelect();
                break;
            case kDeselect:
                r->OnDeselect();
                break;
        }
    }
}

Object* HitObject(const UISystem& ui, Vec2 at) {
    Widget* w = ui.Raycast(at);
    return w ? &w->object() : nullptr;
}

}  // namespace

Object* UISystem::ReceiverAt(Vec2 screen, uint32_t events) const {
    return FindReceiver(HitObject(*this, screen), events);
}

void UISystem::SetSelected(Object* object) {
    if (selected_.Get() == object) return;
    Object* old = selected_.Get();
    // The selection changes before either event goes out, so handlers that ask for it see the new
    // one. Either object may be null, which Send ignores.
    selected_ = object;
    PointerEvent e;
    Send(old, kDeselect, e);
    Send(object, kSelect, e);
}

// Handlers get a copy of the pointer's state, so what they write to the event has no effect on the
// pointer unless the caller copies it back, as Press does with useDragThreshold.
PointerEvent UISystem::EventFor(const Pointer& p) const {
    PointerEvent e;
    e.pointerId = p.id;
    e.position = p.position;
    e.pressPosition = p.pressPosition;
    e.pressTime = p.pressTime;
    e.dragging = p.dragging;
    e.useDragThreshold = p.useDragThreshold;
    return e;
}

void UISystem::Press(Pointer& p, Vec2 at, double now) {
    p.position = p.pressPosition = at;
    p.pressTime = now;
    p.dragging = false;
    p.useDragThreshold = true;
    // One hit feeds the focus, press and drag searches, and each climbs on its own: in a button
    // within a scroll view, the button can become the press target and the view the drag target.
    Object* hit = HitObject(*this, at);

    // Focus moves to what was pressed, or away when that takes no focus (an inert selectable takes none).
    Object* focus = FindReceiver(hit, kSelect);
    if (focus)
        if (auto* s = focus->GetComponent<Selectable>(); s && !s->IsInteractable()) focus = nullptr;
    SetSelected(focus);

    p.press = FindReceiver(hit, kPressEvents);
    p.drag = FindReceiver(hit, kDragEvents);
    PointerEvent e = EventFor(p);
    if (Object* d = p.drag.Get()) {
        // The drag target is asked before the press is sent, and its answer is kept for Move.
        // VirtualJoystick turns the threshold off here, so its drag begins with the first
        // movement.
        Send(d, kInitializePotentialDrag, e);
        p.useDragThreshold = e.useDragThreshold;
    }
    Send(p.press.Get(), kPointerDown, e);
}

void UISystem::Move(Pointer& p, Vec2 to) {
    Vec2 delta = to - p.position;
    if (delta == Vec2(0)) return;
    p.position = to;
    Object* drag = p.drag.Get();
    if (!drag) return;
    PointerEvent e = EventFor(p);
    e.delta = delta;
    if (!p.dragging) {
        // The distance is measured from the press point, not the last position. With a threshold
        // of 10, steps of 4 pixels in a straight line start the drag on the third, at 12; the
        // first kDrag then carries a delta of 4, as the earlier steps are not added up.
        if (p.useDragThreshold && glm::length(to - p.pressPosition) < dragThresholdPixels) return;
        p.dragging = e.dragging = true;
        Send(drag, kBeginDrag, e);
        // A drag of another object (a scroll view under a button) takes the pointer from the pressed one.
        if (Object* press = p.press.Get(); press && press != drag) {
            Send(press, kPointerUp, e);
            // With the press target cleared, Release sends it no second kPointerUp and no click.
            p.press = nullptr;
        }
    }
    Send(drag, kDrag, e);
}

void UISystem::Release(Pointer& p, Vec2 at, bool cancelled) {
    // The last movement is handled first, so a drag reaches its final position, or even begins,
    // before the up, click and end events. A cancelled pointer skips this and cannot click.
    if (!cancelled) Move(p, at);
    PointerEvent e = EventFor(p);
    Object* press = p.press.Get();
    Send(press, kPointerUp, e);
    // The release point must lead to the pressed object again. Dragging that same object does not
    // rule the click out, because Move clears press only when the drag belongs to another object.
    if (!cancelled && press && FindReceiver(HitObject(*this, at), kPointerClick) == press)
        Send(press, kPointerClick, e);
    if (p.dragging) Send(p.drag.Get(), kEndDrag, e);
    p.press = nullptr;
    p.drag = nullptr;
    p.dragging = false;
}

void UISystem::CancelAllPointers() {
    // The pointers are moved out before any handler runs, so a handler that cancels again finds an
    // empty map and no event is sent twice.
    auto pointers = std::move(pointers_);
    pointers_.clear();
    for (auto& [id, p] : pointers) Release(p, p.position, true);
}

void UISystem::Scroll(Vec2 at, Vec2 notches) {
    Object* target = ReceiverAt(at, kScroll);
    if (!target) return;
    PointerEvent e;
    e.position = at;
    e.scrollDelta = notches;
    Send(target, kScroll, e);
}

void UISystem::ProcessPointers(World& world, Input& input) {
    if (!inputEnabled()) {
        // The first call under a block ends what was held, and later ones find nothing to cancel.
        // A button or finger still down when the block lifts has no entry and needs a new press.
        CancelAllPointers();
        input.SetMouseCapturedByInterface(false);
        return;
    }
    double now = world.time().unscaledTime;

    Vec2 mouseAt = input.realMousePosition();
    if (input.GetRealMouseButtonDown(0)) {
        // An entry still here means the previous press was not released, so it gets its
        // kPointerUp, without a click, before the entry is reused.
        if (auto it = pointers_.find(kMousePointer); it != pointers_.end())
            Release(it->second, mouseAt, true);
        Pointer& p = pointers_[kMousePointer];
        p = Pointer{.id = kMousePointer};
        Press(p, mouseAt, now);
        // Down and up within one frame still make a click.
        if (!input.GetRealMouseButton(0)) {
            Release(pointers_[kMousePointer], mouseAt, false);
            pointers_.erase(kMousePointer);
        }
    } else if (auto it = pointers_.find(kMousePointer); it != pointers_.end()) {
        if (!input.GetRealMouseButton(0)) {
            Release(it->second, mouseAt, false);
            pointers_.erase(kMousePointer);
        } else {
            Move(it->second, mouseAt);
        }
    }

    std::vector<int> present;
    for (const Touch& t : input.touches()) {
        present.push_back(t.fingerId);
        if (t.phase == TouchPhase::Began) {
            Pointer& p = pointers_[t.fingerId];
            p = Pointer{.id = t.fingerId};
            Press(p, t.position, now);
            continue;
        }
        auto it = pointers_.find(t.fingerId);
        // A finger without an entry went down under a block or was cancelled since; it is ignored
        // until its next Began.
        if (it == pointers_.end()) continue;
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            Release(it->second, t.position, t.phase == TouchPhase::Canceled);
            pointers_.erase(t.fingerId);
        } else {
            Move(it->second, t.position);
        }
    }
    // A finger that vanished without ending (its device went away) is cancelled.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        if (it->first != kMousePointer &&
            std::find(present.begin(), present.end(), it->first) == present.end()) {
            // Copied and erased before Release, so handlers run with this finger already gone from
            // the map. The mouse is exempt from this loop because it is not listed in present.
            Pointer p = it->second;
            it = pointers_.erase(it);
            Release(p, p.position, true);
        } else {
            ++it;
        }
    }

    if (input.mouseScrollDelta() != Vec2(0)) Scroll(mouseAt, input.mouseScrollDelta());

    // Looked up again because the steps above may have added or erased the entry. A press that
    // found no receiver has neither target, so it does not capture the mouse.
    auto mouse = pointers_.find(kMousePointer);
    input.SetMouseCapturedByInterface(mouse != pointers_.end() &&
                                      (mouse->second.press || mouse->second.drag));
}

}  // namespace pe
