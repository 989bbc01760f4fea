// The firearm's physics step: weapon sway from the player's pace and look, the zoom flag on the hub and
// the weapon camera's move between its rest pose and the aiming pose.
#include <cmath>

#include "engine/core/check.h"
#include "engine/core/object.h"
#include "game/core/events/vn_weapon_event_aggregator.h"
#include "game/weapons/weapon_controller.h"
#include "game/weapons/weapon_links.h"
#include "game/weapons/weapon_rig.h"

namespace {

pe::Quat Slerp(const pe::Quat& a, const pe::Quat& b, float t) { return glm::slerp(a, b, pe::Clamp01(t)); }

// How far the weapon camera moves in one physics step, in units.
constexpr float kCameraStep = 0.025f;

}  // namespace

void WeaponController::OnFixedUpdate() {
    if (!Active) return;
    const float dt = time().fixedDeltaTime;
    // Without a first-person controller there is no sway, but zoom still reaches the hub and the camera.
    if (FPSmotor) Sway(dt);

    if (iszoom != Zooming) {
        VnWeaponEventAggregator::weaponZoomEvent.Raise(iszoom);
        iszoom = Zooming;
    }
    MoveWeaponCamera();
}

void WeaponController::Sway(float dt) {
    pe::FirstPersonController& fps = *FPSmotor;
    const pe::Vec2 bob = weapon_rig::Bob(fps, static_cast<float>(time().time));
    const float x = bob.x, y = bob.y;

    pe::Object& model = object();
    const pe::Vec3 target =
        Zooming ? positionTemp + pe::Vec3(x / 5, y / 5, 0) : positionTemp + pe::Vec3(x, y / 2, 0);
    model.SetLocalPosition(pe::Lerp(model.localPosition(), target, 4 * dt));

    const pe::Vec3 rest = weapon_rig::EulerOf(rotationTemp);
    const pe::Vec3 look = weapon_links::RotationDelta(fps);
    const float strafe = weapon_links::Strafe(fps);
    const pe::Quat aim = Zooming ? pe::EulerDegrees(0, rest.y + look.y, rest.z + 2 * strafe)
                                 : pe::EulerDegrees(rest.x + look.x, rest.y + look.y, rest.z + 7 * strafe);
    model.SetLocalRotation(Slerp(model.localRotation(), aim, 3 * dt));

    weapon_links::SetNoiseAmplitudes(fps, noiseX, noiseY);
}

void WeaponController::MoveWeaponCamera() {
    pe::Object* camera = position.WeaponCam.Get();
    if (!PE_REQUIRE(camera, "WeaponController: no weapon camera (\"WeaponCamera\") in the scene")) return;
    pe::Object* zoomPose = position.ZoomPos.Get();
    if (Zooming && zoomPose && st != GunState::bolt && st != GunState::reload) {
        const pe::Vec3 goal = zoomPose->position();
        const pe::Vec3 moved = pe::MoveTowards(camera->position(), goal, kCameraStep);
        if (moved == goal)
            camera->SetPose(goal, zoomPose->rotation());
        else
            camera->SetPose(moved, Slerp(camera->rotation(), zoomPose->rotation(), 0.025f));
        return;
    }
    pe::Object* rest = position.StartPos.Get();
    if (!rest || camera->position() == rest->position()) return;
    const pe::Vec3 goal = rest->position();
    const pe::Vec3 moved = pe::MoveTowards(camera->position(), goal, kCameraStep);
    // Home again: the rest rotation too, so a turned camera does not stay turned.
    camera->SetPose(moved,
                    moved == goal ? rest->rotation() : Slerp(camera->rotation(), rest->rotation(), 0.15f));
}
