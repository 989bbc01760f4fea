#pragma once
// Turning the hunter's view the way a player does, with mouse motion: how many degrees a pixel turns, and
// the motion of one frame towards a point.
#include "engine/math/math.h"

namespace pe {
class Input;
class World;
}  // namespace pe

namespace bot {

// The turn of one pixel of mouse motion (x yaw, y pitch), from the input's look axes and the hunter's
// look settings; zero when there is no hunter.
pe::Vec2 LookDegreesPerPixel(pe::World& world, const pe::Input& input);
// Queues this frame's mouse motion that turns the view towards `point`, closing `fraction` of the error
// and at most `maxStepDegrees`; returns the error left before the turn, in degrees (180 without a view).
float LookTowards(pe::World& world, pe::Input& input, const pe::Vec3& point, float fraction,
                  float maxStepDegrees);

// Clicks the named widget through the pointer if it is shown where a pointer can reach it; false if not.
bool ClickIfShown(pe::World& world, const char* objectName);
// The held firearm stands idle with an empty magazine and rounds in reserve.
bool FirearmWantsReload();

}  // namespace bot
