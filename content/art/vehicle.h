#pragma once
// The hunter's vehicle: an off-road truck whose doors are nodes hinged where real doors are, so opening
// one is a turn of its node ("LeftDoor" about its front edge, "BackDoor" about its side hinge).
#include "engine/core/scene.h"

namespace art {

// Builds the vehicle facing +Z with its wheels on the ground at the origin. Nodes: "Body", "Cabin",
// "LeftDoor", "RightDoor", "BackDoor", "WheelFrontLeft", "WheelFrontRight", "WheelBackLeft",
// "WheelBackRight", "Headlights".
pe::Object& BuildVehicle(pe::Scene& scene, pe::Object* parent = nullptr, int layer = 0);

// Local rotation that opens a door node by `fraction` (0 shut, 1 fully open).
pe::Quat DoorOpenRotation(const std::string& doorName, float fraction);

}  // namespace art
