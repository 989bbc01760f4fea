/*
 * Keeps a scroll position measured in items and a target index, and turns both into widget
 * placement. Drags write the position directly, while steps, wheel, keys and the release of a drag
 * only choose a target. The late update then closes the gap between the two, and Place writes the
 * result to the content and its items. Spacing and origin must be settled before placing, so the
 * page layout runs ahead of Place wherever both are called.
 */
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

float Along(Vec2 v, bool vertical) { return vertical ? v.y : v.x; }
}  // namespace

// Inactive children take no index here, and Place skips them by the same test, so indices and
// positions agree.
int SnapCarousel::count() const {
    Widget* c = content.Get();
    if (!c) return 0;
    int n = 0;
    for (Object* child : c->object().children())
        if (child->activeSelf()) ++n;
    return n;
}

// Subtracting a half before rounding up sends ties down: 2.5 gives 2, 2.6 gives 3.
int SnapCarousel::nearest() const {
    const int last = std::max(count() - 1, 0);
    // Half way between two items belongs to the lower one.
    return std::clamp(static_cast<int>(std::ceil(position_ - 0.5f)), 0, last);
}

float SnapCarousel::ContentPositionOf(int index) const {
    return sign() * (origin - static_cast<float>(index) * spacing);
}

// Sets the target silently and moves nothing itself. An empty carousel gets target 0.
void SnapCarousel::GoTo(int index) {
    const int last = std::max(count() - 1, 0);
    target_ = std::clamp(index, 0, last);
}

// Counts from the target, not the moving position, so two quick steps from item 0 lead to item 2
// even in mid-glide.
void SnapCarousel::Step(int delta) { Choose(target_ + delta); }

void SnapCarousel::Choose(int index) {
    const int before = target_;
    GoTo(index);
    AnnounceIfMovedFrom(before);
}

// The subclass hook runs before the listeners. The target is read again for them, so if the hook
// calls CentreOn, they hear the new index.
void SnapCarousel::AnnounceIfMovedFrom(int before) {
    if (target_ == before) return;
    OnItemCentred(target_);
    onCentred.Invoke(target_);
}

void SnapCarousel::CentreOn(int index, bool instantly) {
    LayOutPages();
    GoTo(index);
    if (instantly) position_ = static_cast<float>(target_);
    Place();
}

// Measured in the carousel's frame rather than the content's, which moves with the drag and would
// feed back into the reading.
float SnapCarousel::PointerAlong(const PointerEvent& e) const {
    // The carousel's own rectangle, in design units, so a drag follows the finger at any screen size.
    Widget* self = object().GetComponent<Widget>();
    return Along(self ? self->ScreenToLocal(e.position) : e.position, vertical);
}

void SnapCarousel::OnBeginDrag(PointerEvent& e) {
    // A second pointer cannot take over a running drag, and OnDrag divides by the spacing.
    if (dragging_ || spacing <= 0) return;
    dragging_ = true;
    dragPointer_ = e.pointerId;
    dragStartTarget_ = target_;
    dragStartPosition_ = position_;
    // Measures from where the pointer went down, so the travel before the drag began counts too.
    PointerEvent press = e;
    press.position = e.pressPosition;
    dragStartAlong_ = PointerAlong(press);
}

// With a spacing of 320, dragging a horizontal row 160 units left adds 0.5 to the starting
// position.
void SnapCarousel::OnDrag(PointerEvent& e) {
    if (!dragging_ || e.pointerId != dragPointer_) return;
    const float last = static_cast<float>(std::max(count() - 1, 0));
    // A little give past either end, never more than half an item.
    const float wanted = dragStartPosition_ - sign() * (PointerAlong(e) - dragStartAlong_) / spacing;
    const float over = wanted < 0 ? wanted : wanted > last ? wanted - last : 0;
    // The give flattens out as the pull grows: one item past the end shows about 0.32 of an item,
    // and the limit is 0.5.
    const float given = over == 0 ? 0 : std::copysign(0.5f * (1 - std::exp(-std::fabs(over))), over);
    position_ = std::clamp(wanted, 0.0f, last) + given;
    Place();
}

void SnapCarousel::OnEndDrag(PointerEvent& e) {
    if (!dragging_ || e.pointerId != dragPointer_) return;
    dragging_ = false;
    const int before = target_;
    const float moved = (position_ - dragStartPosition_) * spacing;  // towards later items
    // Unscaled time since the press, not since the drag began, so holding still first uses up the
    // flick time.
    const double seconds = world().time().unscaledTime - e.pressTime;
    const bool swipe =
        seconds < flickSeconds && std::fabs(moved) > flickDistance && std::fabs(moved) < spacing;
    // A flick counts from the item targeted when the drag began, since the nearest item may still
    // be that same one after a short move.
    GoTo(swipe ? dragStartTarget_ + (moved > 0 ? 1 : -1) : nearest());
    AnnounceIfMovedFrom(before);
}

void SnapCarousel::OnScroll(PointerEvent& e) {
    // Horizontal scrolling wins over vertical, and a negative y leads to later items. Each event
    // moves one item, however many notches it carries.
    const float notches = e.scrollDelta.x != 0 ? e.scrollDelta.x : -e.scrollDelta.y;
    if (notches != 0) Step(notches > 0 ? 1 : -1);
}

void SnapCarousel::OnEnable() {
    LayOutPages();
    GoTo(target_);
    Place();
}

void SnapCarousel::OnUpdate() {
    if (!takesKeys) return;
    const Input* input = world().Service<Input>();
    if (!input) return;
    auto pad = [input](GamepadButton b) { return input->GetGamepadButtonDown(0, b); };
    const Key back = vertical ? Key::UpArrow : Key::LeftArrow;
    const Key on = vertical ? Key::DownArrow : Key::RightArrow;
    const GamepadButton padBack = vertical ? GamepadButton::DpadUp : GamepadButton::DpadLeft;
    const GamepadButton padOn = vertical ? GamepadButton::DpadDown : GamepadButton::DpadRight;
    if (input->GetKeyDown(back) || pad(padBack) || pad(GamepadButton::LeftShoulder)) Step(-1);
    if (input->GetKeyDown(on) || pad(padOn) || pad(GamepadButton::RightShoulder)) Step(1);
    if (input->GetKeyDown(Key::Return) || pad(GamepadButton::A)) onSubmit.Invoke();
}

void SnapCarousel::OnLateUpdate() {
    LayOutPages();
    if (!dragging_) {
        const float goal = static_cast<float>(target_);
        const float dt = static_cast<float>(world().time().unscaledDeltaTime);
        // Exponential decay makes the glide independent of frame length: two frames of 0.05 s keep
        // the same 37% of the distance as one of 0.1 s, with glideSeconds at 0.1. Zero
        // glideSeconds jumps at once.
        const float kept = glideSeconds > 0 ? std::exp(-dt / glideSeconds) : 0;
        position_ = goal + (position_ - goal) * kept;
        if (std::fabs(position_ - goal) < kRestItems) position_ = goal;
    }
    Place();
}

void SnapCarousel::LayOutPages() {
    if (!pagesFromView) return;
    const Widget* self = object().GetComponent<Widget>();
    Widget* c = content.Get();
    if (!self || !c) return;
    const Rect r = self->rect();
    const int page = static_cast<int>(vertical ? r.height : r.width);
    const int pages = count();
    // An empty rectangle keeps the previous layout, and an unchanged length and page count need no
    // new one.
    if (page <= 0 || (static_cast<float>(page) == laidOutFor_ && pages == laidOutPages_)) return;
    laidOutFor_ = static_cast<float>(page);
    laidOutPages_ = pages;
    spacing = static_cast<float>(page);
    // Whole units, so that every page sits on a whole design unit.
    origin = static_cast<float>(pages * page / 2 - page / 2);
    Vec2 size = c->sizeDelta;
    (vertical ? size.y : size.x) = static_cast<float>(pages * page);
    c->sizeDelta = size;
}

void SnapCarousel::Place() {
    Widget* c = content.Get();
    if (!c) return;
    const Vec2 at = c->anchoredPosition();
    // Content and item offsets add up to (i - position) * spacing along the axis, so the item
    // whose index equals the position lands at zero.
    const float along = sign() * (origin - position_ * spacing);
    c->SetAnchoredPosition(vertical ? Vec2(at.x, along) : Vec2(along, at.y));
    int i = 0;
    for (Object* child : c->object().children()) {
        if (!child->activeSelf()) continue;
        if (auto* w = child->GetComponent<Widget>()) {
            const Vec2 item = w->anchoredPosition();
            const float itemAlong = sign() * (static_cast<float>(i) * spacing - origin);
            w->SetAnchoredPosition(vertical ? Vec2(item.x, itemAlong) : Vec2(itemAlong, item.y));
        }
        // Centred size, changing over one item's distance to the others' size.
        const float away = std::min(std::fabs(static_cast<float>(i) - position_), 1.0f);
        const float scale = centredScale + (otherScale - centredScale) * away;
        if (child->localScale() != Vec3(scale, scale, 1)) child->SetLocalScale({scale, scale, 1});
        if (auto* group = child->GetComponent<CanvasGroup>())
            group->alpha = centredAlpha + (otherAlpha - centredAlpha) * away;
        ++i;
    }
}

}  // namespace pe
