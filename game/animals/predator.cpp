#include "game/animals/predator.h"

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/nav/nav_agent.h"
#include "game/animals/hunter_clearance.h"
#include "game/animals/vn_damage.h"
#include "game/core/danger_indicator.h"
#include "game/core/hunt_menu.h"

namespace {
// A scene without an in-game menu (a test range, a bench) always plays.
bool Playing() { return !HuntMenu::Instance || HuntMenu::Instance->State() == NGameMenuState::Normal; }
}  // namespace

VnPredator::VnPredator() {
    ExposeOperation("OnEscape", [this](std::string_view) { OnEscape(); });
    ExposeOperation("OnAttack", [this](std::string_view) { OnAttack(); });
    ExposeOperation("OnAttackAnimals", [this](std::string_view) { OnAttackAnimals(); });
}

void VnPredator::OnStart() {
    FindPlayer();
    OnEscape();
    Init();
}

void VnPredator::OnUpdate() {
    if (!Playing() || state == State::Death) return;
    Master();
    Flair();
}

void VnPredator::Master() {
    if (state == State::Escape) Escape();
    if (state == State::Attack) {
        Attack();
        if (DangerIndicator::Instance) DangerIndicator::Instance->SetDanger(true, AgentNode());
    }
    if (state == State::Normal) Extraction();
}

void VnPredator::Extraction() {
    if (state != State::Escape) OnEscape();
}

void VnPredator::Escape() {
    // A goal left over from a chase is dropped for a random point.
    if (target.Empty() || (target.Node() && target.Node()->tag == "Player")) ChooseRandomPoint();
    if (!target.Empty()) SetAgentPosition(target.Position());
    MoveSpeedTowards(SpeedWalk);
    // The limit is squared, so 100 means within 10 units of the point.
    if (!target.Empty() && pe::SqrDistance(target.Position(), AgentPosition()) < kArrivalSqr) {
        target.Clear();
        state = State::Normal;
    }
}

void VnPredator::Attack() {
    if (!player) return;
    const float d2 = PlayerSqrDistance();
    if (!target.Is(player.Get())) target.SetNode(player.Get());
    MoveSpeedTowards(SpeedRun);
    // A predator held back by the hunter's body is as close as it gets: that is in reach.
    const auto* clearance = object().GetComponent<HunterClearance>();
    if (d2 < attackDistance || (clearance && clearance->TouchesHunter())) {
        if (anim) anim->SetBool("Attack", true);
        // Turn about the vertical only: a tall animal does not tip over towards a crouching player.
        pe::Object* self = AgentNode();
        const pe::Vec3 at = player->position();
        const pe::Vec3 from = self->position();
        if (pe::SqrDistance(pe::Vec3(at.x, 0, at.z), pe::Vec3(from.x, 0, from.z)) > 1e-6f)
            self->LookAt(pe::Vec3(at.x, from.y, at.z));
        if (VnDamage::instance) VnDamage::instance->OnDeath();
    } else {
        SetAgentPosition(target.Position());
    }
}

void VnPredator::Flair() {
    if (PlayerInSight(PlayerSqrDistance())) Danger();
}

void VnPredator::Danger() {
    if (state == State::Death) return;
    if (state == State::Normal || state == State::Escape || state == State::Damage) {
        state = State::Attack;
        // Drops the wander point, and only when the chase begins; later sightings leave the player
        // as the target.
        target.Clear();
    }
    if (agent) agent->SetEnabled(true);
}
