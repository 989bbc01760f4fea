#include "game/animals/hit_zone.h"

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/prefs.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "game/animals/animals_logic.h"
#include "game/core/achievement_events.h"
#include "game/core/mission_scoring.h"

void VnHitZone::PlayImpactEffect(const pe::RaycastHit& hit) {
    if (!impactEffect) return;
    pe::Object& effect = scene().Instantiate(*impactEffect, hit.point, pe::LookRotation(hit.normal));
    world().Destroy(effect, kImpactEffectSeconds);
}

void VnHitZone::OnHit(const pe::RaycastHit& hit, const pe::Vec3& direction, pe::Object* bullet,
                      float damage) {
    PlayImpactEffect(hit);
    HitAnimalsLogic(hit, direction, bullet, damage);
}

void VnHitZone::HitAnimalsLogic(const pe::RaycastHit& hit, const pe::Vec3& direction, pe::Object*,
                                float damage) {
    VnAnimalsLogic* animal = object().GetComponentInParent<VnAnimalsLogic>(true);
    // A zone on scenery has no animal behind it (only its effect plays); a dead one takes no more hits.
    if (!animal || !animal->enabled() || animal->IsDead()) return;
    if (headshotPopup) {
        scene().Instantiate(*headshotPopup, object().position(), object().rotation());
        if (MissionScoring::Instance) MissionScoring::Instance->Scoring("Headshot", 1);
        // "AllHeadshot" counts head-shot kills, once each, in the death statistics; a wound is none.
        headshot = true;
    }
    lastHitPoint = hit.point;
    struckBody.Reset(hit.object() ? hit.object()->GetComponent<pe::Rigidbody>() : nullptr);
    animal->OnHit(hit, direction, damage * Factor(), headshot);
}

void VnHitZoneSound::OnHit(const pe::RaycastHit& hit, const pe::Vec3& direction, pe::Object* bullet,
                           float damage) {
    if (impactSound) {
        // A short-lived emitter at the hit point, so the sound comes from where the bullet struck.
        pe::Object& emitter = scene().Create("ImpactSound");
        emitter.SetPosition(hit.point);
        auto& source = emitter.AddComponent<pe::AudioSource>();
        source.spatialBlend = 1;
        source.playOnAwake = false;
        source.PlayOneShot(impactSound, impactVolume);
        // The emitter outlives its clip by a tenth of a second, so the removal does not cut the
        // sound's end.
        world().Destroy(emitter, static_cast<float>(impactSound->length()) + 0.1f);
    }
    VnHitZone::OnHit(hit, direction, bullet, damage);
}
