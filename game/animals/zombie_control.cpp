#include "game/animals/zombie_control.h"

#include <glm/geometric.hpp>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/math/math.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/ragdoll.h"
#include "game/animals/animator_controller.h"

namespace {

// Seconds between two looks at how far the player is, to choose how often the body is posed.
constexpr float kPoseCheckSeconds = 0.5f;
// Within this many metres of the player a zombie is posed every frame and steers finely.
constexpr float kFineMetres = 25;
// A zombie's path to the player is renewed this often, or when he has moved this far from its end.
constexpr float kFollowSeconds = 0.5f;
constexpr float kFollowSlackMetres = 1;
// Seconds a fallen body tumbles before it lies still.
constexpr float kSettleSeconds = 1.5f;

}  // namespace

ZombieControl::ZombieControl() {
    ExposeOperation("PlayerDamage", [this](std::string_view) { PlayerDamage(); });
    ExposeOperation("OnDeath", [this](std::string_view) { OnDeath(); });
}

// A zombie that was put down stays down when its object wakes again.
void ZombieControl::Init() {
    if (death) return;
    zombieState = ZombieState::Normal;
    TimeAttack = kAttackInterval;
    if (!point && SurvivalPlay::Instance) point = SurvivalPlay::Instance->Player();
    if (!point)
        for (pe::Object* o : scene().Objects())
            if (!o->parent() && o->name == "Player") point = o;
}

void ZombieControl::Hunt(pe::Object* player, Chase rule) {
    point = player;
    zombieTypeLogic = rule == Chase::Always ? ZombieTypeLogic::GoPlayer : ZombieTypeLogic::PlayerToDistance;
}

void ZombieControl::OnUpdate() {
    if (zombieState != ZombieState::Normal) return;
    const float dt = time().deltaTime;
    if (pe::Object* target = point.Get()) {
        const pe::Vec3 d = target->position() - object().position();
        sqrLen = glm::dot(d, d);
    }
    if (sqrLen > deathDistance * 10) {
        OnKill();
        return;
    }
    const bool chase = zombieTypeLogic == ZombieTypeLogic::GoPlayer || sqrLen < seeDistance * 10;
    if (chase) {
        if (agent && point && agent->enabled()) FollowPlayer(point->position());
        if (sqrLen < attackDistance * 10) {
            // Close in: the agent has stopped short, so face the player for the strike.
            if (point) RotateTowards(point->position());
            TimeAttack += dt;
            if (TimeAttack > kAttackInterval) {
                if (AC) AC->Attack();
                TimeAttack = 0;
            }
        }
    }
    ZombieDamageTime += dt;
    PoseRate();
}

// The path is asked for again when the player has moved off its end, or after a while: asking every
// frame costs a crowd of them dearly and changes nothing a player could see.
void ZombieControl::FollowPlayer(const pe::Vec3& player) {
    followCheck_ -= time().deltaTime;
    if (followCheck_ > 0 && pe::SqrDistance(player, followedTo_) < kFollowSlackMetres * kFollowSlackMetres)
        return;
    followCheck_ = kFollowSeconds;
    followedTo_ = player;
    agent->SetDestination(player);
}

// Near zombies are posed every frame and steer finely round each other; the crowd farther off is posed a
// few times a second and steers coarsely, which nobody can tell at that distance.
void ZombieControl::PoseRate() {
    poseCheck_ -= time().deltaTime;
    if (poseCheck_ > 0) return;
    poseCheck_ = kPoseCheckSeconds;
    const bool near = sqrLen < kFineMetres * kFineMetres;
    if (agent) agent->coarseSteering = !near;
    pe::Animator* animator = AC ? AC->animator.Get() : nullptr;
    if (!animator) return;
    animator->SetUpdateInterval(near ? 0.0f : sqrLen < 60 * 60 ? 0.1f : 0.25f);
}

void ZombieControl::PlayerDamage() {
    if (zombieState != ZombieState::Normal) return;
    if (SurvivalPlay::Instance && SurvivalPlay::Instance->Ended()) return;
    if (sqrLen >= attackDistance * 10) return;
    damageEvent.Raise(PowerAttack);
    strikeFrom.Raise(object().position());
    if (audio.source && !audio.attack.empty())
        audio.source->PlayOneShot(audio.attack[static_cast<std::size_t>(
            world().random().Range(0, static_cast<int>(audio.attack.size())))]);
}

void ZombieControl::OnHit(const pe::RaycastHit&, const pe::Vec3&, float Damage) {
    // A body on the ground takes no more hits: it was counted (or not) when it fell.
    if (zombieState != ZombieState::Normal) return;
    Health -= Damage;
    if (Health <= 0) OnDeath();
    if (ZombieDamageTime > kHurtSoundInterval) {
        PlayLater(audio.damage, "HurtSound");
        ZombieDamageTime = 0;
    }
}

void ZombieControl::OnDeath() {
    if (!StandDown()) return;
    if (SurvivalPlay::Instance) SurvivalPlay::Instance->RemoveEnemy(object());
    PlayLater(audio.death, "DeathSound");
}

void ZombieControl::OnKill() {
    if (StandDown() && SurvivalPlay::Instance) SurvivalPlay::Instance->AutoRemoveEnemy(object());
}

void ZombieControl::OnWon() { StandDown(); }

// Whichever way a zombie leaves play, it happens once: the first one stands.
bool ZombieControl::StandDown() {
    if (death) return false;
    death = true;
    Fall();
    point = nullptr;
    zombieState = ZombieState::Death;
    return true;
}

void ZombieControl::RotateTowards(const pe::Vec3& target) {
    pe::Vec3 d = target - object().position();
    d.y = 0;
    if (glm::dot(d, d) < 1e-6f) return;
    const float t = std::min(1.0f, 10 * time().deltaTime);
    object().SetRotation(glm::slerp(object().rotation(), pe::LookRotation(d), t));
}

void ZombieControl::Fall() {
    if (agent) {
        agent->speed = 0;
        agent->SetEnabled(false);
    }
    pe::Animator* animator = AC ? AC->animator.Get() : nullptr;
    if (animator) animator->SetEnabled(false);
    if (AC) AC->SetEnabled(false);
    if (pe::Object* zones = hitZones.Get()) zones->SetActive(false);
    pe::Object* live = body.Get();
    if (!ragdollTemplate || !live) return;
    pe::Object& dead = scene().Instantiate(*ragdollTemplate, &object());
    dead.SetLocalPose(live->localPosition(), live->localRotation());
    std::vector<pe::Object*> from, to;
    live->ForEachInHierarchy([&](pe::Object& o) { from.push_back(&o); });
    dead.ForEachInHierarchy([&](pe::Object& o) { to.push_back(&o); });
    for (std::size_t i = 1; i < std::min(from.size(), to.size()); ++i)
        to[i]->SetLocalPose(from[i]->localPosition(), from[i]->localRotation());
    live->SetActive(false);
    pe::SetRagdollKinematic(dead, false);
    // Once it has come to rest the body lies still for good: a field of fallen zombies costs the physics
    // nothing.
    fallen_ = &dead;
    Invoke("Settle", kSettleSeconds, [this] {
        if (pe::Object* body = fallen_.Get()) pe::SetRagdollKinematic(*body, true);
    });
}

void ZombieControl::PlayLater(const std::vector<pe::ClipRef>& clips, const char* name) {
    if (!audio.source || clips.empty()) return;
    pe::ClipRef clip =
        clips[static_cast<std::size_t>(world().random().Range(0, static_cast<int>(clips.size())))];
    Invoke(name, 0.1, [this, clip] {
        if (audio.source) audio.source->PlayOneShot(clip);
    });
}

void ZombieHitZone::OnHit(const pe::RaycastHit& hit, const pe::Vec3& direction, pe::Object*, float damage) {
    if (auto* zombie = object().GetComponentInParent<ZombieControl>())
        zombie->OnHit(hit, direction, damage * damageFactor);
}

ZombieAnimationEvents::ZombieAnimationEvents() {
    ExposeOperation("PlayerDamage", [this](std::string_view) {
        if (auto* zombie = object().GetComponentInParent<ZombieControl>()) zombie->PlayerDamage();
    });
}
