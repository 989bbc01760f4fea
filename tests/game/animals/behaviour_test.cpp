// The dinosaurs' state machines on a small hunting ground: wandering and chasing hunters, grazing and
// fleeing plant-eaters, the wound stun, the bite, and the body swap at death.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/anim/animator.h"
#include "engine/nav/nav.h"
#include "engine/physics/physics.h"
#include "game/animals/concavenator.h"
#include "game/animals/diplodocus.h"
#include "game/animals/giganotosaurus.h"
#include "game/animals/hit_zone.h"
#include "game/animals/hunter_clearance.h"
#include "game/animals/pachycephalosaurus.h"
#include "game/animals/triceratops.h"
#include "game/animals/vn_damage.h"
#include "game/camera/vn_danger.h"
#include "game/core/events/vn_weapon_event_aggregator.h"
#include "game/level/vn_points.h"
#include "tests/game/animals/hunt_range.h"

namespace {

using animaltest::HitOn;
using animaltest::HuntRange;
using animaltest::Part;
using State = VnAnimalsLogic::State;

// Plays out single encounters between a dinosaur and the player, stepping a small world frame by
// frame and reading the animal's state, goal, agent and animator. Tests move the player by hand to
// be seen or to stay out of sight, and strike through Wound, which calls OnHit on a named hit zone
// directly, without firing a shot. A state change and its effect on the goal or speed can be a
// frame apart, so several tests step once more before they check the goal. Waits for an arrival or
// a bite have a frame limit, so an animal that gets stuck fails the test instead of hanging it.
void Wound(pe::Object& animal, const char* part = "Leg") {
    pe::Object* zone = Part(animal, part);
    ASSERT_NE(zone, nullptr);
    zone->GetComponent<VnHitZone>()->OnHit(HitOn(*zone), pe::Vec3(0, 0, 1), zone, 1);
}

// The limit is on the squared distance: 1e-4 means within 0.01 units of a point.
bool NearAny(const pe::Vec3& p, const std::vector<pe::Vec3>& points) {
    for (const auto& q : points)
        if (pe::SqrDistance(p, q) < 1e-4f) return true;
    return false;
}

TEST(Predator, WandersFromPointToPointAndNeverRests) {
    HuntRange range({.points = {{14, 0, 0}, {-14, 0, 0}, {0, 0, 14}}});
    auto& rex = range.SpawnLogic<Concavenator>(art::Species::Concavenator, pe::Vec3(0, 0, 0));
    // Goals are kept as whole-number x and z pairs, so the three points become (14, 0), (-14, 0)
    // and (0, 14) and repeats fall together.
    std::set<std::pair<int, int>> goals;
    for (int frame = 0; frame < 60 * 30; ++frame) {
        range.Step();
        // On arrival it is Normal for a moment and wanders on in the same frame; the next point is drawn
        // on the frame after.
        ASSERT_EQ(rex.state, State::Escape) << "frame " << frame;
        // The goal is empty between an arrival and the next draw, so it is tested before its
        // position is read.
        if (!rex.target.Empty()) {
            const pe::Vec3 g = rex.target.Position();
            goals.insert({static_cast<int>(g.x), static_cast<int>(g.z)});
        }
        // Escape is also the state of a wandering hunter, so the speed is what tells a stroll from
        // a run.
        ASSERT_LE(rex.agent->speed, rex.SpeedWalk + 1e-4f);
    }
    // A new goal is drawn only on arrival, so two different goals prove that at least one point
    // was reached.
    EXPECT_GE(goals.size(), 2u) << "it never reached a point";
}

TEST(Predator, NoticesThePlayerChasesAtRunningSpeedAndBitesOnce) {
    HuntRange range;
    auto& rex = range.SpawnLogic<Concavenator>(art::Species::Concavenator, pe::Vec3(0, 0, 0));
    auto& danger = range.scene().Create("Danger").AddComponent<Vn_Danger>();
    int deathEvents = 0;
    // The counter's address serves as the key under which the callback is registered and later
    // removed.
    VnWeaponEventAggregator::stateEvent.AddCallback(&deathEvents, [&](WeaponHubState s) {
        if (s == WeaponHubState::death) ++deathEvents;
    });
    range.Step(30);
    ASSERT_EQ(rex.state, State::Escape);

    // Inside 20 m (seeDistance 4: squared distance below 400).
    range.PlacePlayer(rex.AgentPosition() + pe::Vec3(0, 0, 19.5f));
    // At 19.5 m the squared distance is 380.25, just under 400, so one frame is enough to notice
    // the player.
    range.Step();
    ASSERT_EQ(rex.state, State::Attack);
    // The chase itself starts on the next frame: the goal becomes the player, the indicator points here.
    range.Step();
    EXPECT_TRUE(rex.target.Is(&range.player()));
    EXPECT_TRUE(danger.target == rex.AgentNode());
    const float speed = rex.agent->speed;
    range.Step(5);
    // Five frames may add 0.5 in all, 0.1 a frame, unless SpeedRun caps the speed first.
    EXPECT_NEAR(rex.agent->speed, std::min(rex.SpeedRun, speed + 0.5f), 1e-4f);

    ASSERT_TRUE(range.h.StepUntil([&] { return range.damage().death; }, 60 * 10))
        << "never reached the player";
    // In reach: inside the attack distance, or held against the hunter's body one step short of it.
    const auto* clearance = rex.object().GetComponent<HunterClearance>();
    // attackDistance is compared with a squared distance, so it is itself a square; the message
    // takes the root to print metres.
    EXPECT_TRUE(rex.PlayerSqrDistance() < rex.attackDistance || (clearance && clearance->TouchesHunter()))
        << "bitten from " << std::sqrt(rex.PlayerSqrDistance()) << " m";
    EXPECT_TRUE(rex.anim->GetBool("Attack"));
    // The bite goes on every frame while the player lies in reach; the player dies once.
    range.Step(60);
    EXPECT_EQ(deathEvents, 1);
    EXPECT_EQ(VnWeaponEventAggregator::state, WeaponHubState::normal) << "the hub's own state is not changed";
    // The event is static and outlives this test, while the callback refers to a local counter, so
    // it has to be removed before the test returns.
    VnWeaponEventAggregator::stateEvent.RemoveCallbacks(&deathEvents);
}

TEST(Predator, AChaseEndedByTheDangerIndicatorHeadsForARandomPoint) {
    HuntRange range;
    auto& rex = range.SpawnLogic<Concavenator>(art::Species::Concavenator, pe::Vec3(0, 0, 0));
    auto& danger = range.scene().Create("Danger").AddComponent<Vn_Danger>();
    range.Step();
    // A shot alarm starts the chase of a player far outside the see range.
    rex.Danger();
    // The player is out of sight, so only the alarm can have caused the attack state checked next.
    range.Step();
    ASSERT_EQ(rex.state, State::Attack);
    ASSERT_TRUE(danger.Danger);
    // Cutting the indicator's remaining time to 0.05 s ends the chase within the 30 frames allowed
    // below.
    danger.timeDanger = 0.05f;
    ASSERT_TRUE(range.h.StepUntil([&] { return rex.state != State::Attack; }, 30));
    // The new goal is looked at one frame after the chase ends, when the player must have been
    // replaced by one of the range's own points.
    range.Step();
    EXPECT_EQ(rex.state, State::Escape);
    EXPECT_FALSE(rex.target.Is(&range.player()));
    EXPECT_TRUE(NearAny(rex.target.Position(), range.points().points));
}

TEST(Giganotosaurus, FootstepPowerFallsWithTheSquareOfTheDistance) {
    HuntRange range;
    auto& giga = range.SpawnLogic<Giganotosaurus>(art::Species::Giganotosaurus, pe::Vec3(0, 0, 0));
    range.Step();
    range.PlacePlayer(giga.AgentPosition() + pe::Vec3(0, 0, 40));
    range.Step();
    // At 40 m this is 200 / 1600 = 0.125. The first check uses the distance after the step; the
    // second allows 0.01 for the ground the animal covered during it.
    EXPECT_NEAR(giga.power, 200.0f / giga.PlayerSqrDistance(), 1e-4f);
    EXPECT_NEAR(giga.power, 0.125f, 0.01f);
}

TEST(Peaceful, FleesToOnePointThenWalksOn) {
    HuntRange range({.points = {{30, 0, 0}, {-30, 0, 0}}});
    auto& dip = range.SpawnLogic<Diplodocus>(art::Species::Diplodocus, pe::Vec3(0, 0, 0));
    range.Step();
    ASSERT_EQ(dip.state, State::Escape);
    ASSERT_TRUE(range.h.StepUntil([&] { return dip.state == State::Normal; }, 60 * 20)) << "never arrived";
    // Arrival empties the goal; walking picks a new one on the next frame and slows to a walk.
    range.Step(40);
    EXPECT_EQ(dip.state, State::Normal);
    EXPECT_FALSE(dip.target.Empty());
    EXPECT_LT(dip.agent->speed, dip.SpeedRun);
    range.Step(60);
    // The speed comes to rest exactly on SpeedWalk; 40 frames after the arrival it only had to be
    // below SpeedRun.
    EXPECT_FLOAT_EQ(dip.agent->speed, dip.SpeedWalk);
}

TEST(Peaceful, ThePlayerCloseByKeepsItFleeingUntilItArrives) {
    HuntRange range({.points = {{30, 0, 0}}});
    auto& tri = range.SpawnLogic<Triceratops>(art::Species::Triceratops, pe::Vec3(0, 0, 0));
    range.Step(2);
    ASSERT_EQ(tri.state, State::Escape);
    // The player stands 5 m away on the side opposite the only point, so the flight leads away
    // from him.
    range.PlacePlayer(pe::Vec3(-5, 0, 0));
    int framesFleeing = 0;
    // The limit of 1800 frames ends the loop if the animal never arrives.
    while (tri.state == State::Escape && framesFleeing < 60 * 30) {
        EXPECT_FALSE(tri.target.Empty());
        range.Step();
        ++framesFleeing;
    }
    // Arriving calms it only for the moment: with the player still in sight it flees again.
    EXPECT_GT(framesFleeing, 60);
    range.PlacePlayer(tri.AgentPosition() + pe::Vec3(5, 0, 0));
    range.Step();
    EXPECT_EQ(tri.state, State::Escape);
}

// Diplodocus and Triceratops are already fleeing in their first frames; this species must be
// Normal after one frame and have a goal as well.
TEST(Peaceful, PachycephalosaurusStartsCalmAndAlreadyWalking) {
    HuntRange range;
    auto& pachy = range.SpawnLogic<Pachycephalosaurus>(art::Species::Pachycephalosaurus, pe::Vec3(0, 0, 0));
    range.Step();
    EXPECT_EQ(pachy.state, State::Normal);
    EXPECT_FALSE(pachy.target.Empty());
}

TEST(Peaceful, WithoutWaypointsItStaysWhereItIsButStillNotices) {
    HuntRange range({.points = {}});
    auto& tri = range.SpawnLogic<Triceratops>(art::Species::Triceratops, pe::Vec3(0, 0, 0));
    range.Step(60);
    EXPECT_TRUE(tri.target.Empty());
    EXPECT_LT(glm::length(tri.AgentPosition()), 0.5f);
    // With no point to reach, the animal is put into Normal by hand, so the Escape seen below can
    // only come from noticing the player.
    tri.state = State::Normal;
    range.PlacePlayer(pe::Vec3(0, 0, 5));
    range.Step();
    EXPECT_EQ(tri.state, State::Escape);
}

// The same wound leads to different states once the stun ends: the hunter attacks, the plant-eater
// flees. Each case gets its own range, so nothing carries over.
TEST(Wound, StunsForTwoSecondsThenTheSpeciesReacts) {
    struct Case {
        art::Species species;
        State after;
    };
    for (Case c :
         {Case{art::Species::Concavenator, State::Attack}, Case{art::Species::Diplodocus, State::Escape}}) {
        HuntRange range;
        pe::Object& animal = range.Spawn(c.species, pe::Vec3(0, 0, 0));
        auto& logic = *animal.GetComponent<VnDinosaur>();
        range.Step(30);
        Wound(animal);
        EXPECT_EQ(logic.state, State::Damage);
        // The agent is switched off within the hit itself, before another frame runs.
        EXPECT_FALSE(logic.agent->enabled());
        range.Step();
        EXPECT_EQ(logic.anim->GetCurrentStateInfo().name, "Damage");
        const pe::Vec3 at = logic.AgentPosition();
        // One frame plus 1.9 s lies just short of the 2 s stun, and the further 0.15 s takes it
        // just past.
        range.StepSeconds(1.9);
        EXPECT_EQ(logic.state, State::Damage) << art::SpeciesName(c.species);
        // The squared limit of 1e-6 allows a drift of 1 mm.
        EXPECT_LT(pe::SqrDistance(logic.AgentPosition(), at), 1e-6f) << "a stunned animal stands";
        range.StepSeconds(0.15);
        EXPECT_EQ(logic.state, c.after) << art::SpeciesName(c.species);
        EXPECT_TRUE(logic.agent->enabled());
    }
}

TEST(Wound, ThePlayerInSightEndsTheStunAtOnce) {
    HuntRange range;
    pe::Object& animal = range.Spawn(art::Species::Triceratops, pe::Vec3(0, 0, 0));
    auto& logic = *animal.GetComponent<VnDinosaur>();
    range.Step(10);
    Wound(animal);
    range.PlacePlayer(logic.AgentPosition() + pe::Vec3(0, 0, 10));
    // A single frame is far less than the 2 s stun, so the sight of the player, 10 m away, must
    // have ended it.
    range.Step();
    EXPECT_EQ(logic.state, State::Escape);
}

TEST(Wound, TheAlarmOfAWoundThatWasFollowedByAKillChangesNothing) {
    HuntRange range;
    pe::Object& animal = range.Spawn(art::Species::Concavenator, pe::Vec3(0, 0, 0));
    auto& logic = *animal.GetComponent<VnDinosaur>();
    range.Step(10);
    Wound(animal);
    range.Step(30);
    Wound(animal, "Body");
    // With no health left the next hit must kill, whatever damage the zone deals.
    logic.Health = 0;
    Wound(animal, "Head");
    ASSERT_EQ(logic.state, State::Death);
    // Both wounds left an end of stun pending, the later one due 2 s after it. Waiting 2.5 s lets
    // both come due on the dead animal, which must not get up or regain its agent.
    range.StepSeconds(2.5);
    EXPECT_EQ(logic.state, State::Death);
    EXPECT_FALSE(logic.agent->enabled());
}

TEST(Death, TheRagdollTakesTheLiveBodysPoseAndStartsAtRest) {
    HuntRange range({.points = {{30, 0, 30}}});
    pe::Object& animal = range.Spawn(art::Species::Concavenator, pe::Vec3(0, 0, 0), 45);
    auto& logic = *animal.GetComponent<VnDinosaur>();
    // A moving pose is needed here: a ragdoll left in its initial pose would otherwise pass
    // unnoticed.
    range.StepSeconds(1.3);  // mid-stride
    std::vector<pe::Vec3> positions;
    std::vector<pe::Quat> rotations;
    // The pose is recorded before the kill in hierarchy order, so entry i belongs to hips[i] and
    // deadHips[i] in the loop below.
    logic.body->ForEachInHierarchy([&](pe::Object& o) {
        positions.push_back(o.position());
        rotations.push_back(o.rotation());
    });
    // One point of health makes the next wound deadly, so the pose just recorded is still the one
    // at death.
    logic.Health = 1;
    Wound(animal, "Body");
    ASSERT_EQ(logic.state, State::Death);

    ASSERT_EQ(logic.hips.size(), positions.size());
    ASSERT_EQ(logic.deadHips.size(), logic.hips.size());
    for (std::size_t i = 0; i < logic.deadHips.size(); ++i) {
        // Entry 0 is the root of each body, and the roots need not share a name.
        if (i > 0) {
            EXPECT_EQ(logic.deadHips[i]->name, logic.hips[i]->name);
        }
        EXPECT_LT(glm::length(logic.deadHips[i]->position() - positions[i]), 1e-4f) << logic.hips[i]->name;
        // A quaternion and its negative are the same rotation, hence the absolute value. A dot
        // product of 0.9999 allows about 1.6 degrees.
        EXPECT_GT(std::abs(glm::dot(logic.deadHips[i]->rotation(), rotations[i])), 0.9999f)
            << logic.hips[i]->name;
    }
    ASSERT_FALSE(logic.deadRigs.empty());
    for (auto& rb : logic.deadRigs) EXPECT_EQ(rb->velocity(), pe::Vec3(0));
    EXPECT_FALSE(logic.body->activeSelf());
    EXPECT_TRUE(logic.deadbody->activeSelf());
    EXPECT_FALSE(logic.agent->enabled());
    // Agent and obstacle change places at death: the carcass no longer steers but now blocks the
    // way of others.
    EXPECT_TRUE(animal.GetComponentInChildren<pe::NavMeshObstacle>(true)->enabled());

    // The hit zones leave with the live body: nothing of the standing animal is left for a shot to
    // strike or for the ragdoll to fall against.
    pe::Object* zones = animal.FindChild("HitZones");
    ASSERT_NE(zones, nullptr);
    EXPECT_FALSE(zones->activeInHierarchy());
    auto* physics = range.world().Service<pe::PhysicsWorld>();
    // Each ray starts 5 m above a node and runs 10 m down, so it passes right through the place
    // where the live body stood.
    for (const pe::Ref<pe::Object>& node : logic.hips)
        for (const pe::RaycastHit& hit :
             physics->RaycastAll(node->position() + pe::Vec3(0, 5, 0), pe::Vec3(0, -1, 0), 10))
            EXPECT_NE(hit.object()->parent(), zones) << node->name;

    // The ragdoll falls under physics from there.
    const float hipsBefore = logic.deadHips[1]->position().y;
    // Entry 1 is the first node below the ragdoll's root; it must sink by more than 5 cm in 1.5 s.
    range.StepSeconds(1.5);
    EXPECT_LT(logic.deadHips[1]->position().y, hipsBefore - 0.05f);
}

}  // namespace
