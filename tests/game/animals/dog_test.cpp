// The tracking dog from its shipped template on the small hunting ground: its point range, its leash,
// the dog button while it points, the end of the hunt's animals, prey that dies on the way, bringing a
// lost dog back, and the hunter's aim passing through it; and over the shipped scenes, the hint's blinking
// and the controls of a map without a dog.
#include <gtest/gtest.h>

#include "content/animals/dog_template.h"
#include "content/scenes/dog_wiring.h"
#include "content/weapons/weapons.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/nav/nav.h"
#include "engine/physics/physics.h"
#include "game/animals/animals_logic.h"
#include "game/animals/dog/vn_dog_controll.h"
#include "game/animals/hit_zone.h"
#include "game/core/vn_game_setting.h"
#include "tests/game/animals/hunt_range.h"

namespace {

using animaltest::HitOn;
using animaltest::HuntRange;
using animaltest::Part;
using DogState = VnDogControll::State;

// Sets the shipped dog on the range with an empty object in place of the hunter, so a case can put
// the follow point at any distance without moving the real player.
struct Kennel {
    HuntRange range;
    VnDogControll* dog = nullptr;
    pe::Object* heel = nullptr;  // the follow point, placed by each case

    // Dog and heel start on the same spot, so at first the dog has nowhere to go. The follow point
    // is assigned before the first frame, so the dog never runs without it.
    explicit Kennel(pe::Vec3 dogAt = pe::Vec3(0)) {
        pe::TemplateRef t = range.world().resources().Load<pe::Template>(content::kDogPrefab);
        dog = range.scene().Instantiate(*t, dogAt, pe::kIdentityRotation).GetComponent<VnDogControll>();
        heel = &range.scene().Create("Heel");
        heel->SetPosition(dogAt);
        dog->player = heel;
        range.Step(2);
    }
    // The animal gets its first frame with a working agent and is then frozen. The spawn point
    // therefore stays the distance that the dog measures, give or take that one frame.
    VnAnimalsLogic& Animal(const pe::Vec3& at) {
        auto& animal = range.SpawnLogic(art::Species::Triceratops, at);
        range.Step();
        // Standing still keeps the distances of each case.
        animal.agent->SetEnabled(false);
        return animal;
    }
    // Goes through the head zone like a real shot; 10000 is far more than the animal's health even
    // before the multiplier.
    void Kill(VnAnimalsLogic& animal) {
        pe::Object* zone = Part(animal.object(), "Head");
        zone->GetComponent<VnHitZone>()->OnHit(HitOn(*zone), pe::Vec3(0, 0, 1), zone, 10000);
    }
};

TEST(Dog, PointsAtALivingAnimalInsideItsRangeOnly) {
    struct Case {
        float metres;
        DogState expected;
    };
    // The two distances lie on either side of the pointing range: at 9 m the dog points, at 11 m
    // it stays at heel.
    for (Case c : {Case{9, DogState::Attack}, Case{11, DogState::Normal}}) {
        Kennel k;
        // Pointing at 9 m with this set to 1 shows that the pointing range is not taken from
        // attackDistance.
        k.dog->attackDistance = 1;
        VnAnimalsLogic& animal = k.Animal(pe::Vec3(c.metres, 0, 0));
        // Waits a little over a second, so a look-out that does not run every frame still gets its
        // turn.
        k.range.StepSeconds(1.1);
        EXPECT_EQ(k.dog->state, c.expected) << c.metres << " m";
        if (c.expected == DogState::Attack) {
            // The dog keeps the animal's agent node as its target, not the root object, so the
            // comparison uses the same node.
            EXPECT_EQ(k.dog->attackAnimalsTarget.Get(), animal.AgentNode());
            // Dead, it is no longer pointed at.
            k.Kill(animal);
            k.range.Step(2);
            EXPECT_EQ(k.dog->state, DogState::Normal);
        }
    }
}

TEST(Dog, WaitsForTheHunterAndGivesUpWhenHeIsFarBehind) {
    struct Case {
        float hunterBehindMetres;
        float speed;
        DogState expected;
    };
    // The leash in three steps: at 15 m the dog leads on at 4.5, at 22 m it still searches but
    // stands at speed 0, and at 30 m it drops the search.
    for (Case c :
         {Case{15, 4.5f, DogState::Search}, Case{22, 0, DogState::Search}, Case{30, 0, DogState::Normal}}) {
        Kennel k;
        k.dog->waitDistance = 4;
        // The prey stands 80 m ahead, far outside the pointing range, so the search cannot end in
        // Attack during these 30 frames.
        k.Animal(pe::Vec3(0, 0, 80));
        // The hunter is put on the side away from the prey, so leading on can only widen the gap.
        k.heel->SetPosition(pe::Vec3(0, 0, -c.hunterBehindMetres));
        k.dog->SwichState();
        k.range.Step(30);
        EXPECT_EQ(k.dog->state, c.expected) << c.hunterBehindMetres << " m";
        if (c.expected == DogState::Search) {
            EXPECT_NEAR(k.dog->agent->speed, c.speed, 1e-3f);
        }
    }
}

TEST(Dog, TheButtonCallsAPointingDogBackToHeel) {
    Kennel k;
    k.Animal(pe::Vec3(5, 0, 0));
    k.range.StepSeconds(1.1);
    ASSERT_EQ(k.dog->state, DogState::Attack);
    // The same call that sends an idle dog out to search brings it back to Normal when it is
    // pointing.
    k.dog->SwichState();
    EXPECT_EQ(k.dog->state, DogState::Normal);
}

TEST(Dog, LeadsPastCarcassesToTheLivingAndGoesHomeWhenNoneIsLeft) {
    Kennel k;
    pe::Object& truck = k.range.scene().Create("Truck");
    truck.SetPosition(pe::Vec3(-20, 0, 0));
    k.dog->carTransform = &truck;
    // Both animals stand beyond the pointing range, so the dog leads instead of pointing. The
    // nearer one must be chosen first.
    VnAnimalsLogic& nearer = k.Animal(pe::Vec3(0, 0, 30));
    VnAnimalsLogic& farther = k.Animal(pe::Vec3(0, 0, 60));
    k.dog->SwichState();
    k.range.Step();
    ASSERT_EQ(k.dog->animalsTarget.Get(), nearer.AgentNode());
    // The prey dies on the way: the dog leads to the next living animal, not to the carcass.
    k.Kill(nearer);
    k.range.Step(2);
    EXPECT_EQ(k.dog->animalsTarget.Get(), farther.AgentNode());
    k.Kill(farther);
    k.range.Step(2);
    EXPECT_EQ(k.dog->state, DogState::End);
    k.range.Step(5);
    // The distance is squared, so 4 means within 2 m; the navigation may settle on a point beside
    // the truck's exact position.
    EXPECT_LT(pe::SqrDistance(k.dog->agent->destination(), truck.position()), 4.0f);
}

TEST(Dog, ALostDogIsBroughtBackToTheHunter) {
    Kennel k;
    // No animal is spawned, so only the distance to the hunter can move the dog.
    k.heel->SetPosition(pe::Vec3(0, 0, 90));
    k.range.StepSeconds(1.1);
    // 36 is 6 m squared. Covering the other 84 m in 1.1 seconds would take about 76 m/s, so the
    // dog must have been set down near the hunter, not have run.
    EXPECT_LT(pe::SqrDistance(k.dog->Position(), k.heel->position()), 36.0f);
}

TEST(Dog, TheHuntersAimPassesThroughTheDogToTheAnimalBehindIt) {
    Kennel k;
    VnAnimalsLogic& animal = k.Animal(pe::Vec3(0, 0, 10));
    // The aim takes in every layer except the weapon's and the ignore-raycast layer, so a dog
    // collider on any other layer would stop the ray.
    const uint32_t aim = pe::LayerMask::kEverything & ~pe::LayerMask::Of(content::kWeaponLayer) &
                         ~pe::LayerMask::Of(content::kIgnoreRaycastLayer);
    auto* physics = k.range.world().Service<pe::PhysicsWorld>();
    // Starts 6 m in front of the dog at 1.2 m height and runs along +z, crossing the dog at the
    // origin before it reaches the animal at 10 m.
    auto hit = physics->Raycast(pe::Vec3(0, 1.2f, -6), pe::Vec3(0, 0, 1), 100, aim);
    ASSERT_TRUE(hit && hit->collider);
    // The collider struck may belong to one of the animal's parts, so its owner is looked up
    // through the parents.
    EXPECT_EQ(hit->collider->object().GetComponentInParent<VnAnimalsLogic>(true), &animal);
}

TEST(Dog, TheHintBlinksUntilItsTimeIsUpWhenTheDogIsNeverSent) {
    support::Harness h;
    // Map and level are chosen before the load, so the scene already starts up with them.
    VnGameSetting::SetMap(0);
    VnGameSetting::SetThisLevel(0);
    ASSERT_TRUE(h.LoadScene("Location1_Mission"));
    h.Step(2);
    pe::Object* hint = h.world().Find(content::dog_wiring::kDogHint);
    ASSERT_NE(hint, nullptr);
    // Counting frames of both kinds shows the blinking without tying the test to its rate or
    // phase.
    int shownFrames = 0, hiddenFrames = 0;
    for (int frame = 0; frame < 60 * 5; ++frame) {
        h.Step(1);
        (hint->activeSelf() ? shownFrames : hiddenFrames) += 1;
    }
    EXPECT_GT(shownFrames, 0);
    EXPECT_GT(hiddenFrames, 0) << "it blinks";
    h.StepSeconds(11);
    EXPECT_FALSE(hint->activeSelf());
    // One hidden reading could be the dark half of a blink; a second one two seconds later shows
    // that the blinking has ended.
    h.StepSeconds(2);
    EXPECT_FALSE(hint->activeSelf()) << "and stays hidden";
}

TEST(Dog, ItsControlsHideOnAMapWithoutADog) {
    support::Harness h;
    ASSERT_TRUE(h.LoadScene("Location1_Hunt"));
    h.Step(2);
    EXPECT_EQ(h.world().Find(content::dog_wiring::kDogButton), nullptr);
    // The pointer is static, so a dog from an earlier case in the same process must have let go of
    // it.
    EXPECT_FALSE(VnDogControll::instance);
}

}  // namespace
