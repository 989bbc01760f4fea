/*
 * Steps the bow from idle through reload, which is the draw, to shot and back to idle, with a
 * separate bolt phase that also ends in idle. OnUpdate advances the phase timers and starts a new
 * draw from idle while arrows are left; OnShot accepts a pull only once the draw has run long
 * enough. ShotRoutine then waits shotDelay, launches the arrow, spends it and raises shotEvent.
 * Each update also casts the view ray whose result that event reports, while OnFixedUpdate sways
 * the held model around its rest pose.
 */
#include "game/weapons/bow_controller.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/camera/camera.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/kits/first_person_controller.h"
#include "engine/kits/projectile.h"
#include "game/core/events/vn_weapon_event_aggregator.h"
#include "game/weapons/weapon_links.h"
#include "game/weapons/weapon_rig.h"

BowController::BowController() {
    ExposeOperation("RetutnAmmo", [this](std::string_view) { RetutnAmmo(); });
}

void BowController::OnStart() {
    FPSmotor = weapon_links::FindController(object());
    animator.Reset(object().GetComponentInChildren<pe::Animator>(true));
    weapon_rig::FindCameras(world(), WeaponCamera, FPSCamera);
    NormalCamera = FPSCamera;
    OnIdle();
    if (auto* view = NormalCamera.Get()) view->fieldOfView = 60;
    fovTemp = 60;
}

void BowController::SetActive(bool active) {
    Active = active;
    object().SetActive(active);
    // The timers are cleared on both showing and hiding, so a bow put away half drawn has to be
    // drawn from the start again.
    boltTime = shotTime = reloadTime = 0;
    Zooming = false;
    OnIdle();
}

void BowController::OnIdle() {
    SetStateQuietly(GunState::idle);
    // An empty quiver shows no arrow on the string.
    if (arrow) arrow->SetActive(ammo.ammo > 0);
}

void BowController::StartDraw() {
    SetStateQuietly(GunState::reload);
    reloadTime = 0;
    PlayLater(audio.startShot, audio.startShotDelay);
}

void BowController::OnBolt() {
    SetStateQuietly(GunState::bolt);
    boltTime = 0;
}

void BowController::OnShot() {
    // ReadyToShoot holds only in the reload phase, so a pull made during idle, shot or bolt is
    // dropped and not kept for later.
    if (!ReadyToShoot()) return;
    SetState(GunState::shot);  // starts the shot routine
    shotTime = 0;
    Zooming = !Zooming;
    if (auto* fps = FPSmotor.Get()) weapon_links::SetNoise(*fps, Zooming);
}

void BowController::Shot() {
    shotTime = 0;
    StartRoutine(ShotRoutine(shotDelay));
}

void BowController::RetutnAmmo() {
    ammo.ammo = ammo.returnAmmo;
    // Only idle needs the arrow put back here; after a release it stays hidden until OnIdle shows
    // it.
    if (st == GunState::idle && arrow) arrow->SetActive(ammo.ammo > 0);
}

float BowController::DrawProgress() const {
    if (st != GunState::reload) return 0;
    return std::min(1.0f, reloadTime / kDrawnSecondsToShoot);
}

bool BowController::InState(const std::string& name) const {
    const pe::Animator* anim = animator.Get();
    // Without an animator the bow keeps its own time: every phase counts as being in its state.
    return !anim || anim->GetCurrentStateInfo().IsName(name);
}

void BowController::OnUpdate() {
    ammoLabel = std::to_string(ammo.ammo);
    VnWeaponEventAggregator::ammoWeaponEvent.Raise(ammoLabel);
    if (auto* fps = FPSmotor.Get()) {
        weapon_links::SetSensitivityMultiplier(*fps, MouseSensitive);
        weapon_links::SetNoise(*fps, Zooming);
    }
    const float dt = time().deltaTime;
    pe::Animator* anim = animator.Get();
    switch (st) {
        case GunState::idle:
            if (anim) anim->CrossFade(animation.idle, 0);
            if (ammo.ammo > 0) StartDraw();
            break;
        case GunState::reload:
            if (anim && !InState(animation.startShot)) anim->CrossFade(animation.startShot, 0);
            // Time counts only while the animator is in the draw state, so time spent in another
            // clip does not shorten the draw.
            if (InState(animation.startShot)) reloadTime += dt;
            break;
        case GunState::shot: {
            shotTime += dt;
            // Without an animator the length is 0, so the phase ends on its first update.
            const float length = anim ? anim->GetCurrentStateInfo().length : 0;
            if (length <= shotTime) OnIdle();
            break;
        }
        case GunState::bolt: {
            if (anim && !InState(animation.bolt)) anim->CrossFade(animation.bolt, 0);
            if (InState(animation.bolt)) boltTime += dt;
            const float length = anim ? anim->GetCurrentStateInfo().length : 0;
            if (length <= boltTime) OnIdle();
            break;
        }
    }
    CastAimRay();
}

void BowController::CastAimRay() {
    // Cleared first so that a ray meeting nothing does not leave an earlier collider for
    // ShotRoutine to report.
    hit = pe::RaycastHit{};
    pe::Camera* view = NormalCamera.Get();
    pe::PhysicsWorld* physics = world().Service<pe::PhysicsWorld>();
    if (!view || !physics) return;
    ray = pe::Ray{view->object().position(), view->object().forward()};
    if (auto found = physics->Raycast(ray.origin, ray.direction, pe::PhysicsWorld::kInfinity, layerMask,
                                      pe::QueryTriggers::Ignore))
        hit = *found;
}

void BowController::OnFixedUpdate() {
    pe::FirstPersonController* fps = FPSmotor.Get();
    if (!Active || !fps) return;
    const float dt = time().fixedDeltaTime;
    const pe::Vec2 bob = weapon_rig::Bob(*fps, static_cast<float>(time().time));
    const float x = bob.x, y = bob.y;
    pe::Object& model = object();
    const pe::Vec3 target =
        Zooming ? positionTemp + pe::Vec3(x / 2, y / 2, 0) : positionTemp + pe::Vec3(x, y, 0);
    // With a fixed step of 0.02 seconds the model covers 8% of the remaining way per step, and the
    // rotation below 6%. Both aim at the stored rest pose plus the current offset, so sway does
    // not pile up.
    model.SetLocalPosition(pe::Lerp(model.localPosition(), target, 4 * dt));
    const pe::Vec3 rest = weapon_rig::EulerOf(rotationTemp);
    const pe::Vec3 look = weapon_links::RotationDelta(*fps);
    const float strafe = weapon_links::Strafe(*fps);
    const pe::Quat aim = pe::EulerDegrees(rest.x + look.x, rest.y + look.y, rest.z + 7 * strafe);
    model.SetLocalRotation(glm::slerp(model.localRotation(), aim, pe::Clamp01(3 * dt)));
    weapon_links::SetNoiseAmplitudes(*fps, noiseX, noiseY);
}

void BowController::PlayLater(const pe::ClipRef& clip, float delaySeconds) {
    if (!clip) return;
    // The clip is captured by value because the caller's reference may be gone when the delay
    // ends; the source is looked up only then.
    Invoke("BowSound", delaySeconds, [this, clip] {
        if (pe::AudioSource* source = audio.audioSource.Get()) source->PlayOneShot(clip);
    });
}

pe::Object* BowController::Shooter() const {
    // The hunter: the root the bow is held under, whose body the arrow must not strike.
    pe::Object* o = const_cast<pe::Object*>(&object());
    while (o->parent()) o = o->parent();
    return o;
}

pe::Routine BowController::ShotRoutine(float delaySeconds) {
    co_await pe::Wait(delaySeconds);
    pe::Animator* anim = animator.Get();
    // Tested after the wait, as things may have changed meanwhile: a release already playing or an
    // empty quiver ends the shot without spending an arrow.
    if ((anim && anim->GetCurrentStateInfo().IsName(animation.endShot)) || ammo.ammo <= 0) co_return;
    if (anim) anim->Play(animation.endShot, 0.0f);

    pe::Camera* view = NormalCamera.Get();
    if (Bullet && view) {
        pe::Object& eye = view->object();
        pe::Random& random = world().random();
        const auto spread = [&] { return static_cast<float>(random.Range(-Spread, Spread)); };
        const float h = Spread > 0 ? spread() : 0, v = Spread > 0 ? spread() : 0,
                    d = Spread > 0 ? spread() : 0;
        // Spread and Offset count in thousandths: with Spread 20, a random 15 adds 0.015 to that
        // component of the forward vector.
        const pe::Vec3 direction = eye.forward() + 0.001f * pe::Vec3(h + Offset.x, v + Offset.y, d);
        pe::Object& flying = scene().Instantiate(*Bullet, eye.position(), eye.rotation());
        if (auto* projectile = flying.GetComponent<pe::Projectile>()) {
            // What to ignore, what to hit and how long to live are set before Launch, so the
            // flight starts with them.
            projectile->ignore = Shooter();
            projectile->hitMask = layerMask;
            projectile->lifetimeSeconds = LifeTimeBullet;
            projectile->Launch(direction);
        } else {
            world().Destroy(flying, LifeTimeBullet);
        }
    }
    if (auto* fps = FPSmotor.Get()) weapon_links::Stun(*fps, KickPower);
    ammo.ammo -= 1;
    PlayLater(audio.endShot, audio.endShotDelay);
    // Reports what the view ray last met, not where the arrow lands, since the arrow has only just
    // been launched.
    shotEvent->Raise(hit.collider && weapon_links::CarriesHitZone(hit.object()));
    if (arrow) arrow->SetActive(false);
}
