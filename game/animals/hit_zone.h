#pragma once
// Hit zones: the body-part colliders a shot lands on. A zone plays its impact effect, multiplies the
// weapon's damage, recognises head shots and hands the hit to the animal above it.
#include <cstdint>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/template.h"
#include "engine/math/math.h"
#include "game/core/shot_targets.h"

namespace pe {
class Object;
class Rigidbody;
struct RaycastHit;
}  // namespace pe

// The value is the factor itself.
enum class DamageMultiplication : int32_t { X1 = 1, X2 = 2, X5 = 5 };

class VnHitZone : public ShotTarget {
  public:
    // Seconds an impact effect stays before it is removed.
    static constexpr float kImpactEffectSeconds = 2;

    bool headshot = false;
    DamageMultiplication damageMultiplication = DamageMultiplication::X1;
    // When set, the zone is a head zone: every hit copies it here and counts a head shot.
    pe::TemplateRef headshotPopup;
    // Made at the hit point of every hit (particles, a decal); optional.
    pe::TemplateRef impactEffect;
    pe::Vec3 lastHitPoint{0};
    pe::Ref<pe::Rigidbody> struckBody;

    // A shot (or an arrow) arrives: `bullet` is the struck collider's object, `damage` the ammunition's.
    void OnHit(const pe::RaycastHit& hit, const pe::Vec3& direction, pe::Object* bullet,
               float damage) override;
    // Forwards the hit to a living animal above the zone, with the zone's multiplier and head-shot flag.
    void HitAnimalsLogic(const pe::RaycastHit& hit, const pe::Vec3& direction, pe::Object* bullet,
                         float damage);

    float Factor() const { return static_cast<float>(damageMultiplication); }

  protected:
    void PlayImpactEffect(const pe::RaycastHit& hit);
};

// The zone that also plays an impact sound where it is struck. A dying animal removes these, so its
// carcass no longer sounds like flesh.
class VnHitZoneSound : public VnHitZone {
  public:
    pe::ClipRef impactSound;
    float impactVolume = 1;

    void OnHit(const pe::RaycastHit& hit, const pe::Vec3& direction, pe::Object* bullet,
               float damage) override;
};
