/*
 * Walks a worker between the scene's tagged points with random pauses, makes it run from a player
 * who comes near, and swaps it for a ragdoll when it is struck or shot. Each fixed step feeds the
 * animator from the agent, starts a pause on arrival and looks for the player. The state and two
 * named timers link the routines: walking leads to waiting and back, and flight ends in a wait.
 * Collisions, shots and the exposed operation all meet in KnockDown, which destroys the worker.
 */
#include "game/animals/worker_walking.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/math/math.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/navigation_world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/ragdoll.h"
#include "engine/physics/rigidbody.h"

namespace {

// How far from a wanted spot a point of the navigation mesh may lie.
constexpr float kMeshSearchMetres = 100;

}  // namespace

WorkerWalking::WorkerWalking() {
    ExposeOperation("KnockDown", [this](std::string_view) { KnockDown(object().forward() * -1.0f); });
}

void WorkerWalking::OnStart() {
    if (!agent) agent = object().GetComponent<pe::NavAgent>();
    if (!animator) animator = object().GetComponentInChildren<pe::Animator>();
    workerPoints.clear();
    for (pe::Object* o : scene().Objects())
        if (o->tag == "WorkerPoints") workerPoints.emplace_back(o);
    state = State::walk;
}

void WorkerWalking::OnFixedUpdate() {
    pe::NavAgent* a = agent.Get();
    if (!a || !a->enabled()) return;
    const int points = static_cast<int>(workerPoints.size());
    // WalkRoutine leaves the walk state at once, so an arrival starts one pause and not one per
    // step.
    if (a->remainingDistance() < 1 && point < points - 1 && state == State::walk) WalkRoutine();

    const pe::Vec3 desired = a->desiredVelocity();
    // Closes a fifth of the gap each step: from 0 towards 2 it goes 0.4, then 0.72, which smooths
    // the animation.
    AnimationSpeed = pe::Lerp(AnimationSpeed, glm::length(desired), 0.2f);
    move = a->remainingDistance() > a->stoppingDistance ? desired : pe::Vec3(0);
    if (glm::length(move) > 1) move = glm::normalize(move);
    // In the worker's own frame the angle below is 0 straight ahead and positive to the right, so
    // (1, 0, 0) gives half pi.
    move = glm::inverse(object().rotation()) * move;
    AnimationTurn = std::atan2(move.x, move.z);
    if (pe::Animator* anim = animator.Get()) {
        anim->SetFloat("Speed", AnimationSpeed);
        anim->SetFloat("turn", AnimationTurn);
    }
    a->speed = pe::Lerp(a->speed, speed, 0.5f);

    // A worker already in flight does not look again, or each step would replay the cry and
    // restart the timer.
    if (state == State::escape) return;
    auto* physics = world().Service<pe::PhysicsWorld>();
    if (!physics) return;
    for (pe::Collider* c : physics->OverlapSphere(object().position(), kFrightMetres)) {
        if (c->object().tag != player) continue;
        EscapeRoutine(c->object().position());
        break;
    }
}

void WorkerWalking::WalkRoutine() {
    state = State::wait;
    const float pause = world().random().Range(0.0f, stayRangeTime);
    Invoke("Walk", pause, [this] {
        state = State::walk;
        if (workerPoints.empty()) return;
        const int i = world().random().Range(0, static_cast<int>(workerPoints.size()));
        pe::Object* next = workerPoints[static_cast<std::size_t>(i)].Get();
        if (next && agent) agent->SetDestination(next->position());
        // The pace drops only here, so during the pause after a flight the worker may still run on
        // towards its escape point.
        speed = walkSpeed;
    });
}

void WorkerWalking::EscapeRoutine(const pe::Vec3& from) {
    // A pause that was running would send the worker strolling again in the middle of its flight.
    CancelInvoke("Walk");
    state = State::escape;
    if (voice && fright) voice->PlayOneShot(fright);
    speed = escapeSpeed;
    if (CalculateEscapeDirection(object().position(), from, escapeRange, escapePoint) && agent)
        agent->SetDestination(escapePoint);
    const float pause = world().random().Range(0.0f, stayRangeTime);
    // Flight ends after a random time, whether or not the escape point was reached.
    Invoke("EndEscape", pause, [this] { WalkRoutine(); });
}

// Tries the spot straight away from the threat across the ground: a worker at (5, 0, 0) with the
// threat at (2, 0, 0) and range 10 aims for (15, 0, 0), moved onto the mesh. If the two share a
// spot or no mesh point is found, it falls back to RandomPoint.
bool WorkerWalking::CalculateEscapeDirection(const pe::Vec3& center, const pe::Vec3& threat, float range,
                                             pe::Vec3& result) {
    pe::Vec3 away = center - threat;
    away.y = 0;
    auto* nav = world().Service<pe::NavigationWorld>();
    if (nav && nav->hasMesh() && glm::length(away) > 1e-4f) {
        if (auto at = nav->SamplePosition(center + glm::normalize(away) * range, kMeshSearchMetres)) {
            result = *at;
            return true;
        }
    }
    return RandomPoint(center, range, result);
}

bool WorkerWalking::RandomPoint(const pe::Vec3& center, float range, pe::Vec3& result) {
    pe::Random& random = world().random();
    const float angle = random.Range(0.0f, 2 * pe::kPi);
    // The square root spreads the points evenly over the disc: a draw of 0.25 gives half the
    // range, and that inner circle holds a quarter of the area.
    const float radius = range * std::sqrt(random.Value());
    const pe::Vec3 spot(center.x + radius * std::cos(angle), 0, center.z + radius * std::sin(angle));
    auto* nav = world().Service<pe::NavigationWorld>();
    if (nav && nav->hasMesh())
        if (auto at = nav->SamplePosition(spot, kMeshSearchMetres)) {
            result = *at;
            return true;
        }
    // On failure the caller must not use the result; EscapeRoutine then leaves the agent's
    // destination alone.
    result = pe::Vec3(0);
    return false;
}

void WorkerWalking::OnCollisionEnter(const pe::Collision& collision) {
    pe::Object* other = collision.object();
    if (other) Death(*other, collision.rigidbody ? &collision.rigidbody->object() : nullptr);
}

void WorkerWalking::Death(pe::Object& other, pe::Object* otherBody) {
    if (g) return;
    if (std::find(collisionTags.begin(), collisionTags.end(), other.tag) == collisionTags.end()) return;
    pe::Rigidbody* pushed =
        otherBody ? otherBody->GetComponent<pe::Rigidbody>() : other.GetComponentInParent<pe::Rigidbody>();
    const pe::Vec3 d = other.position() - object().position();
    // Away from what struck it.
    KnockDown(glm::length(d) > 1e-4f ? -glm::normalize(d) : object().forward() * -1.0f);
    // The striking body is pushed away from the worker, harder the farther apart their origins
    // are, as d is not normalised.
    if (pushed && !pushed->isKinematic()) pushed->AddForce(d * force * 10.0f);
}

void WorkerWalking::OnHit(const pe::RaycastHit&, const pe::Vec3& direction, pe::Object*, float) {
    KnockDown(glm::length(direction) > 1e-4f ? glm::normalize(direction) : object().forward() * -1.0f);
}

void WorkerWalking::KnockDown(const pe::Vec3& push) {
    // g holds the ragdoll once it exists, so a second blow makes no second body. Without a
    // template the worker stays up.
    if (g || !ragdollTemplate || object().destroying()) return;
    forceVector = push;
    pe::Object& body = scene().Instantiate(*ragdollTemplate, object().position(), object().rotation());
    g = &body;
    // Must come before the push, as a kinematic body ignores forces.
    pe::SetRagdollKinematic(body, false);
    for (pe::Rigidbody* part : body.GetComponentsInChildren<pe::Rigidbody>(true)) {
        // Only the first body found is pushed, and VelocityChange makes the push independent of
        // its mass.
        part->AddForce(forceVector * force, pe::ForceMode::VelocityChange);
        break;
    }
    world().Destroy(object());
}
