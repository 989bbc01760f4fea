#pragma once
// Angle helpers for pointing an on-screen arrow at an enemy (degrees throughout).
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"

namespace pe {
class Object;
}

class VnHudEnemy : public pe::Component {
  public:
    pe::Ref<pe::Object> enemy;
    pe::Ref<pe::Object> arrow;
    pe::Ref<pe::Object> player;

    // The unsigned angle between a and b, signed by which side of n the turn from a to b lies.
    static float SignedAngleBetween(const pe::Vec3& a, const pe::Vec3& b, const pe::Vec3& n);
    // Wrapped into [-180, 180).
    static float To180Angle(float angle);
    // The z Euler angle of the rotation that turns the up axis onto to - from.
    static float CalculateAngle(const pe::Vec3& from, const pe::Vec3& to);
    static float AngleSigned(const pe::Vec3& a, const pe::Vec3& b, const pe::Vec3& n);
};
