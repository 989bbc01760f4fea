/*
 * Takes an animal from its first hit to its carcass. OnHit lowers Health, calls OnDamage while
 * some is left and OnDeath once it is used up, then reports the outcome. OnDeath switches off the
 * living parts, hands the body to physics, shows the carcass's marker and pick-up, and credits the
 * kill to the mission, the stored counters and the achievements. Init and ReportDeathOnce form a
 * pair: one puts the agent's object on the dog's target list, the other takes it off.
 */
#include "game/animals/animals_logic.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/prefs.h"
#include "engine/core/world.h"
#include "engine/nav/nav.h"
#include "engine/physics/physics.h"
#include "game/animals/animator_controller.h"
#include "game/animals/dog/vn_dog_controll.h"
#include "game/animals/hit_zone.h"
#include "game/animals/on_screen_marker.h"
#include "game/animals/useable.h"
#include "game/core/achievement_events.h"
#include "game/core/camera_shake.h"
#include "game/core/danger_indicator.h"
#include "game/core/events/hit_reports.h"
#include "game/core/events/vn_weapon_event_aggregator.h"
#include "game/core/mission_scoring.h"

const char* VnAnimalsStateName(VnAnimalsLogic::State state) {
    // The names stand in the order of the State values that index them; a new state needs a name
    // here and a larger bound below, or it comes out as "?".
    static const char* names[] = {"Normal", "Escape", "Attack", "AttackAnimals", "Damage", "Death"};
    const auto i = static_cast<int32_t>(state);
    return i >= 0 && i < 6 ? names[i] : "?";
}

pe::Vec3 VnAnimalsLogic::Target::Position() const {
    // A living node gives its current position; without one, or once it is destroyed, the stored
    // point is used.
    if (pe::Object* n = node_.Get()) return n->position();
    return position_;
}

VnAnimalsLogic::VnAnimalsLogic() {
    // Named by animation events and scene bindings.
    ExposeOperation("StepSound", [this](std::string_view) { StepSound(); });
    ExposeOperation("AttackSound", [this](std::string_view) { AttackSound(); });
    ExposeOperation("Danger", [this](std::string_view) { Danger(); });
}

// The agent may sit on another object than this component. Init and ReportDeathOnce both go
// through here, so the entry added to the dog's list is the one removed.
pe::Object* VnAnimalsLogic::AgentNode() const { return agent ? &agent->object() : &object(); }

pe::Vec3 VnAnimalsLogic::AgentPosition() const { return AgentNode()->position(); }

void VnAnimalsLogic::Init() {
    if (VnDogControll::instance) VnDogControll::instance->targetsAttack.emplace_back(AgentNode());
    if (auto* marker = object().GetComponentInChildren<OnScreenMarker>(true)) {
        // Hidden while the animal lives; ShowCarcass brings it back.
        marker->Hide();
        if (trophy) {
            marker->icon = trophySetting.icon;
            marker->arrow = trophySetting.arrow;
        }
    }
}

void VnAnimalsLogic::SetAgentPosition(const pe::Vec3& position) {
    if (agent && agent->enabled()) agent->SetDestination(position);
}

void VnAnimalsLogic::OnHit(const pe::RaycastHit&, const pe::Vec3&, float damage, bool headshot) {
    Headshot = headshot;
    // Taken before OnDeath can change the state, so the killing hit is reported but later hits on
    // the carcass are not.
    const bool wasDead = state == State::Death;
    // Health may drop below zero: 30 less 50 leaves -20, and exactly 0 kills too.
    Health -= damage;
    if (Health > 0)
        OnDamage();
    else if (state != State::Death)
        OnDeath();
    // A killing headshot is reported as Kill; that it was a headshot reaches the counters through
    // the Headshot field.
    if (!wasDead)
        HitReports::struck.Raise(state == State::Death ? HitKind::Kill
                                 : headshot            ? HitKind::Headshot
                                                       : HitKind::Wound);
}

void VnAnimalsLogic::OnDeath() {
    if (state != State::Death) {
        EnableObstacle();
        if (agent) agent->SetEnabled(false);
        // VnAnimalTrigger tests enabled() before it passes on an alarm, so one still waiting out
        // its delay does not rouse a dead animal.
        SetEnabled(false);
        DestroySoundHitZones();
        state = State::Death;
        if (GQ) GQ->SetActive(false);
        if (animController) world().Destroy(*animController);
        // A running animator would keep posing the bones and fight the physics that Rigids turns
        // on.
        if (anim) world().Destroy(*anim);
        ReportDeathOnce();
        ShowCarcass();
        Rigids();
        SetStatistic();
    }
    DeathAchievements();
}

void VnAnimalsLogic::ReportDeathOnce() {
    if (death) return;
    if (VnDogControll::instance) {
        pe::Object* node = AgentNode();
        auto& list = VnDogControll::instance->targetsAttack;
        // Matched by object, not by a remembered index, since removing other animals shifts the
        // entries.
        std::erase_if(list, [node](const pe::Ref<pe::Object>& r) { return r.Get() == node; });
    }
    if (MissionScoring::Instance) MissionScoring::Instance->Scoring(key, 1);
    death = true;
}

void VnAnimalsLogic::ShowCarcass() {
    if (auto* pickUp = object().GetComponentInChildren<Useable>(true)) pickUp->SetEnabled(true);
    if (auto* marker = object().GetComponentInChildren<OnScreenMarker>(true)) marker->Show();
    Invoke("AudioPlay", kDeathCryDelaySeconds, [this] { AudioPlay(); });
}

void VnAnimalsLogic::DeathAchievements() {
    if (!AchievementEvents::instance) return;  // achievements are optional: not every game keeps them
    // Counts a kill made while the indicator shows no danger; without an indicator this event is
    // not sent.
    if (DangerIndicator::Instance && !DangerIndicator::Instance->InDanger())
        AchievementEvents::instance->Event("danger", 1);
    AchievementEvents::instance->Event(object().name, 1);
}

void VnAnimalsLogic::DestroySoundHitZones() {
    for (auto* zone : object().GetComponentsInChildren<VnHitZoneSound>(true)) world().Destroy(*zone);
}

void VnAnimalsLogic::EnableObstacle() {
    if (auto* obstacle = object().GetComponentInChildren<pe::NavMeshObstacle>(true))
        obstacle->SetEnabled(true);
}

void VnAnimalsLogic::Rigids() {
    for (auto* body : object().GetComponentsInChildren<pe::Rigidbody>(true)) {
        // Cleared before physics takes over, so the body does not start with leftover speed.
        body->SetVelocity(pe::Vec3(0));
        body->SetKinematic(false);
    }
}

void VnAnimalsLogic::AudioPlay() {
    if (!audio.audio) return;
    if (VnWeaponEventAggregator::state == VnWeaponEventAggregator::State::action) audio.audio->pitch = 1;
    // Range needs at least one index to draw from, so an empty list must leave first.
    if (audio.clips.empty()) return;
    const int i = world().random().Range(0, static_cast<int>(audio.clips.size()));
    audio.audio->PlayOneShot(audio.clips[static_cast<std::size_t>(i)]);
}

void VnAnimalsLogic::SetStatistic() {
    pe::PreferenceStore& prefs = pe::Prefs::Main();
    const std::string& name = object().name;
    prefs.SetInt("Death" + name, prefs.GetInt("Death" + name) + 1);
    prefs.SetInt("AllDeath", prefs.GetInt("AllDeath") + 1);
    // Headshot describes the latest hit, so this counts kills by headshot, not an earlier wound to
    // the head.
    if (Headshot) {
        prefs.SetInt("Headshot" + name, prefs.GetInt("Headshot" + name) + 1);
        // A float, unlike the other counters, because achievement progress is read and written as
        // one.
        prefs.SetFloat("AllHeadshot", prefs.GetFloat("AllHeadshot") + 1.0f);
        // The achievement keeps its progress under the same key, so it counts the same kills.
        if (AchievementEvents::instance) AchievementEvents::instance->Event("AllHeadshot", 1);
    }
}

void VnAnimalsLogic::StepSound() {
    if (audio.audio) {
        // Steps share one source, so the last sound is cut before the next starts.
        audio.audio->Stop();
        if (!stepSound.empty()) {
            const int i = world().random().Range(0, static_cast<int>(stepSound.size()));
            audio.audio->PlayOneShot(stepSound[static_cast<std::size_t>(i)]);
        }
    }
    // Stands outside the audio test, so an animal without a sound source still shakes the camera.
    if (isShakingAnimal && power > 0.1f) CameraShake::Shake(0.2f, power, /*verticalOnly=*/true);
}

void VnAnimalsLogic::AttackSound() {
    if (!audio.audio) return;
    // Cuts the current sound even when there is no attack clip to follow it.
    audio.audio->Stop();
    if (attackSound) audio.audio->PlayOneShot(attackSound);
}
