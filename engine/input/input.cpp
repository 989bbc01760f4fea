/*
 * Collects injected device events and applies them in one batch at the start of a frame, so device
 * state holds still while the frame reads it. Inject calls append to queue_, or to later_ for the
 * second half of a press; BeginFrame clears the last frame's edges and deltas, hands each event to
 * Apply, and finally updates the named axes. Touch events go on to ApplyTouch, which may postpone
 * them to the next frame. Indices are checked when a gamepad event is queued, because Apply uses
 * them directly.
 */
#include "engine/input/input.h"

#include <algorithm>

namespace pe {

Input::Input() {
    // DefaultAxes returns a temporary that lives for the whole loop, so its elements can be moved
    // out.
    for (AxisDef& def : DefaultAxes()) DefineAxis(std::move(def));
}

template <std::size_t N>
void Input::Buttons<N>::Set(std::size_t i, bool pressed) {
    if (i >= N) return;
    // Only a change of state makes an edge, so a repeated key down is ignored. A press and release
    // in the same frame leave down and up both set and held clear.
    if (pressed && !held[i]) {
        held.set(i);
        down.set(i);
    } else if (!pressed && held[i]) {
        held.reset(i);
        up.set(i);
    }
}

// Touches count whether or not they simulate the mouse. Stick positions and virtual buttons do not
// count.
bool Input::anyKey() const {
    if (keys_.held.any() || mouse_.held.any()) return true;
    for (const Pad& p : pads_)
        if (p.buttons.held.any()) return true;
    for (const Touch& t : touches_)
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return true;
    return false;
}

bool Input::anyKeyDown() const {
    if (keys_.down.any() || mouse_.down.any()) return true;
    for (const Pad& p : pads_)
        if (p.buttons.down.any()) return true;
    for (const Touch& t : touches_)
        if (t.phase == TouchPhase::Began) return true;
    return false;
}

// --- mouse, with the first finger standing in for button 0

const Touch* Input::SimulatedTouch() const {
    // New touches are appended and erasing keeps their order, so the front is the finger that came
    // down earliest among those still listed. The pointer is good only until BeginFrame changes
    // the list.
    if (!simulateMouseWithTouches || touches_.empty()) return nullptr;
    return &touches_.front();
}

Vec2 Input::mousePosition() const {
    if (const Touch* t = SimulatedTouch()) return t->position;
    return mousePosition_;
}

bool Input::GetMouseButton(int button) const {
    if (GetRealMouseButton(button)) return true;
    const Touch* t = button == 0 ? SimulatedTouch() : nullptr;
    // A touch that ended this frame no longer counts as held, matching Buttons::Set, which clears
    // held as it sets up.
    return t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled;
}

bool Input::GetMouseButtonDown(int button) const {
    if (GetRealMouseButtonDown(button)) return true;
    const Touch* t = button == 0 ? SimulatedTouch() : nullptr;
    return t && t->phase == TouchPhase::Began;
}

bool Input::GetMouseButtonUp(int button) const {
    if (GetRealMouseButtonUp(button)) return true;
    const Touch* t = button == 0 ? SimulatedTouch() : nullptr;
    return t && (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled);
}

// --- gamepads

const std::string& Input::GamepadName(int pad) const {
    // Returning a reference needs a string that outlives the call, even when no gamepad is
    // connected.
    static const std::string none;
    return GamepadConnected(pad) ? pads_[pad].name : none;
}

bool Input::GetGamepadButton(int pad, GamepadButton b) const {
    return ValidPad(pad) && pads_[pad].buttons.held[static_cast<std::size_t>(b)];
}
bool Input::GetGamepadButtonDown(int pad, GamepadButton b) const {
    return ValidPad(pad) && pads_[pad].buttons.down[static_cast<std::size_t>(b)];
}
bool Input::GetGamepadButtonUp(int pad, GamepadButton b) const {
    return ValidPad(pad) && pads_[pad].buttons.up[static_cast<std::size_t>(b)];
}
float Input::GetGamepadAxis(int pad, GamepadAxis a) const {
    return ValidPad(pad) ? pads_[pad].axes[static_cast<std::size_t>(a)] : 0.0f;
}

// --- injection

void Input::InjectKeyPress(Key k) {
    // Called during frame 5, this presses the key in frame 6. The release waits in later_, moves
    // to queue_ in frame 6 and is applied in frame 7. If both were in queue_, GetKey would never
    // read true.
    InjectKeyDown(k);
    later_.push_back({.type = EventType::Key, .key = k, .down = false});
}

void Input::InjectMouseButton(int button, bool down) {
    if (!Valid(button)) return;
    Queue({.type = EventType::MouseButton, .down = down, .index = button});
}

void Input::InjectMousePress(int button) {
    // Checked here as well because the release goes straight to later_, past the check in
    // InjectMouseButton.
    if (!Valid(button)) return;
    InjectMouseButton(button, true);
    later_.push_back({.type = EventType::MouseButton, .down = false, .index = button});
}

void Input::InjectMouseClick(Vec2 position, int button) {
    // The move is queued first, so the pointer is already at the position when the button goes
    // down in the same frame.
    InjectMouseMove(position);
    InjectMousePress(button);
}

void Input::InjectTouchDown(int fingerId, Vec2 position) {
    Queue({.type = EventType::TouchDown, .index = fingerId, .position = position});
}
void Input::InjectTouchMove(int fingerId, Vec2 position) {
    Queue({.type = EventType::TouchMove, .index = fingerId, .position = position});
}
void Input::InjectTouchUp(int fingerId, Vec2 position) {
    Queue({.type = EventType::TouchUp, .index = fingerId, .position = position});
}
void Input::InjectTouchCancel(int fingerId) { Queue({.type = EventType::TouchCancel, .index = fingerId}); }

void Input::InjectTap(Vec2 position, int fingerId) {
    InjectTouchDown(fingerId, position);
    later_.push_back({.type = EventType::TouchUp, .index = fingerId, .position = position});
}

void Input::InjectGamepadConnected(int pad, std::string name) {
    if (!ValidPad(pad)) return;
    Queue({.type = EventType::PadConnect, .index = pad, .text = std::move(name)});
}
void Input::InjectGamepadDisconnected(int pad) {
    if (ValidPad(pad)) Queue({.type = EventType::PadDisconnect, .index = pad});
}
void Input::InjectGamepadButton(int pad, GamepadButton b, bool down) {
    // Apply indexes the gamepad arrays with these numbers, so bad ones are dropped before they
    // reach the queue.
    if (!ValidPad(pad) || b >= GamepadButton::Count) return;
    Queue({.type = EventType::PadButton, .down = down, .index = pad, .code = static_cast<int>(b)});
}
void Input::InjectGamepadAxis(int pad, GamepadAxis a, float value) {
    if (!ValidPad(pad) || a >= GamepadAxis::Count) return;
    Queue({.type = EventType::PadAxis, .index = pad, .code = static_cast<int>(a), .value = value});
}

// --- the frame

void Input::BeginFrame(World& world) {
    // Advancing the count first expires the last frame's virtual button edges and lets a
    // ReleaseAll below stamp its own with the new frame.
    ++frame_;
    // Clears the edges but not held, and must come before the events, which set this frame's
    // edges.
    keys_.BeginFrame();
    mouse_.BeginFrame();
    for (Pad& p : pads_) p.buttons.BeginFrame();
    mouseDelta_ = Vec2(0);
    wheelDelta_ = Vec2(0);
    typedText_.clear();

    // Touches that ended last frame are gone; the others stand still until an event moves them.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vec2(0);
    }

    // The queue is emptied before any event is applied, and the second halves of presses become
    // the next frame's queue.
    std::vector<Event> events = std::move(queue_);
    queue_ = std::move(later_);
    later_.clear();
    std::vector<Event> deferred;
    for (const Event& e : events) Apply(e, deferred);
    // Whatever could not happen in this frame (a finger lifted in the frame it came down) comes first next.
    queue_.insert(queue_.begin(), deferred.begin(), deferred.end());

    // Runs after the events, so smoothing heads for the keys held in this frame and not in the
    // last.
    UpdateAxes(world.time().unscaledDeltaTime);
}

void Input::Apply(const Event& e, std::vector<Event>& deferred) {
    switch (e.type) {
        case EventType::Key:
            keys_.Set(Index(e.key), e.down);
            break;
        case EventType::Text:
            typedText_ += e.text;
            break;
        case EventType::MouseMove:
            // Until the mouse has been seen, a move sets only the position, since a delta from the
            // initial 0,0 would be a false jump. Later moves in one frame add up: 400 to 410 to
            // 415 gives 15.
            if (mousePresent_) mouseDelta_ += e.position - mousePosition_;
            mousePosition_ = e.position;
            mousePresent_ = true;
            break;
        case EventType::MouseMotion:
            // Here the event's position field carries a relative motion, not a place.
            mouseDelta_ += e.position;
            mousePresent_ = true;
            break;
        case EventType::MouseButton:
            mouse_.Set(static_cast<std::size_t>(e.index), e.down);
            mousePresent_ = true;
            break;
        case EventType::Wheel:
            wheelDelta_ += e.position;
            mousePresent_ = true;
            break;
        case EventType::TouchDown:
        case EventType::TouchMove:
        case EventType::TouchUp:
        case EventType::TouchCancel:
            ApplyTouch(e, deferred);
            break;
        case EventType::PadConnect:
            pads_[e.index].connected = true;
            pads_[e.index].name = e.text;
            break;
        case EventType::PadDisconnect: {
            Pad& p = pads_[e.index];
            // Releasing through Set gives held buttons their up edge; plain clearing would lose
            // it.
            for (std::size_t b = 0; b < kGamepadButtonCount; ++b) p.buttons.Set(b, false);
            p.axes.fill(0);
            p.connected = false;
            break;
        }
        case EventType::PadButton:
            pads_[e.index].buttons.Set(static_cast<std::size_t>(e.code), e.down);
            break;
        case EventType::PadAxis: {
            float v = e.value;
            // Relies on the enum order: the triggers come after all stick axes.
            bool trigger = e.code >= static_cast<int>(GamepadAxis::LeftTrigger);
            // NaN is the one value not equal to itself and would pass through clamp, so it becomes
            // 0. A trigger value of -0.4 also becomes 0.
            pads_[e.index].axes[e.code] = std::clamp(v == v ? v : 0.0f, trigger ? 0.0f : -1.0f, 1.0f);
            break;
        }
        case EventType::ReleaseAll:
            ReleaseEverything();
            break;
    }
}

// Keeps each finger to one phase a frame by postponing events. For down, up, down queued together,
// the first frame reports Began, the second Ended, and the third Began for the new touch.
void Input::ApplyTouch(const Event& e, std::vector<Event>& deferred) {
    // Once one event of a finger waits for the next frame, its later events wait behind it, in order.
    for (const Event& d : deferred)
        if (d.index == e.index && d.type >= EventType::TouchDown && d.type <= EventType::TouchCancel) {
            deferred.push_back(e);
            return;
        }
    auto it =
        std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == e.index; });
    Touch* t = it == touches_.end() ? nullptr : &*it;
    bool ended = t && (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled);
    switch (e.type) {
        case EventType::TouchDown:
            // A finger can only come down again once its last touch has been reported as ended.
            if (ended) {
                deferred.push_back(e);
                return;
            }
            if (t) return;  // already down: the missing up was lost; keep the touch
            touches_.push_back({.fingerId = e.index,
                                .position = e.position,
                                .pressPosition = e.position,
                                .phase = TouchPhase::Began});
            break;
        case EventType::TouchMove:
            if (!t || ended) return;
            // Summed because several moves can arrive in one frame; BeginFrame resets it.
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
            // A touch that began this frame keeps Began even if it moves, so its start is not
            // hidden; only the position and delta change.
            if (t->phase == TouchPhase::Stationary && t->deltaPosition != Vec2(0))
                t->phase = TouchPhase::Moved;
            break;
        case EventType::TouchUp:
        case EventType::TouchCancel:
            if (!t || ended) return;
            // A touch reports one phase a frame, so one that began this frame ends in the next.
            if (t->phase == TouchPhase::Began) {
                deferred.push_back(e);
                return;
            }
            // A cancel event carries no position, and applying its default would throw the finger
            // to 0,0.
            if (e.type == EventType::TouchUp) {
                t->deltaPosition += e.position - t->position;
                t->position = e.position;
            }
            t->phase = e.type == EventType::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
            break;
        default:
            break;
    }
}

// Runs in queue order, so a press queued before ReleaseAll is undone and one queued after it
// stands. Going through Set gives everything that was held an up edge.
void Input::ReleaseEverything() {
    for (std::size_t k = 0; k < static_cast<std::size_t>(Key::Count); ++k) keys_.Set(k, false);
    for (std::size_t b = 0; b < kMouseButtonCount; ++b) mouse_.Set(b, false);
    for (Pad& p : pads_) {
        for (std::size_t b = 0; b < kGamepadButtonCount; ++b) p.buttons.Set(b, false);
        p.axes.fill(0);
    }
    // Even a touch that began this frame is cancelled at once, without waiting a frame as in
    // ApplyTouch.
    for (Touch& t : touches_)
        if (t.phase != TouchPhase::Ended) t.phase = TouchPhase::Canceled;
    for (Virtual& v : virtuals_) {
        v.value = 0;
        if (v.held) v.upFrame = frame_;
        v.held = false;
    }
    // Without this, smoothed axes would drift back to 0 at their gravity instead of stopping now.
    ResetInputAxes();
}

}  // namespace pe
