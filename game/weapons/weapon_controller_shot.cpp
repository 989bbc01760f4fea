// The firearm's shot: the bullet leaving, its flight time, the hit's arrival, the alarm along the shot
// line, the sounds and the cases.
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "game/core/events/vn_weapon_event_aggregator.h"
#include "game/weapons/weapon_controller.h"
#include "game/weapons/weapon_links.h"

namespace {

// The layers a plain ray sees: all but "Ignore Raycast".
constexpr uint32_t kDefaultRaycastLayers = pe::LayerMask::kEverything & ~pe::LayerMask::Of(2);
// Seconds an ejected case lies on the ground before it is cleared away.
constexpr float kShellLifetimeSeconds = 5;

}  // namespace

pe::Routine WeaponController::ShotRoutine(float delaySeconds) {
    co_await pe::Wait(delaySeconds);

    pe::Animator* anim = animator.Get();
    if ((anim && anim->GetCurrentStateInfo().IsName(animation.shot)) || ammo.ammo <= 0) co_return;
    if (anim) anim->Play(animation.shot, 0.0f);
    ammo.ammo -= 1;

    if (pe::Object* muzzle = effect.muzzleTransform.Get(); muzzle && effect.particleSystem)
        scene().Instantiate(*effect.particleSystem, muzzle->position(), muzzle->rotation(), muzzle);

    // The aim of this frame decides the hit; the bullet needs distance / speed to get there.
    pe::RaycastHit copy = hit;
    const float flightSeconds = copy.distance / kBulletSpeed;
    StartRoutine(HitRoutine(flightSeconds, copy));

    pe::Object* struck = copy.object();
    const bool onTarget = struck && weapon_links::CarriesHitZone(struck);
    if (onTarget && Bullet) {
        if (isSlowMotion)
            Bullet->FlightBullets(copy, kBulletSpeed, position.WeaponCam.Get(), struck);
        else
            VnWeaponEventAggregator::SwichState(VnWeaponEventAggregator::State::normal);
    }
    // While the bullet flight runs the report stays silent: the action mix has the stage.
    if (VnWeaponEventAggregator::state != VnWeaponEventAggregator::State::action)
        PlayDelayed(audio.shot, audio.shotDelay);

    Alarm();
    VnWeaponEventAggregator::weaponShotEvent.Raise(onTarget);
    weapon_links::Achievement("shotall", 1);
    if (auto* fps = FPSmotor.Get()) weapon_links::Stun(*fps, KickPower);
    weapon_links::StatisticShot();
}

pe::Routine WeaponController::HitRoutine(float flightSeconds, pe::RaycastHit copy) {
    co_await pe::Wait(flightSeconds);

    pe::Object* struck = copy.object();
    if (!struck) co_return;
    if (weapon_links::CarriesHitZone(struck)) {
        weapon_links::DeliverHit(copy, object().forward(), struck, ammo.Damage);
        weapon_links::StatisticHit();
        weapon_links::Achievement("accuracy", 1);
    } else {
        if (effect.ParticleHit)
            scene().Instantiate(*effect.ParticleHit, copy.point, pe::LookRotation(copy.normal));
        weapon_links::StatisticMiss();
        // A shot into a surface breaks the accuracy streak; one into the sky does not.
        weapon_links::ClearAchievement("accuracy");
    }
}

void WeaponController::Alarm() {
    pe::Camera* view = NormalCamera.Get();
    pe::PhysicsWorld* physics = Physics();
    if (!view || !physics) return;
    weapon_links::AlarmAnimals(physics->RaycastAll(view->object().position(), view->object().forward(),
                                                   kAlarmDistance, kDefaultRaycastLayers,
                                                   pe::QueryTriggers::Hit));
}

void WeaponController::PlayDelayed(const pe::ClipRef& clip, float delaySeconds) {
    if (!clip) return;
    Invoke("sound", delaySeconds, [this, clip] {
        if (auto* source = audio.audioSource.Get()) source->PlayOneShot(clip);
    });
}

void WeaponController::EjectShell(float delaySeconds) {
    if (!effect.shell) return;
    Invoke("shell", delaySeconds, [this] {
        pe::Object* port = effect.shellTransform.Get();
        if (!port || !effect.shell) return;
        pe::Object& shell = scene().Instantiate(*effect.shell, port->position(), port->rotation());
        const pe::Vec3 out = port->forward();
        if (auto* body = shell.GetComponent<pe::Rigidbody>()) {
            body->AddForce(out);
            body->AddTorque(out * 5.0f);
        }
        world().Destroy(shell, kShellLifetimeSeconds);
        PlayDelayed(audio.shell, audio.shellDelay);
    });
}
