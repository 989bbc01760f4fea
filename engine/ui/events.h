#pragma once
// Pointer events: what the interface sends to the components of the object under a mouse or a finger.
// A component receives them by also deriving from PointerReceiver and naming the events it takes; the
// interface walks up from the widget that was hit to the first object with a receiver for the event and
// calls every enabled receiver on that object.
#include <cstdint>

#include "engine/math/math.h"

namespace pe {

class Object;

// Pointer ids: touches keep their finger id; the mouse is kMousePointer.
inline constexpr int kMousePointer = -1;

enum UIEvent : uint32_t {
    kPointerDown = 1u << 0,
    kPointerUp = 1u << 1,
    kPointerClick = 1u << 2,  // down and up on the same object, not turned into a drag of another one
    kInitializePotentialDrag = 1u << 3,
    kBeginDrag = 1u << 4,
    kDrag = 1u << 5,
    kEndDrag = 1u << 6,
    kScroll = 1u << 7,  // the mouse wheel over the object
    kSelect = 1u << 8,  // the object takes the focus (a press on it)
    kDeselect = 1u << 9,
};

struct PointerEvent {
    int pointerId = kMousePointer;
    Vec2 position{0};       // screen pixels, origin bottom left
    Vec2 delta{0};          // movement since the last event of this pointer
    Vec2 pressPosition{0};  // where the pointer went down
    Vec2 scrollDelta{0};    // wheel notches (kScroll)
    double pressTime = 0;   // unscaled seconds when it went down
    bool dragging = false;
    // Cleared by a receiver of kInitializePotentialDrag that wants drag events at once (sliders, sticks)
    // rather than after the pointer has moved the drag threshold.
    bool useDragThreshold = true;
};

class PointerReceiver {
  public:
    virtual ~PointerReceiver() = default;
    // The UIEvent bits this receiver takes.
    virtual uint32_t pointerEvents() const = 0;

    virtual void OnPointerDown(PointerEvent&) {}
    virtual void OnPointerUp(PointerEvent&) {}
    virtual void OnPointerClick(PointerEvent&) {}
    virtual void OnInitializePotentialDrag(PointerEvent&) {}
    virtual void OnBeginDrag(PointerEvent&) {}
    virtual void OnDrag(PointerEvent&) {}
    virtual void OnEndDrag(PointerEvent&) {}
    virtual void OnScroll(PointerEvent&) {}
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
};

}  // namespace pe
