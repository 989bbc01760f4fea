#pragma once
// What a shot finds on the colliders it crosses. The animals' hit zones and alarm triggers are the
// implementations; the firearms deliver hits and alarms through these without knowing the animals.
#include "engine/core/component.h"
#include "engine/math/math.h"

namespace pe {
class Object;
struct RaycastHit;
}  // namespace pe

// A collider that takes the hit itself (a hit zone).
class ShotTarget : public pe::Component {
  public:
    // A shot (or an arrow) arrives: `bullet` is the struck collider's object, `damage` the ammunition's.
    virtual void OnHit(const pe::RaycastHit& hit, const pe::Vec3& direction, pe::Object* bullet,
                       float damage) = 0;
};

// A collider that a shot passing through alarms (an animal's trigger).
class ShotAlarm : public pe::Component {
  public:
    // A shot line crossed the collider.
    virtual void OnShot() = 0;
};
