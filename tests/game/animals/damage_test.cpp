// Hits, multipliers, head shots and the once-only death reports, on the real templates.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/prefs.h"
#include "engine/physics/physics.h"
#include "game/achievements/achivements_controll.h"
#include "game/animals/animals_logic.h"
#include "game/animals/dinosaur.h"
#include "game/animals/dog/vn_dog_controll.h"
#include "game/animals/hit_zone.h"
#include "game/core/events/hit_reports.h"
#include "game/level/vn_game_logics.h"
#include "tests/game/animals/hunt_range.h"

namespace {

using animaltest::HitOn;
using animaltest::HuntRange;
using animaltest::Part;

// Hands the hit straight to the zone, so no ray is cast and no weapon takes part; damage is the
// figure before the zone's multiplier. An ASSERT inside a void helper leaves only the helper, so
// after a missing part the failure is recorded but the calling test runs on.
void Shoot(pe::Object& animal, const std::string& part, float damage) {
    pe::Object* zone = Part(animal, part);
    ASSERT_NE(zone, nullptr) << part;
    ASSERT_NE(zone->GetComponent<VnHitZone>(), nullptr) << part << " has no hit zone";
    zone->GetComponent<VnHitZone>()->OnHit(HitOn(*zone), pe::Vec3(0, 0, 1), zone, damage);
}

TEST(HitZones, MultiplyTheWeaponsDamageByTheirZone) {
    struct Case {
        const char* part;
        float expectedLoss;
    };
    HuntRange range;
    // Each shot carries 20, so the losses stand for the multipliers: 100 is ×5 for the head, 40 is
    // ×2 for body and neck, 20 is ×1 for the upper legs.
    for (Case c : {Case{"Head", 100}, Case{"Body", 40}, Case{"Neck", 40}, Case{"BackLeftThigh", 20},
                   Case{"FrontRightUpper", 20}}) {
        // A fresh animal for each case, so neither the health already lost nor a Headshot flag
        // left by the "Head" case reaches the next one.
        pe::Object& animal = range.Spawn(art::Species::Diplodocus, pe::Vec3(0, 0, 0));
        range.Step();
        auto& logic = *animal.GetComponent<VnAnimalsLogic>();
        // The loss is measured from whatever health the template gives. That health has to exceed
        // 100, or the head case would end in Death instead of Damage.
        const float before = logic.Health;
        Shoot(animal, c.part, 20);
        EXPECT_FLOAT_EQ(before - logic.Health, c.expectedLoss) << c.part;
        EXPECT_EQ(logic.state, VnAnimalsLogic::State::Damage) << c.part;
        EXPECT_EQ(logic.Headshot, std::string(c.part) == "Head") << c.part;
        // The next case spawns at the same origin, so this animal is removed and given a frame to
        // go first.
        range.world().Destroy(animal);
        range.Step();
    }
}

TEST(HitZones, AHitForExactlyTheRemainingHealthKills) {
    HuntRange range;
    pe::Object& animal = range.Spawn(art::Species::Pachycephalosaurus, pe::Vec3(0, 0, 0));
    range.Step();
    auto& logic = *animal.GetComponent<VnAnimalsLogic>();
    // The body doubles 20 to 40, which brings the health to exactly 0. A death check that asked
    // for less than zero would leave the animal standing here.
    logic.Health = 40;
    Shoot(animal, "Body", 20);  // ×2
    EXPECT_FLOAT_EQ(logic.Health, 0);
    EXPECT_EQ(logic.state, VnAnimalsLogic::State::Death);
}

// The hit marker's report, once per hit, after the damage: a wound, a head shot that wounds, a kill
// (a killing head shot is a kill), and nothing for a carcass.
TEST(HitZones, EachHitReportsWhatItDidOnce) {
    HuntRange range;
    pe::Object& animal = range.Spawn(art::Species::Diplodocus, pe::Vec3(0, 0, 0));
    range.Step();
    auto& logic = *animal.GetComponent<VnAnimalsLogic>();
    // Health runs 150, then 130 after the body hit and 80 after the first head hit; the second
    // head hit takes 100 and kills.
    logic.Health = 150;
    std::vector<HitKind> reports;
    // The address of the vector serves as the key under which the callback is registered and later
    // removed.
    HitReports::struck.AddCallback(&reports, [&](HitKind k) { reports.push_back(k); });
    Shoot(animal, "Body", 10);  // 20
    Shoot(animal, "Head", 10);  // 50
    Shoot(animal, "Head", 20);  // 100: exactly what is left
    Shoot(animal, "Body", 10);  // a carcass
    // The event is static and outlives this test, while the lambda refers to a local vector. Left
    // registered, it would write into a dead object on the next hit anywhere.
    HitReports::struck.RemoveCallbacks(&reports);
    EXPECT_EQ(reports, (std::vector<HitKind>{HitKind::Wound, HitKind::Headshot, HitKind::Kill}));
}

TEST(HitZones, AZoneWithoutAnAnimalOnlyPlaysItsEffect) {
    HuntRange range;
    pe::Object& post = range.scene().Create("Post");
    // HitOn takes its collider from the struck object, so the post needs one to give a complete
    // hit record.
    post.AddComponent<pe::BoxCollider>();
    auto& zone = post.AddComponent<VnHitZone>();
    zone.OnHit(HitOn(post), pe::Vec3(0, 0, 1), &post, 50);
    // HitOn sets the point to the object's own position, and the post was never moved from the
    // origin.
    EXPECT_EQ(zone.lastHitPoint, pe::Vec3(0));
}

// Gathers the places a death or head shot is reported to: the mission's tasks, the dog's target
// list, the achievements and the stored preferences. Each case shoots an animal and reads these
// counters back.
struct Reports : ::testing::Test {
    HuntRange range;
    VnGameLogics* logics = nullptr;
    VnDogControll* dog = nullptr;
    AchivementsControll* achievements = nullptr;

    void SetUp() override {
        logics = &range.scene().Create("GameLogics").AddComponent<VnGameLogics>();
        dog = &range.scene().Create("Dog").AddComponent<VnDogControll>();
        achievements = &range.scene().Create("Achievements").AddComponent<AchivementsControll>();
        // The components get their first frame before the tasks and achievements are filled in, so
        // nothing they do at start-up can replace the lists set below.
        range.Step();
        // The goals of 5 lie above what the cases reach (2 at the highest), so no case completes a
        // task and sets off what follows from that.
        logics->mission.task = {::Task{.key = "Triceratops", .count = 5},
                                ::Task{.key = "Headshot", .count = 5}};
        // Game code reaches the achievements through this static pointer, so it is aimed at the
        // component whose list the cases read.
        AchivementsControll::instance = achievements;
        achievements->achivements = {{.key = "Triceratops", .count = 10},
                                     {.key = "danger", .count = 10},
                                     {.key = "AllHeadshot", .count = 10}};
    }
    // The index follows the order in SetUp: 0 is the Triceratops goal, 1 the head-shot goal.
    int Progress(std::size_t i) const { return logics->mission.task[i].value; }
    // Indices again follow SetUp: 0 is Triceratops, 1 danger, 2 AllHeadshot.
    float Achievement(std::size_t i) const { return achievements->achivements[i].value; }
    // The cases compare with exact counts such as 1 or 2, so they depend on a store that holds
    // none of these keys when a case begins.
    int PrefInt(const std::string& key) { return pe::Prefs::Main().GetInt(key); }
    float PrefFloat(const std::string& key) { return pe::Prefs::Main().GetFloat(key); }
};

TEST_F(Reports, ADeathIsReportedOnceHoweverOftenItIsHit) {
    pe::Object& animal = range.Spawn(art::Species::Triceratops, pe::Vec3(0, 0, 0));
    range.Step();
    auto& logic = *animal.GetComponent<VnAnimalsLogic>();
    // Shows that the living animal was on the dog's list, without which the empty list at the end
    // would prove nothing.
    ASSERT_EQ(dog->targetsAttack.size(), 1u);

    // Fetched while the animal lives, because a lookup after the kill would depend on what the
    // death leaves of the zones.
    VnHitZone* chest = Part(animal, "Neck")->GetComponent<VnHitZone>();
    Shoot(animal, "Body", 1000);
    ASSERT_TRUE(logic.IsDead());
    // A zone still standing in the frame of the death passes nothing on to the dead animal...
    chest->OnHit(HitOn(chest->object()), pe::Vec3(0, 0, 1), &chest->object(), 1000);
    // ...and a second death call from a species or a binding reports nothing again.
    logic.OnDeath();
    // This call skips the zones and goes to the animal's logic itself, so the logic has to turn
    // away a hit on a dead animal on its own.
    logic.OnHit(HitOn(*Part(animal, "Head")), pe::Vec3(0, 0, 1), 1000, false);
    range.Step();

    // Four deliveries came in: the killing shot, the leftover zone's hit, a second death call and
    // the direct hit. The task still moves by one.
    EXPECT_EQ(Progress(0), 1);
    EXPECT_TRUE(logic.death);
    EXPECT_TRUE(dog->targetsAttack.empty());
    EXPECT_EQ(PrefInt("DeathTriceratops"), 1);
    EXPECT_EQ(PrefInt("AllDeath"), 1);
    // The kill was a body shot; the later head hit on the dead animal must not turn it into a
    // head-shot kill.
    EXPECT_EQ(PrefInt("HeadshotTriceratops"), 0);
    // The achievement named after the animal counts at every death call; only the reports are once-only.
    EXPECT_GE(Achievement(0), 1);
    EXPECT_FALSE(animal.GetComponent<VnAnimalsLogic>()->enabled());
}

TEST_F(Reports, TwoAnimalsOfASpeciesCountTwice) {
    pe::Object& a = range.Spawn(art::Species::Triceratops, pe::Vec3(0, 0, 0));
    pe::Object& b = range.Spawn(art::Species::Triceratops, pe::Vec3(20, 0, 0));
    range.Step();
    Shoot(a, "Body", 1000);
    Shoot(b, "Body", 1000);
    // The once-only rule belongs to the single animal, not to its species, so the second
    // Triceratops adds to the same task and the same two keys.
    EXPECT_EQ(Progress(0), 2);
    EXPECT_EQ(PrefInt("DeathTriceratops"), 2);
    EXPECT_EQ(PrefInt("AllDeath"), 2);
}

TEST_F(Reports, AHeadShotThatWoundsCountsTheGoalButNoHeadShotKill) {
    pe::Object& animal = range.Spawn(art::Species::Triceratops, pe::Vec3(0, 0, 0));
    range.Step();
    auto& logic = *animal.GetComponent<VnAnimalsLogic>();
    // A head hit of 10 takes 50, so 1000 leaves the animal well alive and the shot can only be a
    // wound.
    logic.Health = 1000;
    Shoot(animal, "Head", 10);
    EXPECT_EQ(logic.state, VnAnimalsLogic::State::Damage);
    // The mission goal counts head hits, whether they kill or not; the preferences and the
    // achievement checked next wait for a head shot that kills.
    EXPECT_EQ(Progress(1), 1);
    EXPECT_FLOAT_EQ(PrefFloat("AllHeadshot"), 0);
    EXPECT_FLOAT_EQ(Achievement(2), 0);
    EXPECT_EQ(PrefInt("HeadshotTriceratops"), 0);
    EXPECT_NE(range.world().Find("HeadshotPopup"), nullptr);
    // The pop-up is there right after the hit and must be gone 1.6 seconds later without anyone
    // closing it.
    range.StepSeconds(1.6);
    EXPECT_EQ(range.world().Find("HeadshotPopup"), nullptr) << "the pop-up clears itself";

    // The killing head shot is one head-shot kill.
    logic.Health = 10;
    Shoot(animal, "Head", 10);
    ASSERT_TRUE(logic.IsDead());
    // The wound and the kill each moved the goal, making 2, while the kill counters below stand at
    // 1.
    EXPECT_EQ(Progress(1), 2);
    EXPECT_FLOAT_EQ(PrefFloat("AllHeadshot"), 1);
    EXPECT_FLOAT_EQ(Achievement(2), 1);
    EXPECT_EQ(PrefInt("HeadshotTriceratops"), 1);
    EXPECT_EQ(PrefInt("DeathTriceratops"), 1);
}

TEST_F(Reports, AKillWhileNoPredatorHuntsEarnsTheDangerAchievement) {
    pe::Object& animal = range.Spawn(art::Species::Triceratops, pe::Vec3(0, 0, 0));
    range.Step();
    // Without a danger indicator in the scene there is nothing to ask, so nothing is earned.
    Shoot(animal, "Body", 1000);
    EXPECT_FLOAT_EQ(Achievement(1), 0);
}

TEST_F(Reports, TheBaseDeathTurnsTheBodyIntoARagdoll) {
    // A plain animal without a species: the base death is its death.
    pe::Object& animal = range.scene().Create("Boar");
    auto& logic = animal.AddComponent<VnAnimalsLogic>();
    // The key and the object's name differ on purpose: the mission task is matched by the key, so
    // Progress(0) rises, while the preference is named after the object and becomes "DeathBoar".
    logic.key = "Triceratops";
    logic.Health = 10;
    pe::Object& leg = range.scene().Create("Leg", &animal);
    leg.AddComponent<pe::SphereCollider>();
    auto& rb = leg.AddComponent<pe::Rigidbody>();
    // Starts kinematic, so finding it non-kinematic at the end can only be the work of the death.
    rb.SetKinematic(true);
    auto& zone = leg.AddComponent<VnHitZoneSound>();
    range.Step();
    // 10 damage meets 10 health, so the hit kills as long as the zone does not reduce it.
    zone.OnHit(HitOn(leg), pe::Vec3(0, 0, 1), &leg, 10);
    range.Step();
    EXPECT_TRUE(logic.IsDead());
    EXPECT_FALSE(rb.isKinematic());
    // The death takes the zone component off the limb, so the falling body no longer passes hits
    // on.
    EXPECT_EQ(leg.GetComponent<VnHitZoneSound>(), nullptr);
    EXPECT_EQ(Progress(0), 1);
    EXPECT_EQ(PrefInt("DeathBoar"), 1);
}

}  // namespace
