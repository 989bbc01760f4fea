#pragma once
// The player's look as scripts turn it.
namespace pe {
class FirstPersonController;
class World;
}  // namespace pe

namespace commands {

// The first-person controller of the active scene (or of the kept objects), or nullptr.
pe::FirstPersonController* PlayerLook(pe::World& world);

// Turns the look to `yawDeg` (turned right from the scene's forward, +Z) and `pitchDeg` (up positive) as the
// end of a player's turn would leave it: the body's yaw and the view's pitch, with whatever sway and recoil
// the view carries now taken into account, so that the centre of the view itself points there. The view node
// is posed at once, so the aim of the next frame's update already sees it.
void TurnLook(pe::FirstPersonController& fps, float yawDeg, float pitchDeg);

}  // namespace commands
