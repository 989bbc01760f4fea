#pragma once
// The hunt interface's feedback pieces that sit on the aiming layer: the hit marker with its cues.
namespace pe {
class CanvasGroup;
class Object;
}  // namespace pe
class VnAimControll;

namespace content::hunt_kit {

// Makes the marker group `hit` (holding the image "Marker") flash on every hit an animal reports, and
// takes it from the crosshair, which would flash it when the shot leaves, before the bullet arrives.
void AddHitFeedback(pe::CanvasGroup& hit, VnAimControll& crosshair);

}  // namespace content::hunt_kit
