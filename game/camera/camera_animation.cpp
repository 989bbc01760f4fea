/*
 * Plays the skinning and death camera moves as routines started by weapon hub states. Skin only
 * sets the dip angle; OnLateUpdate then lays it over the rotation the look controller left, and
 * restores that rotation when the dip is over. WalkBack runs beside Skin and moves the player,
 * while Fall lowers the camera's own local height. Death stops the other routines and blocks later
 * skins.
 */
#include "game/camera/camera_animation.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "game/core/events/vn_weapon_event_aggregator.h"

namespace {
// The knife rests low at the left of the view, clear of the gun, and cuts towards the middle.
const pe::Vec3 kKnifeRest{-0.16f, -0.16f, 0.38f};
const pe::Vec3 kKnifeCut{-0.04f, -0.22f, 0.46f};

float Smooth(float t) {
    // The clamp matters because Skin passes values up to 2.5; everything past 1 holds the view
    // fully dipped.
    t = pe::Clamp01(t);
    return t * t * (3 - 2 * t);
}

bool IsUnder(const pe::Object* o, const pe::Object* root) {
    for (; o; o = o->parent())
        if (o == root) return true;
    return false;
}
}  // namespace

void CameraAnimation::OnCreate() {
    VnWeaponEventAggregator::stateEvent.Add(this, &CameraAnimation::SwichAnimation);
    if (knife) knife->SetActive(false);
}

// The hub's event outlives the scene.
void CameraAnimation::OnDestroy() {
    VnWeaponEventAggregator::stateEvent.Remove(this, &CameraAnimation::SwichAnimation);
}

void CameraAnimation::SwichAnimation(WeaponHubState state) {
    if (state == WeaponHubState::death) {
        // A repeated death state must not restart the fall from the already lowered view.
        if (dead_) return;
        dead_ = true;
        StopAllRoutines();  // a skin in progress ends with the bite
        // A stopped routine never reaches its own last lines, so the flag, the knife and the dip
        // are reset here.
        skinning_ = false;
        if (knife) knife->SetActive(false);
        dipDegrees_ = 0;
        StartRoutine(Fall());
    } else if (state == WeaponHubState::addToBackpack && !dead_) {
        // A second skin replaces the first, including its walk back, so two routines never pull
        // the player to different places.
        StopAllRoutines();
        StartRoutine(Skin());
        // Position and rotation are captured now, before the delay, and become the goal of the
        // walk.
        if (player) StartRoutine(WalkBack(player->position(), player->rotation()));
    }
}

pe::Routine CameraAnimation::Skin() {
    skinning_ = true;
    if (knife) knife->SetActive(true);
    bool sounded = false;
    // The lower bound keeps the division by seconds below valid when the configured time is zero.
    const float seconds = std::max(animation.skinSeconds, 0.1f);
    for (float t = 0; t < seconds; t += static_cast<float>(time().deltaTime)) {
        // Down to the carcass in the first fifth, back up in the last.
        const float u = t / seconds;
        // With 1.6 seconds and 35 degrees, t = 0.16 gives u = 0.1, Smooth(0.5) = 0.5 and a dip of
        // 17.5 degrees.
        dipDegrees_ = animation.skinDipDegrees * Smooth(std::min(u * 5, (1 - u) * 5));
        if (knife) {
            // The cosine runs from 0 to 1 and back once per stroke: with three strokes the knife
            // is at full cut at u = 1/6 and at rest again at u = 1/3.
            const float stroke =
                0.5f - 0.5f * std::cos(u * static_cast<float>(animation.knifeStrokes) * 2 * pe::kPi);
            knife->SetLocalPosition(glm::mix(kKnifeRest, kKnifeCut, stroke));
            knife->SetLocalRotation(pe::EulerDegrees(-25 + 40 * stroke, 20, 0));
        }
        // A delay as long as the whole skinning or longer means the sound is not played.
        if (!sounded && t >= delay) {
            sounded = true;
            if (source && clip) source->PlayOneShot(clip, 1);
        }
        co_await pe::NextFrame();
    }
    dipDegrees_ = 0;
    if (knife) knife->SetActive(false);
    skinning_ = false;
}

pe::Routine CameraAnimation::WalkBack(pe::Vec3 position, pe::Quat rotation) {
    co_await pe::Wait(kWalkBackDelaySeconds);
    while (player) {
        pe::Object& p = *player;
        // The goal takes the player's current height each frame, so the walk is level and leaves
        // vertical movement alone.
        const pe::Vec3 goal(position.x, p.position().y, position.z);
        const float step = speedMove * static_cast<float>(time().deltaTime);
        const float left = glm::length(goal - p.position());
        // Snapping to the goal within one step prevents overshoot, and also avoids dividing by
        // zero when nothing is left to walk.
        p.SetPosition(left <= step ? goal : p.position() + (goal - p.position()) * (step / left));
        const pe::Quat from = p.rotation();
        // A quaternion and its negative are the same rotation, hence the absolute value; the cap
        // at 1 keeps rounding from pushing acos out of its domain. A dot of 0.966 gives about 30
        // degrees.
        const float angle =
            2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(from, rotation)))) * pe::kRadToDeg;
        p.SetRotation(angle <= step ? rotation : glm::slerp(from, rotation, step / angle));
        if (left <= step && angle <= step) break;
        co_await pe::NextFrame();
    }
}

float CameraAnimation::LowestLocalHeight() const {
    const pe::Object* parent = object().parent();
    const pe::Vec3 here = object().position();
    // Without physics or a hit, the ground counts as 100 units below the camera.
    float groundY = here.y - 100;
    if (auto* physics = world().Service<pe::PhysicsWorld>()) {
        // Starting 2 units above the camera lets the ray still find ground that the eye is level
        // with or slightly under.
        const pe::Vec3 from = here + pe::Vec3(0, 2, 0);
        for (const pe::RaycastHit& hit : physics->RaycastAll(
                 from, pe::Vec3(0, -1, 0), 50, pe::LayerMask::kEverything, pe::QueryTriggers::Ignore)) {
            // The player's own body stands between the eye and the ground.
            if (hit.collider && (IsUnder(&hit.collider->object(), player.Get()) ||
                                 IsUnder(&hit.collider->object(), &object())))
                continue;
            // The first hit not belonging to the player or camera is taken as ground, which relies
            // on the hits coming nearest first.
            groundY = hit.point.y;
            break;
        }
    }
    const float lowestWorldY = groundY + groundClearance;
    // Only the parent's height is subtracted, so the result fits a parent that is neither tilted
    // nor scaled.
    return parent ? lowestWorldY - parent->position().y : lowestWorldY;
}

pe::Routine CameraAnimation::Fall() {
    const float startY = object().localPosition().y;
    const float seconds = std::max(animation.fallSeconds, 0.05f);
    for (float t = 0;; t += static_cast<float>(time().deltaTime)) {
        // Falling faster and faster, as a body does, to just above the ground beneath.
        const float u = pe::Clamp01(t / seconds);
        // Measured anew each frame, because the ground under the camera can change during the
        // fall.
        const float goalY = LowestLocalHeight();
        pe::Vec3 p = object().localPosition();
        // From 1.6 to a goal of 0.3, u = 0.5 gives 1.6 - 1.3 * 0.25 = 1.275. The max also lifts a
        // view that starts below the goal.
        p.y = std::max(goalY, startY + (goalY - startY) * u * u);
        object().SetLocalPosition(p);
        if (u >= 1) break;
        co_await pe::NextFrame();
    }
    fallen_ = true;
}

void CameraAnimation::ApplyDip(float degrees) {
    const pe::Quat now = object().localRotation();
    // When the look controller wrote nothing since the last dip, the base is what it was then.
    if (!hasWritten_ || glm::dot(now, written_) < 0.999999f) base_ = now;
    // The dip is always applied to base_, not to the last result; otherwise it would add up frame
    // after frame.
    written_ = base_ * pe::EulerDegrees(degrees, 0, 0);
    hasWritten_ = true;
    object().SetLocalRotation(written_);
}

void CameraAnimation::OnLateUpdate() {
    // hasWritten_ keeps this running for one more frame after the dip reaches zero, so that the
    // clean base is put back and the next dip reads a fresh one.
    if (dipDegrees_ > 0 || hasWritten_) {
        ApplyDip(dipDegrees_);
        if (dipDegrees_ <= 0) {
            object().SetLocalRotation(base_);
            hasWritten_ = false;
        }
    }
}
