#pragma once
// Named axes and buttons ("Horizontal", "Fire1", ...): each name is served by one or more definitions, and a
// name reads as the definition with the largest magnitude (so keys, mouse and gamepad all drive it).
#include <string>
#include <vector>

#include "engine/input/devices.h"
#include "engine/input/keys.h"

namespace pe {

enum class AxisSource {
    Keys,    // positive and negative keys (and buttons), smoothed by sensitivity and gravity
    MouseX,  // mouse motion this frame, in pixels times sensitivity
    MouseY,
    MouseWheel,    // wheel notches this frame times sensitivity (up is positive)
    GamepadStick,  // a gamepad axis, with a dead zone; any connected gamepad, the strongest wins
};

struct AxisDef {
    std::string name;
    AxisSource source = AxisSource::Keys;

    // Keys source: the controls that push the value to +1 or -1. A named button is held while any of its
    // positive controls is held.
    Key positiveKey = Key::None;
    Key negativeKey = Key::None;
    Key altPositiveKey = Key::None;
    Key altNegativeKey = Key::None;
    int positiveMouseButton = -1;    // -1: none
    int positiveGamepadButton = -1;  // a GamepadButton, -1: none
    float sensitivity = 3;           // Keys: units per second towards the target; others: a factor
    float gravity = 3;               // Keys: units per second back to 0 once released
    bool snap = true;                // Keys: pressing the opposite direction jumps to 0 first

    GamepadAxis gamepadAxis = GamepadAxis::LeftX;
    float deadZone = 0.19f;  // stick values below it read 0; above it are rescaled to start at 0
    bool invert = false;
};

// The table a new Input starts with: "Horizontal", "Vertical" (arrows, WASD, left stick), "Fire1" (left
// mouse button, Left Control, right shoulder), "Fire2" (right mouse button, Left Alt, left shoulder), "Jump",
// "Submit", "Cancel", "Mouse X", "Mouse Y" (mouse motion or right stick), "Mouse ScrollWheel", and the look
// axes "HorizontalX", "VerticalY" (mouse motion or right stick). On-screen sticks publish into the same
// names.
std::vector<AxisDef> DefaultAxes();

}  // namespace pe
