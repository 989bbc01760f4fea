#pragma once
// The slow-motion bullet flight as the firearm starts it, and the firearm's cameras as the flight needs
// them. The flight (Vn_Bullet) and the firearm (WeaponController) each implement one side; neither folder
// knows the other.
#include "engine/core/component.h"
#include "engine/physics/physics_world.h"

namespace pe {
class Camera;
class Object;
}  // namespace pe

class BulletFlight : public pe::Component {
  public:
    // Starts a flight in a mode drawn at random, or does nothing when the hit distance lies outside the
    // bullet model's range. `direction` is the bullet speed.
    virtual void FlightBullets(const pe::RaycastHit& hited, float direction, pe::Object* muzzle,
                               pe::Object* hitTarget) = 0;
};

// Found in the flight carrier's parents: the cameras the player sees through while holding the firearm.
class FirearmCameras {
  public:
    virtual ~FirearmCameras() = default;
    // The weapon camera and the normal (world) camera; either may be missing before the firearm's start.
    virtual pe::Camera* WeaponViewCamera() const = 0;
    virtual pe::Camera* NormalViewCamera() const = 0;
};
