#pragma once
// The mission's exit, marked once it opens: an icon over the truck's left door and an edge arrow while
// the door is out of view, and a goal row that names the door.
namespace pe {
class Object;
}
class VnGameLogics;

namespace content::hunt_kit {

// `hudIcon` is the interface's exit icon, which the door events show when the exit opens.
void AddExitMarker(pe::Object& vehicle, pe::Object& hudIcon, VnGameLogics& mission);

}  // namespace content::hunt_kit
