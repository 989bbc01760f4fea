// The fox and the deer from their shipped templates: the fox bolts from its first frame, the deer takes
// its wounds and dies through its hit zones like any animal, and both wear a coat that their carcass
// keeps.
#include <gtest/gtest.h>

#include "engine/nav/nav.h"
#include "engine/render/mesh_renderer.h"
#include "game/animals/animal_material.h"
#include "game/animals/deer_controller.h"
#include "game/animals/hit_zone.h"
#include "game/animals/vn_fox.h"
#include "tests/game/animals/hunt_range.h"

namespace {

using animaltest::HitOn;
using animaltest::HuntRange;
using animaltest::Part;
using State = VnAnimalsLogic::State;

// Takes the same road as a real hit once the ray has landed: the zone applies its own multiplier
// and passes the result to the animal.
void Hit(pe::Object& animal, const char* part, float damage) {
    pe::Object* zone = Part(animal, part);
    ASSERT_NE(zone, nullptr) << part;
    zone->GetComponent<VnHitZone>()->OnHit(HitOn(*zone), pe::Vec3(0, 0, 1), zone, damage);
}

TEST(Fox, IsAlreadyHeadingForARandomPointOnItsFirstFrame) {
    HuntRange range;
    auto& fox = range.SpawnLogic<VnFox>(art::Species::Fox, pe::Vec3(0, 0, 0));
    range.Step();
    // One frame after spawning, with no shot fired and the player 110 m away, the fox is already
    // fleeing.
    ASSERT_EQ(fox.state, State::Escape);
    ASSERT_FALSE(fox.target.Empty());
    EXPECT_TRUE(fox.agent->hasPath());
    // Compared within a metre, since the navigation may move the destination slightly off the
    // chosen point.
    EXPECT_LT(pe::SqrDistance(fox.agent->destination(), fox.target.Position()), 1.0f);
}

TEST(Deer, SurvivesAWoundAndDiesOfTheHitThatEmptiesItsHealthLeavingItsCarcass) {
    HuntRange range;
    pe::Object& animal = range.Spawn(art::Species::Deer, pe::Vec3(0, 0, 0));
    auto& deer = *animal.GetComponent<DeerController>();
    range.Step();
    // Fixed here so the sums do not depend on the template: 30 - 20 leaves 10, and the second hit
    // of 10 ends at exactly 0, which must count as dead.
    deer.Health = 30;
    Hit(animal, "Leg", 20);  // a leg takes the damage as it comes
    EXPECT_FALSE(deer.IsDead());
    EXPECT_NEAR(deer.Health, 10, 1e-3f);
    Hit(animal, "Leg", 10);
    ASSERT_TRUE(deer.IsDead());
    range.Step();
    // Living body and carcass are separate objects under one animal; the death hides the first and
    // shows the second.
    EXPECT_FALSE(deer.body->activeSelf());
    EXPECT_TRUE(deer.deadbody->activeSelf());
}

TEST(Deer, WalksToItsPointWhileCalm) {
    HuntRange range;
    auto& deer = range.SpawnLogic<DeerController>(art::Species::Deer, pe::Vec3(0, 0, 0));
    pe::Object& spot = range.scene().Create("Spot");
    spot.SetPosition(pe::Vec3(12, 0, 5));
    deer.point = &spot;
    range.Step();
    // Set after the first frame, so the state the deer chooses at start-up cannot override the
    // calm this case needs.
    deer.state = State::Normal;
    range.StepSeconds(1);
    EXPECT_LT(pe::SqrDistance(deer.agent->destination(), spot.position()), 1.0f);
}

TEST(Coats, TheCarcassWearsTheCoatTheAnimalWore) {
    HuntRange range;
    for (art::Species species : {art::Species::Fox, art::Species::Deer}) {
        pe::Object& animal = range.Spawn(species, pe::Vec3(0, 0, 0));
        // The coat is put on during start-up, so the materials are read only after a frame has
        // run.
        range.Step();
        // Fox and deer are both reached through VnDinosaur, which holds the body and the carcass.
        auto* logic = animal.GetComponent<VnDinosaur>();
        auto* coat = logic->body->GetComponent<AnimalMaterial>();
        ASSERT_NE(coat, nullptr);
        ASSERT_FALSE(coat->newMat.empty());
        auto worn = logic->body->GetComponent<pe::SkinnedMeshRenderer>()->material;
        // Which coat an animal gets is left open, so the test asks only that it is one from the
        // list.
        EXPECT_NE(std::find(coat->newMat.begin(), coat->newMat.end(), worn), coat->newMat.end());
        // The animal is still alive here: the carcass receives its coat ahead of time, so nothing
        // changes colour when the bodies are swapped.
        EXPECT_EQ(logic->deadbody->GetComponent<pe::SkinnedMeshRenderer>()->material, worn);
    }
}

}  // namespace
