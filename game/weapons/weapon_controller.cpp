/*
 * Runs the firearm's cycle of idle, shot, bolt and reload. Commands and animation events set a
 * state, its entry operation resets that state's timer and starts sounds or routines, and the
 * update then counts time against the animator until the next state is due. Each update also eases
 * the field of view, publishes the ammunition text and casts the aim ray, whose result waits in
 * hit for the shot routine to copy. The cameras, animator and player controller are looked up at
 * start.
 */
#include "game/weapons/weapon_controller.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/core/events/vn_weapon_event_aggregator.h"
#include "game/core/prefs_helper.h"
#include "game/weapons/weapon_links.h"
#include "game/weapons/weapon_rig.h"

namespace {

// Seconds a cross-fade into the hands-free pose takes while aiming.
constexpr float kAimFadeSeconds = 0.01f;
// Normalized time of the opening reload animation after which the cartridges start going in.
constexpr double kReloadOpenedAt = 0.9;

}  // namespace

WeaponController::WeaponController() {
    ExposeOperation("OnBolt", [this](std::string_view) { OnBolt(); });
    ExposeOperation("OnIdle", [this](std::string_view) { OnIdle(); });
    ExposeOperation("OnLoopAnimation", [this](std::string_view) { OnLoopAnimation(); });
    ExposeOperation("RetutnAmmo", [this](std::string_view) { RetutnAmmo(); });
}

// --- commands

void WeaponController::SetActive(bool active) {
    Active = active;
    object().SetActive(active);
    Zooming = false;
    IndexZoom = 0;
    // One unit below the rest position: the sway step raises the weapon into view.
    object().SetLocalPosition(positionTemp - pe::Vec3(0, 1, 0));
    // Only the timers restart, the state is kept: a weapon put away during the bolt counts that
    // step from zero when it updates again.
    boltTime = shotTime = reloadTime = 0;
}

void WeaponController::OnShot() {
    // A trigger pull in any other state is dropped, not queued. The cartridge is not taken here
    // but in ShotRoutine(), after shotDelay.
    if (st == GunState::idle) SetState(GunState::shot);
}

void WeaponController::OnReload() {
    // Refused with an empty reserve or a full magazine. The state is not asked, so a reload may
    // cut short a shot or a bolt.
    if (ammo.ClipSize != 0 && ammo.ammo != ammo.ammoPack) SetState(GunState::reload);
}

void WeaponController::OnRun() {
    if (auto* fps = FPSmotor.Get()) {
        // Both values last until OnWalk() sets them back to 1.
        weapon_links::Boost(*fps, 1.6f);
        weapon_links::Holdbreath(*fps, 0);
    }
}

void WeaponController::OnWalk() {
    if (auto* fps = FPSmotor.Get()) {
        weapon_links::Boost(*fps, 1);
        weapon_links::Holdbreath(*fps, 1);
    }
}

void WeaponController::Zoom() {
    // The zoom toggles only in idle; in any other state the command can only end it.
    Zooming = st == GunState::idle ? !Zooming : false;
    if (auto* fps = FPSmotor.Get()) weapon_links::SetNoise(*fps, Zooming);
    if (scope) ScopeStep();
}

void WeaponController::ZoomDelta(int32_t plus) {
    // The value replaces the index and is not added to it; TargetFieldOfView() limits it to the
    // list.
    if (Active) IndexZoom = plus;
}

// Overwrites the reserve and leaves the magazine alone. An empty weapon waiting in shot finds the
// new reserve on a later update and reloads.
void WeaponController::RetutnAmmo() { ammo.ClipSize = ammo.returnAmmo; }

void WeaponController::OnBolt() { SetState(GunState::bolt); }

void WeaponController::OnIdle() { SetState(GunState::idle); }

// Counts one cartridge as loaded; UpdateCartridgeReload() stops the loop when this reaches
// numberAmmo.
void WeaponController::OnLoopAnimation() { iteratorAmmo += 1; }

// --- state entry operations

void WeaponController::Idle() {
    // Bolt and reload both end the zoom, so one that is still on here came through a shot that
    // skipped the bolt, or through idle entered again.
    if (!Zooming) return;
    if (auto* fps = FPSmotor.Get()) weapon_links::SetNoise(*fps, true);
    if (scope) ScopeStep();
}

void WeaponController::Shot() {
    shotTime = 0;
    StartRoutine(ShotRoutine(shotDelay));
}

void WeaponController::Bolt() {
    boltTime = 0;
    LeaveZoom();
    PlayDelayed(audio.bolt, audio.boltDelay);
    EjectShell(effect.shellTime);
}

void WeaponController::Reload() {
    reloadTime = 0;
    // A new reload counts its own cartridges, even when it interrupts one that was still loading.
    reloadEndTime = 0;
    iteratorAmmo = 0;
    startreload = endreload = false;
    LeaveZoom();

    // One cartridge loop for every round that goes from the reserve into the magazine.
    int32_t& reserve = ammo.ClipSize;
    // The rounds change places at once, ahead of the animation. With 1 of 5 in the magazine and 3
    // in reserve, min(4, 3) moves 3: the magazine holds 4, the reserve 0, and the loop has 3
    // cartridges to show.
    const int32_t moved = std::min(ammo.ammoPack - ammo.ammo, reserve);
    ammo.ammo += moved;
    reserve -= moved;
    numberAmmo = moved;
    PlayDelayed(audio.reload, audio.reloadDelay);
    if (effect.shellReload && effect.shell) EjectShell(effect.shellTime);
}

void WeaponController::LeaveZoom() {
    if (!Zooming) return;
    Zooming = false;
    if (auto* fps = FPSmotor.Get()) weapon_links::SetNoise(*fps, false);
    if (scope) ScopeStep();
}

void WeaponController::ScopeStep() {
    // Copied now, because the delayed call must apply the zoom of this moment and not whatever
    // Zooming holds later.
    const bool zoomed = Zooming;
    // A zoom that ends before the model has gone must not hide it afterwards.
    CancelInvoke("scope");
    auto apply = [this, zoomed] {
        if (auto* camera = WeaponCamera.Get()) camera->SetEnabled(!zoomed);
    };
    // Aiming keeps the model in view for another 0.1 second; leaving the zoom brings it back
    // without delay.
    if (zoomed)
        Invoke("scope", 0.1, apply);
    else
        apply();
}

// --- texts and views

std::string WeaponController::AmmoText() const {
    if (ammo.hideAmmoPack) return std::to_string(ammo.ClipSize + ammo.ammo);
    return std::to_string(ammo.ammo) + " / " + std::to_string(ammo.ClipSize);
}

float WeaponController::TargetFieldOfView() const {
    const pe::Camera* view = NormalCamera.Get();
    const float current = view ? view->fieldOfView : fovTemp;
    if (!Zooming) return fovTemp;
    // With no zoom steps the current view is its own target, so the easing adds nothing. This also
    // keeps the clamp below from getting an upper bound of -1.
    if (ZoomFOVLists.empty()) return current;
    // A magnification index outside the list takes the nearest step.
    const auto last = static_cast<int32_t>(ZoomFOVLists.size()) - 1;
    // With the steps 40, 20 and 10, index 5 becomes 2 and gives 10, while index -1 becomes 0 and
    // gives 40.
    return static_cast<float>(ZoomFOVLists[static_cast<std::size_t>(std::clamp(IndexZoom, 0, last))]);
}

// --- lifecycle

void WeaponController::FindRig() {
    FPSmotor = weapon_links::FindController(object());
    animator.Reset(object().GetComponentInChildren<pe::Animator>(true));
    weapon_rig::FindCameras(world(), WeaponCamera, FPSCamera);
    // The view that is zoomed and the origin of the aim ray are this one camera.
    NormalCamera = FPSCamera;
    position.StartPos.Reset(world().Find("NormalWeaponPosition"));
    position.WeaponCam.Reset(world().Find("WeaponCamera"));
}

void WeaponController::OnStart() {
    FindRig();
    // An empty magazine starts with a reload; if the reserve is empty too, OnReload() refuses and
    // the state stays idle.
    if (ammo.ammo > 0)
        SetState(GunState::idle);
    else
        OnReload();
    if (auto* view = NormalCamera.Get()) view->fieldOfView = 60;
    fovTemp = 60;
    isSlowMotion = PrefsHelper::GetBool("IsSlowMotion");
}

void WeaponController::OnUpdate() {
    const float dt = time().deltaTime;

    // Each update closes a tenth of the gap: from 60 towards 20 the view goes to 56, then 52.4.
    if (auto* view = NormalCamera.Get()) view->fieldOfView += (TargetFieldOfView() - view->fieldOfView) / 10;
    if (auto* fps = FPSmotor.Get()) {
        weapon_links::SetSensitivityMultiplier(*fps, Zooming ? MouseSensitiveZoom : MouseSensitive);
        weapon_links::SetNoise(*fps, Zooming);
    }

    ammoLabel = AmmoText();
    VnWeaponEventAggregator::ammoWeaponEvent.Raise(ammoLabel);
    // The flag says that the magazine is not full; the reserve plays no part in it.
    VnWeaponEventAggregator::weaponReloadEvent.Raise(ammo.ammo != ammo.ammoPack);

    UpdateStateMachine(dt);
    CastAimRay();
}

void WeaponController::UpdateStateMachine(float dt) {
    pe::Animator* anim = animator.Get();
    // Without an animator every animation counts as played out at once, so the cycle still turns.
    auto inState = [anim](const std::string& name) {
        return !anim || anim->GetCurrentStateInfo().IsName(name);
    };
    auto length = [anim] { return anim ? anim->GetCurrentStateInfo().length : 0.0f; };
    auto fadeTo = [anim](const std::string& name, float seconds) {
        if (anim) anim->CrossFade(name, seconds);
    };

    switch (st) {
        case GunState::shot:
            shotTime += dt;
            if (length() <= shotTime) {
                // The bolt is worked only while a round is left. After the last one the weapon
                // goes straight to the reload, which takes its rounds from the reserve.
                if (ammo.ammo > 0)
                    SetState(bolt ? GunState::bolt : GunState::idle);
                else if (ammo.ClipSize > 0)
                    OnReload();
                // Empty with no reserve: the weapon stays in shot until RetutnAmmo().
            }
            break;
        case GunState::idle:
            fadeTo(Zooming ? "none" : animation.idle, kAimFadeSeconds);
            break;
        case GunState::bolt:
            fadeTo(animation.bolt, 0);
            // Time counts only once the animator has reached the bolt state; before that, length()
            // would measure the animation still playing.
            if (inState(animation.bolt)) {
                boltTime += dt;
                if (length() <= boltTime) SetState(GunState::idle);
            }
            break;
        case GunState::reload:
            if (chargeNumberCartridges) {
                UpdateCartridgeReload(dt);
            } else {
                fadeTo(animation.reload, 0);
                if (inState(animation.reload)) {
                    reloadTime += dt;
                    if (length() <= reloadTime) SetState(GunState::idle);
                }
            }
            break;
    }
}

void WeaponController::UpdateCartridgeReload(float dt) {
    pe::Animator* anim = animator.Get();
    bool opening = false;
    // The opening animation is requested until startreload latches; from then on this reload does
    // not return to it.
    if (!startreload) {
        if (anim) anim->CrossFade(animation.reload, 0);
        if (!anim || anim->GetCurrentStateInfo().normalizedTime > kReloadOpenedAt)
            startreload = true;
        else
            opening = true;
    }
    if (!opening && !endreload) {
        // For 3 cartridges the single-load animation is requested while the count is 0, 1 or 2; at
        // 3 the closing part begins in the same update.
        if (iteratorAmmo < numberAmmo) {
            if (anim) anim->CrossFade("reload_one", 0);
        } else {
            endreload = true;
        }
    }
    if (endreload) {
        if (anim) anim->Play("reload_bolt");
        if (!anim || anim->GetCurrentStateInfo().IsName("reload_bolt")) {
            reloadEndTime += dt;
            const float closing = anim ? anim->GetCurrentStateInfo().length : 0.0f;
            if (closing <= reloadEndTime) {
                SetState(GunState::idle);
                // Reload() clears these too, for a reload broken off before reaching this point.
                startreload = endreload = false;
                reloadTime = reloadEndTime = 0;
                numberAmmo = iteratorAmmo = 0;
            }
        }
    }
}

// --- aim

pe::PhysicsWorld* WeaponController::Physics() const { return world().Service<pe::PhysicsWorld>(); }

void WeaponController::CastAimRay() {
    // Cleared first, so an aim that finds nothing leaves no earlier target for a shot to copy.
    hit = pe::RaycastHit{};
    pe::Camera* view = NormalCamera.Get();
    pe::PhysicsWorld* physics = Physics();
    if (!view || !physics) return;
    // The centre of the view: the camera's own forward line. Trigger volumes (alarms, pick-ups) never
    // stop a bullet.
    ray = pe::Ray{view->object().position(), view->object().forward()};
    auto found = physics->Raycast(ray.origin, ray.direction, pe::PhysicsWorld::kInfinity, layerMask,
                                  pe::QueryTriggers::Ignore);
    if (!found) return;
    hit = *found;
    UpdateArmsUp();
}

void WeaponController::UpdateArmsUp() {
    const float reach = Zooming ? AutoShotDistanceZoom : AutoshotDistance;
    const pe::Object* struck = hit.object();
    const bool onZone = struck && weapon_links::CarriesHitZone(struck);
    // upArms remembers the last value raised, so listeners hear changes only. With a reach of 50,
    // a hit zone at 40 raises true once, and one struck at 60 afterwards raises false once.
    if (onZone && hit.distance <= reach && !upArms) {
        upArms = true;
        upArmsEvent.Raise(true);
    } else if ((!struck || hit.distance >= reach || !onZone) && upArms) {
        upArms = false;
        upArmsEvent.Raise(false);
    }
}
