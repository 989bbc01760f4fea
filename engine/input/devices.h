#pragma once
// The devices besides the keyboard: mouse buttons, touches and gamepads, as the input state reports them.
#include <cstddef>

#include "engine/math/math.h"

namespace pe {

// Mouse buttons by number: 0 left, 1 right, 2 middle, 3 and 4 the side buttons.
inline constexpr int kMouseButtonCount = 5;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen. Positions are in pixels, origin bottom left, y up (as the camera's screen
// points).
struct Touch {
    int fingerId = 0;
    Vec2 position{0};
    Vec2 deltaPosition{0};  // movement since the last frame
    Vec2 pressPosition{0};  // where the finger came down
    TouchPhase phase = TouchPhase::Began;
};

enum class GamepadButton {
    A,
    B,
    X,
    Y,
    LeftShoulder,
    RightShoulder,
    Back,
    Start,
    Guide,
    LeftStick,
    RightStick,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Count
};

// Sticks run -1..1 with up and right positive (the device layer flips a down-positive Y); triggers 0..1.
enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

inline constexpr int kMaxGamepads = 4;
inline constexpr std::size_t kGamepadButtonCount = static_cast<std::size_t>(GamepadButton::Count);
inline constexpr std::size_t kGamepadAxisCount = static_cast<std::size_t>(GamepadAxis::Count);

}  // namespace pe
