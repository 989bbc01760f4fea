/*
 * Movement, wounds and death all work on one state, one goal and one agent. GoToTarget picks a
 * goal when there is none, steers to it and falls back to Normal on arrival. A wound interrupts
 * this by switching the agent off and scheduling Danger; death stops the agent and this component
 * for good, makes the reports and puts the posed ragdoll in the living body's place.
 */
#include "game/animals/dinosaur.h"

#include <limits>

#include "engine/anim/animator.h"
#include "engine/core/check.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/rigidbody.h"
#include "game/core/wander_points.h"

VnDinosaur::VnDinosaur() {
    ExposeOperation("OnNormal", [this](std::string_view) { OnNormal(); });
}

void VnDinosaur::FindPlayer() {
    if (!player) player = world().FindWithTag("Player");
}

float VnDinosaur::PlayerSqrDistance() const {
    // Infinity fails the PlayerInSight comparison, so callers need no separate test for a missing
    // player.
    if (!player) return std::numeric_limits<float>::infinity();
    return pe::SqrDistance(player->position(), AgentPosition());
}

void VnDinosaur::MoveSpeedTowards(float wanted) {
    // The step is per call: going from 2 to 6 takes about 40 calls. MoveTowards does not
    // overshoot, so the speed lands on the wanted value and the inequality test then ends the
    // writes.
    if (agent && agent->speed != wanted) agent->speed = pe::MoveTowards(agent->speed, wanted, kSpeedStep);
}

void VnDinosaur::ChooseRandomPoint() {
    if (WanderPoints::Instance && WanderPoints::Instance->HasPoints())
        target.SetPoint(WanderPoints::Instance->GetRandomPoint());
    else
        target.Clear();
}

// `arrival` is compared with a squared distance, so 4 means within 2 units. A level without wander
// points leaves the goal empty, and then neither the destination nor the state changes.
void VnDinosaur::GoToTarget(float wanted, float arrival) {
    if (target.Empty())
        ChooseRandomPoint();  // the destination is set from the next frame on
    else
        SetAgentPosition(target.Position());
    MoveSpeedTowards(wanted);
    if (!target.Empty() && pe::SqrDistance(target.Position(), AgentPosition()) < arrival) {
        target.Clear();
        state = State::Normal;
    }
}

void VnDinosaur::OnDamage() {
    if (IsDead()) return;
    state = State::Damage;
    if (anim) anim->CrossFade("Damage", 0);
    Invoke("Danger", kWoundStunSeconds, [this] { Danger(); });
    // While the agent is off, SetAgentPosition does nothing, which holds the animal in place
    // during the stun.
    if (agent) agent->SetEnabled(false);
}

void VnDinosaur::OnDeath() {
    DestroySoundHitZones();
    Death();
}

// The state test lets the shutdown and the body swap run once; a repeated call goes straight to
// the achievements.
void VnDinosaur::Death() {
    if (state != State::Death) {
        state = State::Death;
        if (GQ) GQ->SetActive(false);
        if (anim) anim->SetEnabled(false);
        EnableObstacle();
        if (agent) agent->SetEnabled(false);
        SetEnabled(false);
        ReportDeathOnce();
        ShowCarcass();
        SwapBodies();
        SetStatistic();
    }
    DeathAchievements();
}

void VnDinosaur::SwapBodies() {
    hips.clear();
    deadHips.clear();
    deadRigs.clear();
    if (!PE_REQUIRE(body && deadbody, "VnDinosaur: no living or dead body to swap")) return;
    body->ForEachInHierarchy([this](pe::Object& o) { hips.emplace_back(&o); });
    deadbody->ForEachInHierarchy([this](pe::Object& o) { deadHips.emplace_back(&o); });
    for (auto* rb : deadbody->GetComponentsInChildren<pe::Rigidbody>(true)) deadRigs.emplace_back(rb);
    // Nodes are paired by their index in hierarchy order, so both bodies must list the same nodes
    // in the same order. The smaller count keeps the index inside both lists: with 30 and 28
    // nodes, the first 28 are posed.
    const std::size_t n = std::min(hips.size(), deadHips.size());
    // The roots first, so every child below takes its world pose under a parent already in place.
    for (std::size_t i = 0; i < n; ++i)
        if (hips[i] && deadHips[i]) deadHips[i]->SetPose(hips[i]->position(), hips[i]->rotation());
    for (auto& rb : deadRigs)
        if (rb) {
            rb->SetVelocity(pe::Vec3(0));
            rb->SetAngularVelocity(pe::Vec3(0));
        }
    // The swap comes last, so the ragdoll appears already in the living body's pose and at rest.
    body->SetActive(false);
    deadbody->SetActive(true);
}
