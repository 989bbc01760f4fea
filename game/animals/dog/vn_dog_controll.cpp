/*
 * Runs the dog as a state machine on two clocks. OnUpdate carries out the current state each frame
 * by steering the agent, easing its speed and setting the animator flags, while CheckDistance runs
 * once a second and can switch to Attack, pick prey or warp a lost dog. After OnStart, state
 * changes go through SetState, which raises dogevent for the listeners. Both clocks work from
 * targetsAttack, so a node missing from that list counts as dead.
 */
#include "game/animals/dog/vn_dog_controll.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/nav/nav.h"
#include "game/animals/animals_logic.h"
#include "game/animals/on_screen_marker.h"
#include "game/core/achievement_events.h"
#include "game/core/hunt_menu.h"

namespace {
// Speed change per call, not per second: from rest to normalSpeed 3 takes six calls.
constexpr float kSpeedStep = 0.5f;
constexpr float kTurnFactor = 0.05f;
}  // namespace

const char* VnDogStateName(VnDogControll::State state) {
    static const char* names[] = {"Normal", "Search", "Attack", "End"};
    const auto i = static_cast<int32_t>(state);
    return i >= 0 && i < 4 ? names[i] : "?";
}

VnDogControll::VnDogControll() {
    ExposeOperation("SwichState", [this](std::string_view) { SwichState(); });
}

void VnDogControll::OnCreate() { instance = this; }

void VnDogControll::OnDestroy() {
    // Another dog may already have taken the slot, and it must not be emptied then.
    if (instance.get().Get() == this) instance = pe::Ref<VnDogControll>();
}

void VnDogControll::OnStart() {
    InvokeRepeating("CheckDistance", 0, 1, [this] { CheckDistance(); });
    // Without a follow point the dog stays where it is until one is set (a scene without a hunter).
    if (!player) player = world().Find("DogPoint");
    if (!hud) hud = object().GetComponentInChildren<OnScreenMarker>(true);
    if (hud) hud->Hide();
    state = postState = State::Normal;
    lastCheckedPosition_ = Position();
}

pe::Vec3 VnDogControll::Position() const { return agent ? agent->object().position() : object().position(); }

bool VnDogControll::IsLivingTarget(const pe::Object* node) const {
    return node && std::any_of(targetsAttack.begin(), targetsAttack.end(),
                               [node](const pe::Ref<pe::Object>& r) { return r.Get() == node; });
}

void VnDogControll::OnUpdate() {
    // Paused, won or lost: the dog stands; its once-a-second look keeps its schedule.
    if (const HuntMenu* menu = HuntMenu::Instance.Get(); menu && menu->State() != NGameMenuState::Normal)
        return;
    postState = state;
    switch (state) {
        case State::Normal:
            if (player) Follow(*player);
            break;
        case State::Search:
            Search();
            onDogRun->Raise();
            break;
        case State::Attack:
            Attack();
            break;
        case State::End:
            if (carTransform) Follow(*carTransform);
            break;
    }
    if (ActiveTest) {
        SwichState();
        ActiveTest = false;
    }
}

void VnDogControll::Follow(pe::Object& node) {
    if (!agent) return;
    target = node.position() + offset;
    if (pe::SqrDistance(agent->steeringTarget(), target) < 1e-4f) return;
    SteerTo(target);
    // While the agent wants no movement, the dog is turned by hand, a twentieth of the remaining
    // angle per call, to face as the followed node does.
    if (glm::dot(agent->desiredVelocity(), agent->desiredVelocity()) == 0) {
        pe::Object& self = agent->object();
        self.SetRotation(glm::slerp(self.rotation(), node.rotation(), kTurnFactor));
    }
    MoveSpeedTowards(normalSpeed);
    SetBools(true, false, false);
}

void VnDogControll::Search() {
    if (!agent) return;
    // Without a hunter the distance is 0, so the dog neither waits nor gives up.
    const float d2 = player ? pe::SqrDistance(Position(), player->position()) : 0.0f;
    // Prey that died on the way is no prey: the dog looks again.
    if (animalsTarget && !IsLivingTarget(animalsTarget.Get())) animalsTarget.Reset();
    if (!animalsTarget)
        animalsTarget = GetTarget();
    else
        SteerTo(animalsTarget->position());
    // With waitDistance 4 the dog slows to a stop once the hunter is over 20 m away (400 squared)
    // and gives up beyond about 28 m (800 squared).
    MoveSpeedTowards(d2 > waitDistance * kWaitFactor ? 0.0f : searchSpeed);
    if (d2 > waitDistance * kGiveUpFactor) {
        OnNormal();
        return;
    }
    // GetTarget may have moved the state to End; the search flag must not be set then.
    if (state == State::Search) SetBools(false, true, false);
}

void VnDogControll::Attack() {
    animalsTarget.Reset();
    // An animal that died while pointed at is no longer pointed at.
    if (attackAnimalsTarget && !IsLivingTarget(attackAnimalsTarget.Get())) attackAnimalsTarget.Reset();
    if (pe::Object* prey = attackAnimalsTarget.Get(); prey && agent) {
        SteerTo(prey->position());
        pe::Object& self = agent->object();
        const pe::Vec3 to = prey->position() - self.position();
        if (to.x * to.x + to.z * to.z > 1e-6f) self.SetRotation(pe::LookRotation(pe::Vec3(to.x, 0, to.z)));
    }
    MoveSpeedTowards(0);
    // Beyond 10 m (attackDistance 1 gives 100 squared metres), or with the prey gone, the dog goes
    // back to Normal, not to Search.
    if (!attackAnimalsTarget ||
        pe::SqrDistance(attackAnimalsTarget->position(), Position()) > attackDistance * kAttackFactor) {
        OnNormal();
        return;
    }
    SetBools(false, false, true);
}

void VnDogControll::CheckDistance() {
    const pe::Vec3 here = Position();
    for (const auto& node : targetsAttack) {
        if (!node) continue;
        if (pe::SqrDistance(node->position(), here) < attackDistance * kAttackFactor) {
            // Only the first sighting changes the state, so dogevent is not raised again every
            // second; the loop goes on, and the last animal in range becomes the one pointed at.
            if (state != State::Attack) OnAttack();
            attackAnimalsTarget = node;
        }
    }
    if (state == State::Search && !animalsTarget) animalsTarget = GetTarget();
    BringBackIfLost();
}

pe::Object* VnDogControll::GetTarget() {
    targets.clear();
    for (const auto& node : targetsAttack)
        if (node)
            if (auto* animal = node->GetComponentInParent<VnAnimalsLogic>(true); animal && !animal->IsDead())
                targets.emplace_back(animal);
    // End is for no living animal at all; if some live but none is in range, the result is null
    // and the search goes on.
    if (targets.empty()) {
        OnEnd();
        return nullptr;
    }
    const pe::Vec3 here = object().position();
    VnAnimalsLogic* best = nullptr;
    float bestSqr = kSearchRangeSqr;
    for (const auto& animal : targets) {
        const float d2 = pe::SqrDistance(animal->object().position(), here);
        if (d2 < bestSqr) {
            bestSqr = d2;
            best = animal.Get();
        }
    }
    // IsLivingTarget compares agent nodes, so a different node of the animal would be dropped as
    // dead on the next frame.
    return best ? best->AgentNode() : nullptr;
}

void VnDogControll::SwichState() {
    // From Attack this returns to Normal, but an animal still in point range brings Attack back at
    // the next check.
    SetState(state == State::Normal ? State::Search : State::Normal);
    if (hud) {
        if (state == State::Normal) hud->Hide();
        if (state == State::Search) hud->Show();
    }
}

void VnDogControll::OnNormal() {
    if (hud) hud->Hide();
    check = false;
    SetState(State::Normal);
}

void VnDogControll::OnSearch() {
    if (hud) hud->Show();
    SetState(State::Search);
}

void VnDogControll::OnAttack() {
    SetState(State::Attack);
    if (!check) {
        check = true;
        // Achievements are optional: not every game keeps them.
        if (AchievementEvents::instance) AchievementEvents::instance->Event("bloodhound", 1);
    }
}

void VnDogControll::OnEnd() { SetState(State::End); }

void VnDogControll::SetState(State next) {
    // Set before the event, because listeners such as SwichButton read the new state from the dog.
    state = next;
    if (state != State::Search) animalsTarget.Reset();
    dogevent->Raise();
}

void VnDogControll::SetBools(bool normal, bool search, bool attack) {
    if (!anim) return;
    if (anim->GetBool("Normal") != normal) anim->SetBool("Normal", normal);
    if (anim->GetBool("Search") != search) anim->SetBool("Search", search);
    if (anim->GetBool("Attack") != attack) anim->SetBool("Attack", attack);
    if (agent) anim->SetFloat("Speed", glm::length(agent->velocity()));
}

void VnDogControll::SteerTo(const pe::Vec3& goal) {
    // A goal that has hardly moved keeps the path the agent has: the prey and the hunter move a little
    // every frame, and a path to them need not follow each step.
    if (agent->hasPath() && pe::SqrDistance(goal, steeredGoal_) < kResteerMetres * kResteerMetres) return;
    // A refused goal is not remembered, so the next call tries again.
    if (agent->SetDestination(goal)) steeredGoal_ = goal;
}

void VnDogControll::MoveSpeedTowards(float wanted) {
    if (agent && agent->speed != wanted) agent->speed = pe::MoveTowards(agent->speed, wanted, kSpeedStep);
}

void VnDogControll::BringBackIfLost() {
    const pe::Vec3 here = Position();
    const bool moved = pe::SqrDistance(here, lastCheckedPosition_) > 0.25f;
    lastCheckedPosition_ = here;
    pe::Object* follow = state == State::End ? carTransform.Get() : player.Get();
    // Standing still while searching or pointing is intended, so the count starts over.
    if (!agent || !follow || (state != State::Normal && state != State::End)) {
        stillSeconds_ = 0;
        return;
    }
    const pe::Vec3 goal = follow->position() + offset;
    const float away = pe::SqrDistance(here, goal);
    // Counts checks, one a second; within 5 m (25 squared) the dog has arrived. Standing 10 m off,
    // it reaches 4 on the fourth still check and is warped; 50 m off it is warped at once.
    stillSeconds_ = moved || away < 25 ? 0 : stillSeconds_ + 1;
    if (away < kBringBackMetres * kBringBackMetres && stillSeconds_ < kStuckSeconds) return;
    pe::Vec3 at = goal;
    if (auto* nav = world().Service<pe::NavigationWorld>())
        if (auto onMesh = nav->SamplePosition(goal, 6)) at = *onMesh;
    agent->Warp(at);
    // Dropping the path makes SteerTo set a new destination even when the goal has barely moved.
    agent->ResetPath();
    stillSeconds_ = 0;
    lastCheckedPosition_ = at;
}
