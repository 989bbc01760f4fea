/*
 * Plays a three-phase roll, one step per frame, scaled by frame time. Each phase ends when the
 * wrapped roll crosses a limit, and one further update after the last phase clears the enable
 * flag.
 */
#include "game/weapons/camera_rotator.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/time.h"

CameraRotator::CameraRotator() {
    ExposeOperation("Rotate", [this](std::string_view) { Rotate(); });
}

// Calling this during a nod restarts the first phase from the current roll.
void CameraRotator::Rotate() {
    enable = true;
    mode = 1;
}

float CameraRotator::RollDegrees() const {
    // fmod keeps the sign, so -2 stays -2 and becomes 358 below.
    float roll = std::fmod(object().eulerAngles().z, 360.0f);
    return roll < 0 ? roll + 360 : roll;
}

void CameraRotator::OnUpdate() {
    if (!enable) return;
    const float step = Speed * time().deltaTime;
    // The turn is about the local forward axis, so its progress is measured on the same axis (the roll).
    auto roll = [&](float degrees) { object().Rotate(pe::Vec3(0, 0, degrees)); };
    const float angle = RollDegrees();
    switch (mode) {
        case 1:
            roll(-step);
            // With Angle 2, rolling back from 0 wraps to just under 360, and the phase ends below
            // 358.
            if (RollDegrees() < 360 - Angle) mode = 2;
            break;
        case 2:
            roll(step);
            // The a < 180 test keeps wrapped values such as 359, still behind the rest, from
            // counting as past Angle.
            if (const float a = RollDegrees(); a < 180 && a > Angle) mode = 3;
            break;
        case 3:
            // Tests the roll taken before this frame's turn; once a turn reaches or crosses zero,
            // the next frame ends the phase.
            if (angle > 0 && angle < 180)
                roll(-step);
            else
                mode = 4;
            break;
        default:
            enable = false;
            break;
    }
}
