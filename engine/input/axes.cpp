/*
 * Turns the frame's device state into values read by name. UpdateAxes moves one smoothed value per
 * key-driven definition once a frame, while mouse and stick definitions are computed whenever they
 * are read. The getters scan every definition of a name and then the virtual value published under
 * it, so the table may hold a name several times. axes_ and axisValues_ run in parallel and must
 * change together, and UpdateAxes has to follow the frame's events, because it aims at the keys
 * held at that moment.
 */
#include "engine/input/axes.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/input/input.h"

namespace pe {

std::vector<AxisDef> DefaultAxes() {
    // Takes the negative key first in each pair, so a row reads from left to right or from down to
    // up.
    auto keys = [](std::string name, Key neg, Key pos, Key altNeg, Key altPos) {
        return AxisDef{.name = std::move(name),
                       .positiveKey = pos,
                       .negativeKey = neg,
                       .altPositiveKey = altPos,
                       .altNegativeKey = altNeg};
    };
    // With sensitivity 1000, a frame of 0.016 s allows a step of 16, far more than the distance
    // from 0 to 1, so GetAxis on a button reads its full value in the frame of the press.
    auto button = [](std::string name, Key key, int mouseButton, GamepadButton pad) {
        return AxisDef{.name = std::move(name),
                       .positiveKey = key,
                       .positiveMouseButton = mouseButton,
                       .positiveGamepadButton = static_cast<int>(pad),
                       .sensitivity = 1000,
                       .gravity = 1000,
                       .snap = false};
    };
    auto stick = [](std::string name, GamepadAxis axis, float sensitivity) {
        return AxisDef{.name = std::move(name),
                       .source = AxisSource::GamepadStick,
                       .sensitivity = sensitivity,
                       .gamepadAxis = axis};
    };
    // The factor 0.1 makes 20 pixels of motion read as 2, and one wheel notch as 0.1.
    auto mouse = [](std::string name, AxisSource source) {
        return AxisDef{.name = std::move(name), .source = source, .sensitivity = 0.1f};
    };
    return {
        keys("Horizontal", Key::LeftArrow, Key::RightArrow, Key::A, Key::D),
        stick("Horizontal", GamepadAxis::LeftX, 1),
        keys("Vertical", Key::DownArrow, Key::UpArrow, Key::S, Key::W),
        stick("Vertical", GamepadAxis::LeftY, 1),
        button("Fire1", Key::LeftControl, 0, GamepadButton::RightShoulder),
        button("Fire2", Key::LeftAlt, 1, GamepadButton::LeftShoulder),
        button("Jump", Key::Space, -1, GamepadButton::A),
        button("Submit", Key::Return, -1, GamepadButton::A),
        button("Cancel", Key::Escape, -1, GamepadButton::B),
        mouse("Mouse X", AxisSource::MouseX),
        stick("Mouse X", GamepadAxis::RightX, 1),
        mouse("Mouse Y", AxisSource::MouseY),
        stick("Mouse Y", GamepadAxis::RightY, 1),
        mouse("Mouse ScrollWheel", AxisSource::MouseWheel),
        mouse("HorizontalX", AxisSource::MouseX),
        stick("HorizontalX", GamepadAxis::RightX, 1),
        mouse("VerticalY", AxisSource::MouseY),
        stick("VerticalY", GamepadAxis::RightY, 1),
    };
}

// --- the table

void Input::DefineAxis(AxisDef def) {
    // Both vectors grow here so that an index names the same definition in each.
    axes_.push_back(std::move(def));
    axisValues_.push_back(0);
}

void Input::ClearAxes() {
    axes_.clear();
    axisValues_.clear();
}

void Input::ResetInputAxes() { std::fill(axisValues_.begin(), axisValues_.end(), 0.0f); }

bool Input::HasAxis(std::string_view name) const {
    return std::any_of(axes_.begin(), axes_.end(), [&](const AxisDef& d) { return d.name == name; });
}

// The getters come here only when they have nothing to report. The list of warned names is mutable
// because they are const, and it keeps a name that is polled every frame from filling the log.
bool Input::Known(std::string_view name) const {
    if (HasAxis(name) || FindVirtual(name)) return true;
    if (std::find(warnedNames_.begin(), warnedNames_.end(), name) == warnedNames_.end()) {
        warnedNames_.emplace_back(name);
        Log::Warning(Fmt("input: no axis or button named \"{}\"; it reads 0", name));
    }
    return false;
}

// --- virtual values from on-screen controls

const Input::Virtual* Input::FindVirtual(std::string_view name) const {
    for (const Virtual& v : virtuals_)
        if (v.name == name) return &v;
    return nullptr;
}

// Finds the slot or adds one. The reference points into virtuals_, so finish with it before
// another call can add a slot and move the storage. An axis and a button of the same name share a
// slot but not a field: GetAxis ignores held, GetButton ignores value.
Input::Virtual& Input::VirtualSlot(std::string_view name) {
    for (Virtual& v : virtuals_)
        if (v.name == name) return v;
    virtuals_.push_back({.name = std::string(name)});
    return virtuals_.back();
}

void Input::SetVirtualAxis(std::string_view name, float value) {
    // NaN would lose every magnitude comparison in GetAxis and infinity would win every one, so
    // both are stored as 0.
    VirtualSlot(name).value = std::isfinite(value) ? value : 0.0f;
}

void Input::SetVirtualButton(std::string_view name, bool held) {
    Virtual& v = VirtualSlot(name);
    // A control may publish the same state again and again; returning here keeps the stamp of the
    // first press, so GetButtonDown does not fire anew.
    if (held == v.held) return;
    v.held = held;
    (held ? v.downFrame : v.upFrame) = frame_;
}

// --- evaluation

namespace {

// Gives the value a Keys definition is heading for. Opposite controls cancel, 1 - 1 = 0. It asks
// for the real mouse button, so a finger simulating button 0 does not drive "Fire1".
float KeysTarget(const Input& in, const AxisDef& d) {
    auto held = [&](Key k) { return k != Key::None && in.GetKey(k); };
    bool positive = held(d.positiveKey) || held(d.altPositiveKey) ||
                    (d.positiveMouseButton >= 0 && in.GetRealMouseButton(d.positiveMouseButton));
    if (!positive && d.positiveGamepadButton >= 0)
        for (int pad = 0; pad < kMaxGamepads; ++pad)
            positive =
                positive || in.GetGamepadButton(pad, static_cast<GamepadButton>(d.positiveGamepadButton));
    bool negative = held(d.negativeKey) || held(d.altNegativeKey);
    float target = (positive ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f);
    // Inversion is applied here, so axisValues_ already contains it and Evaluate must not apply
    // its sign to Keys again.
    return d.invert ? -target : target;
}

}  // namespace

void Input::UpdateAxes(float dt) {
    for (std::size_t i = 0; i < axes_.size(); ++i) {
        const AxisDef& d = axes_[i];
        // Other sources keep an unused 0 in their slot, which holds the indices in step.
        if (d.source != AxisSource::Keys) continue;
        float target = KeysTarget(*this, d);
        float& value = axisValues_[i];
        // With value 0.6, target -1, sensitivity 3 and dt 0.1, snapping gives 0 and then -0.3 in
        // this frame; without it the value would only fall to 0.3.
        if (d.snap && target != 0 && value * target < 0) value = 0;
        value = target != 0 ? MoveTowards(value, target, d.sensitivity * dt)
                            : MoveTowards(value, 0, d.gravity * dt);
    }
}

float Input::StickValue(const AxisDef& d) const {
    float best = 0;
    for (const Pad& p : pads_) {
        if (!p.connected) continue;
        float v = p.axes[static_cast<std::size_t>(d.gamepadAxis)];
        float magnitude = std::abs(v);
        // With a dead zone of 0.19, an input of 0.15 is skipped, 0.5 becomes 0.31 / 0.81, about
        // 0.38, and -1 stays -1. Capping the dead zone at 0.99 below keeps the divisor above 0.
        if (magnitude <= d.deadZone) continue;
        // Rescale past the dead zone, so the value grows smoothly from 0 instead of jumping to it.
        float scaled = std::copysign((magnitude - d.deadZone) / (1 - std::min(d.deadZone, 0.99f)), v);
        if (std::abs(scaled) > std::abs(best)) best = scaled;
    }
    return best;
}

float Input::Evaluate(const AxisDef& d, std::size_t slot, bool raw) const {
    float sign = d.invert ? -1.0f : 1.0f;
    switch (d.source) {
        case AxisSource::Keys:
            return raw ? KeysTarget(*this, d) : axisValues_[slot];
        case AxisSource::MouseX:
            // The delta is already a whole frame's distance, so no frame time enters. Capture
            // silences motion but leaves the wheel working.
            return mouseCaptured_ ? 0.0f : mouseDelta_.x * d.sensitivity * sign;
        case AxisSource::MouseY:
            return mouseCaptured_ ? 0.0f : mouseDelta_.y * d.sensitivity * sign;
        case AxisSource::MouseWheel:
            return wheelDelta_.y * d.sensitivity * sign;
        case AxisSource::GamepadStick:
            return StickValue(d) * d.sensitivity * sign;
    }
    return 0;
}

// Sources compete and are not added: a key at 1 and a stick at 0.5 read 1. The strict comparison
// lets the earlier definition win a tie, such as 1 against -1.
float Input::GetAxis(std::string_view name) const {
    float best = 0;
    for (std::size_t i = 0; i < axes_.size(); ++i)
        if (axes_[i].name == name) {
            float v = Evaluate(axes_[i], i, false);
            if (std::abs(v) > std::abs(best)) best = v;
        }
    if (const Virtual* v = FindVirtual(name); v && std::abs(v->value) > std::abs(best)) best = v->value;
    // An axis at rest also reads 0, so Known checks that the name exists before it warns.
    if (best == 0) Known(name);
    return best;
}

// Differs from GetAxis only for Keys definitions, which skip the smoothing; mouse and stick values
// are the same in both.
float Input::GetAxisRaw(std::string_view name) const {
    float best = 0;
    for (std::size_t i = 0; i < axes_.size(); ++i)
        if (axes_[i].name == name) {
            float v = Evaluate(axes_[i], i, true);
            if (std::abs(v) > std::abs(best)) best = v;
        }
    if (const Virtual* v = FindVirtual(name); v && std::abs(v->value) > std::abs(best)) best = v->value;
    if (best == 0) Known(name);
    return best;
}

// Looks at the positive side only: "Horizontal" is held as a button by the right arrow or D, not
// by the left arrow or A.
bool Input::ButtonHeld(const AxisDef& d) const {
    auto held = [&](Key k) { return k != Key::None && GetKey(k); };
    if (held(d.positiveKey) || held(d.altPositiveKey)) return true;
    if (d.positiveMouseButton >= 0 && GetRealMouseButton(d.positiveMouseButton)) return true;
    if (d.positiveGamepadButton >= 0)
        for (int pad = 0; pad < kMaxGamepads; ++pad)
            if (GetGamepadButton(pad, static_cast<GamepadButton>(d.positiveGamepadButton))) return true;
    return false;
}

// Edges are taken per control, not per name, so a click while Left Control is held still counts as
// "Fire1" going down.
bool Input::ButtonEdge(const AxisDef& d, bool wentDown) const {
    auto edge = [&](Key k) { return k != Key::None && (wentDown ? GetKeyDown(k) : GetKeyUp(k)); };
    if (edge(d.positiveKey) || edge(d.altPositiveKey)) return true;
    if (d.positiveMouseButton >= 0 && (wentDown ? GetRealMouseButtonDown(d.positiveMouseButton)
                                                : GetRealMouseButtonUp(d.positiveMouseButton)))
        return true;
    if (d.positiveGamepadButton >= 0)
        for (int pad = 0; pad < kMaxGamepads; ++pad) {
            auto b = static_cast<GamepadButton>(d.positiveGamepadButton);
            if (wentDown ? GetGamepadButtonDown(pad, b) : GetGamepadButtonUp(pad, b)) return true;
        }
    return false;
}

bool Input::GetButton(std::string_view name) const {
    for (const AxisDef& d : axes_)
        if (d.name == name && ButtonHeld(d)) return true;
    if (const Virtual* v = FindVirtual(name)) return v->held;
    Known(name);
    return false;
}

bool Input::GetButtonDown(std::string_view name) const {
    for (const AxisDef& d : axes_)
        if (d.name == name && ButtonEdge(d, true)) return true;
    // The stamp matches until BeginFrame advances frame_. Stamps start at -1, which frame_ never
    // equals because it counts up from 0.
    if (const Virtual* v = FindVirtual(name)) return v->downFrame == frame_;
    Known(name);
    return false;
}

bool Input::GetButtonUp(std::string_view name) const {
    for (const AxisDef& d : axes_)
        if (d.name == name && ButtonEdge(d, false)) return true;
    if (const Virtual* v = FindVirtual(name)) return v->upFrame == frame_;
    Known(name);
    return false;
}

}  // namespace pe
