// The shared animal core: shot alarms, footsteps, the animator feed, and what every template carries.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "content/animals/animal_templates.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/kits/camera_shake.h"
#include "engine/nav/nav.h"
#include "engine/physics/physics.h"
#include "engine/ui/image.h"
#include "game/animals/animal_trigger.h"
#include "game/animals/animals_logic.h"
#include "game/animals/animation_lod.h"
#include "game/animals/dinosaur.h"
#include "game/animals/on_screen_marker.h"
#include "game/animals/useable.h"
#include "game/core/camera_shake.h"
#include "tests/game/animals/hunt_range.h"

namespace {

using animaltest::HuntRange;

// Checks what the animals have in common: the delayed shot alarm, footsteps, animator speed,
// template parts, and the ranking that saves animation and steering work on distant animals.
// CountingAnimal replaces the reaction to an alarm with a record of world times, so the delay can
// be measured without a full dinosaur. The other tests spawn real templates on a HuntRange, step
// it and read the components. The ranking is renewed at intervals and not in every frame, so its
// tests wait 0.6 s after the player or an animal changes.
struct CountingAnimal : VnAnimalsLogic {
    std::vector<double> alarms;
    void Danger() override { alarms.push_back(world().time().time); }
};

TEST(AnimalTrigger, EveryShotAlarmsOneSecondLaterAndTheDeadHearNothing) {
    HuntRange range;
    pe::Object& boar = range.scene().Create("Boar");
    auto& animal = boar.AddComponent<CountingAnimal>();
    auto& trigger = range.scene().Create("Alarm", &boar).AddComponent<VnAnimalTrigger>();
    range.Step();
    // The trigger sits on a child object and has found the animal above it by the end of the first
    // frame.
    ASSERT_TRUE(trigger.animalsLogic == &animal);
    const double first = range.world().time().time;
    trigger.OnShot();
    range.StepSeconds(0.5);
    const double second = range.world().time().time;
    trigger.OnShot();
    // The alarms are due 1.0 s and 1.5 s after the first shot, and this wait ends at 2.1 s. Two
    // records show that the second shot neither replaces nor delays the first alarm.
    range.StepSeconds(1.6);
    ASSERT_EQ(animal.alarms.size(), 2u);
    EXPECT_NEAR(animal.alarms[0] - first, 1.0, 0.05);
    EXPECT_NEAR(animal.alarms[1] - second, 1.0, 0.05);

    // Disabling the component alone must silence the alarm, though the trigger itself still
    // receives the shot.
    animal.SetEnabled(false);  // as a death leaves it
    trigger.OnShot();
    range.StepSeconds(1.5);
    EXPECT_EQ(animal.alarms.size(), 2u);
}

TEST(StepSound, PlaysTheStepAndShakesOnlyAboveATenth) {
    struct Case {
        float power;
        bool shakes;
    };
    // A power of exactly 0.1 plays the sound but does not shake: the limit itself is excluded.
    for (Case c : {Case{0.1f, false}, Case{0.5f, true}}) {
        HuntRange range;
        pe::Object& camera = range.scene().Create("Camera");
        // The engine's shake and the game's component of the same name share the camera object;
        // the result is read from the engine's.
        auto& shake = camera.AddComponent<pe::CameraShake>();
        camera.AddComponent<CameraShake>();
        pe::Object& animal = range.Spawn(art::Species::Diplodocus, pe::Vec3(0, 0, 0));
        range.Step();
        auto& logic = *animal.GetComponent<VnAnimalsLogic>();
        // Set after the step and used at once, so no frame can overwrite the power in between.
        logic.power = c.power;
        logic.StepSound();
        EXPECT_TRUE(logic.audio.audio->isPlaying()) << c.power;
        EXPECT_EQ(shake.shaking(), c.shakes) << c.power;
    }
}

TEST(Giganotosaurus, AFootstepNearTheHunterShakesItsEye) {
    // The shipped hunter and giant: the eye's shake is the one the hunter's template carries.
    HuntRange range({.playerAt = pe::Vec3(0, 0, -20)});
    // The shake is looked up in the hunter's own template, so this test also fails if the template
    // loses it.
    auto* eye = range.player().GetComponentInChildren<pe::CameraShake>();
    ASSERT_NE(eye, nullptr);
    // At 20 m the power is 200 / 400 = 0.5, well above the 0.1 a footstep needs to shake.
    range.Spawn(art::Species::Giganotosaurus, pe::Vec3(0, 0, 0));
    bool shook = false;
    for (int frame = 0; frame < 600 && !shook; ++frame) {
        range.Step();
        // A shake that is running but moves nothing does not count, so the offset must differ from
        // zero too.
        shook = eye->shaking() && glm::length(eye->offset()) > 0;
    }
    EXPECT_TRUE(shook) << "a giant walking 20 m away shakes the hunter's eye with its footsteps";
}

TEST(AnimalAnimationLod, EachWorldRanksOnlyItsOwnHerd) {
    HuntRange first;
    first.Spawn(art::Species::Triceratops, pe::Vec3(0, 0, 0));
    first.Spawn(art::Species::Triceratops, pe::Vec3(10, 0, 0));
    first.Step();
    HuntRange second;
    second.Spawn(art::Species::Diplodocus, pe::Vec3(0, 0, 0));
    second.Step();
    // HerdSize is static and tells of the world stepped last: 1 after the second range's step, 2
    // once the first has stepped again.
    EXPECT_EQ(AnimalAnimationLod::HerdSize(), 1u);
    first.Step();
    EXPECT_EQ(AnimalAnimationLod::HerdSize(), 2u);
}

TEST(AnimatorFeed, SmoothsTheAgentsSpeedIntoTheAnimator) {
    // The only point is 60 m off, so the animal is still on its way after 3 s.
    HuntRange range({.points = {{60, 0, 0}}});
    pe::Object& animal = range.Spawn(art::Species::Triceratops, pe::Vec3(0, 0, 0));
    range.StepSeconds(3);
    auto& logic = *animal.GetComponent<VnAnimalsLogic>();
    const float wanted = glm::length(logic.agent->desiredVelocity());
    // Without this, an animal at rest would pass with both speeds near zero.
    ASSERT_GT(wanted, 1.0f);
    // The animator's value trails the agent's because it is smoothed, hence the wide tolerance.
    EXPECT_NEAR(logic.anim->GetFloat("Speed"), wanted, 0.5f);
}

TEST(Templates, EveryDinosaurCarriesItsParts) {
    HuntRange range;
    for (art::Species species :
         {art::Species::Concavenator, art::Species::Giganotosaurus, art::Species::Diplodocus,
          art::Species::Pachycephalosaurus, art::Species::Triceratops}) {
        const char* name = art::SpeciesName(species);
        pe::Object& animal = range.Spawn(species, pe::Vec3(0, 0, 0));
        auto* logic = animal.GetComponent<VnDinosaur>();
        ASSERT_NE(logic, nullptr) << name;
        EXPECT_EQ(logic->key, name);
        EXPECT_TRUE(logic->agent && logic->anim && logic->animController && logic->GQ) << name;

        // Twin bodies: the same nodes in the same order, the ragdoll inactive and limp.
        std::vector<std::string> live, dead;
        logic->body->ForEachInHierarchy([&](pe::Object& o) { live.push_back(o.name); });
        logic->deadbody->ForEachInHierarchy([&](pe::Object& o) { dead.push_back(o.name); });
        ASSERT_EQ(live.size(), dead.size()) << name;
        // The comparison starts at 1 because the two roots may have different names. The order
        // matters as well as the names, since death copies the pose node by node.
        for (std::size_t i = 1; i < live.size(); ++i) EXPECT_EQ(live[i], dead[i]) << name;
        EXPECT_FALSE(logic->deadbody->activeSelf());
        // The ragdoll is still inactive, so the search is asked to include inactive objects.
        for (auto* rb : logic->deadbody->GetComponentsInChildren<pe::Rigidbody>(true))
            EXPECT_FALSE(rb->isKinematic());

        // Head, trunk and leg zones.
        EXPECT_NE(animaltest::Part(animal, "Head"), nullptr) << name;
        EXPECT_NE(animaltest::Part(animal, "Body"), nullptr) << name;
        EXPECT_NE(animaltest::Part(animal, "Leg"), nullptr) << name;

        // The animator the behaviour and the feed talk to.
        for (const char* p : {"Speed", "Attack", "attack1", "attack2"})
            EXPECT_TRUE(logic->anim->HasParameter(p)) << p;
        EXPECT_TRUE(logic->anim->HasState("Damage"));

        // The alarm, the carcass's obstacle, pick-up marker and on-screen marker.
        auto* alarm = animal.GetComponentInChildren<VnAnimalTrigger>(true);
        ASSERT_NE(alarm, nullptr);
        EXPECT_TRUE(alarm->object().GetComponent<pe::Collider>()->isTrigger());
        auto* obstacle = animal.GetComponentInChildren<pe::NavMeshObstacle>(true);
        ASSERT_NE(obstacle, nullptr);
        // The obstacle belongs to the carcass and must stay off while the animal lives and steers.
        EXPECT_FALSE(obstacle->enabled());
        auto* pickUp = animal.GetComponentInChildren<Useable>(true);
        ASSERT_NE(pickUp, nullptr);
        EXPECT_FALSE(pickUp->enabled());
        // Exactly one listener: with two, a single use would act twice.
        EXPECT_EQ(pickUp->onUse.Count(), 1);
        EXPECT_NE(animal.GetComponentInChildren<OnScreenMarker>(true), nullptr);

        range.Step();
        // The marker hides until death; a kill shows it and the pick-up marker.
        auto* marker = animal.GetComponentInChildren<OnScreenMarker>(true);
        EXPECT_FALSE(marker->visible());
        EXPECT_FALSE(marker->enabled()) << "no interface pass visits it meanwhile";
        logic->Health = 0;
        // No frame is stepped before the checks, so OnDeath itself must switch on both the marker
        // and the pick-up.
        logic->OnDeath();
        EXPECT_TRUE(marker->visible());
        EXPECT_TRUE(marker->enabled());
        EXPECT_TRUE(pickUp->enabled());
        // Removed before the next species is spawned, so each is tested without the last one
        // beside it.
        range.world().Destroy(animal);
        range.Step();
    }
}

TEST(Templates, ATrophyAnimalGetsTheTrophyIcons) {
    HuntRange range;
    pe::Object& animal = range.Spawn(art::Species::Triceratops, pe::Vec3(0, 0, 0));
    auto* logic = animal.GetComponent<VnAnimalsLogic>();
    auto* marker = animal.GetComponentInChildren<OnScreenMarker>(true);
    const auto ownIcon = marker->icon;
    // The trophy is set after the spawn but before the first frame, which is when the marker takes
    // over the icons.
    logic->trophy = true;
    logic->trophySetting.icon = std::make_shared<pe::Sprite>(pe::Sprite{.name = "trophy"});
    logic->trophySetting.arrow = std::make_shared<pe::Sprite>(pe::Sprite{.name = "trophy arrow"});
    range.Step();
    // These are shared pointers, so equality means the very same sprite and not merely one of the
    // same name.
    EXPECT_EQ(marker->icon, logic->trophySetting.icon);
    EXPECT_EQ(marker->arrow, logic->trophySetting.arrow);
    EXPECT_NE(marker->icon, ownIcon);
}

TEST(AnimalAnimationLod, AFarAnimalStandsStillAndSteersCoarselyUntilThePlayerComesNear) {
    HuntRange range({.playerAt = pe::Vec3(0, 0, -110)});
    pe::Object& animal = range.Spawn(art::Species::Triceratops, pe::Vec3(0, 0, 0));
    auto* animator = animal.GetComponentInChildren<pe::Animator>();
    auto* agent = animal.GetComponent<pe::NavAgent>();
    ASSERT_TRUE(animator && agent);
    // At 110 m the animator is switched off altogether, while the agent goes on steering, only
    // more coarsely.
    range.StepSeconds(0.6);
    EXPECT_FALSE(animator->enabled());
    EXPECT_TRUE(agent->coarseSteering);

    // Coming within 20 m must undo both savings, so neither is a one-way switch.
    range.PlacePlayer(animal.position() + pe::Vec3(0, 0, -20));
    range.StepSeconds(0.6);
    EXPECT_TRUE(animator->enabled());
    EXPECT_FALSE(agent->coarseSteering);
}

}  // namespace

TEST(AnimalAnimationLod, OnlyTheNearestLivingAnimalsPoseEveryFrameAndSteerFinely) {
    HuntRange range({.playerAt = pe::Vec3(0, 0, 0)});
    // An unattached component supplies the default rates, so the table below follows them if they
    // are changed.
    const AnimalAnimationLod defaults;
    const float reduced = defaults.reducedRateSeconds, distant = defaults.distantRateSeconds;
    ASSERT_GT(distant, reduced);
    struct Case {
        float distanceM;
        bool posed;
        float interval;  // between poses; 0: every frame
        bool coarse;
    };
    // Two may pose every frame and three steer finely (and, posed less often, more often than the rest
    // within range); the dead one nearest of all takes no place.
    const Case cases[] = {{12, true, 0, false},
                          {25, true, 0, false},
                          {40, true, reduced, false},
                          {60, true, distant, true},
                          {130, false, 0, true}};
    // At 6 m this animal would rank first if it counted, pushing the one at 25 m out of the two
    // full-rate places.
    pe::Object& dead = range.Spawn(art::Species::Triceratops, pe::Vec3(0, 0, 6));
    std::vector<pe::Animator*> animators;
    std::vector<pe::NavAgent*> agents;
    for (const Case& c : cases) {
        pe::Object& animal = range.Spawn(art::Species::Triceratops, pe::Vec3(0, 0, c.distanceM));
        animators.push_back(animal.GetComponentInChildren<pe::Animator>());
        agents.push_back(animal.GetComponent<pe::NavAgent>());
    }
    // The limits are stored on each component, so all of them are changed to keep the ranking
    // consistent.
    for (auto* lod : range.world().FindObjectsOfType<AnimalAnimationLod>()) {
        lod->fullRateCount = 2;
        lod->fineSteeringCount = 3;
    }
    range.Step();
    // Only the state is set, without the rest of a death, so the ranking must go by the state to
    // leave this animal out.
    dead.GetComponent<VnAnimalsLogic>()->state = VnAnimalsLogic::State::Death;
    range.StepSeconds(0.6);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].distanceM);
        EXPECT_EQ(animators[i]->enabled(), cases[i].posed);
        // An animator that is switched off has no pose interval worth comparing.
        if (cases[i].posed) {
            EXPECT_EQ(animators[i]->updateInterval(), cases[i].interval);
        }
        EXPECT_EQ(agents[i]->coarseSteering, cases[i].coarse);
    }

    // The hunter walks over to the far end: the ranking follows within a check or two.
    range.PlacePlayer(pe::Vec3(0, 0, 70));
    // Measured from the spawn points, the living animals are now 58, 45, 30, 10 and 60 m away. The
    // fourth and third take the full-rate places, the second the last fine-steering place, and the
    // first drops to the distant rate.
    range.StepSeconds(0.6);
    EXPECT_EQ(animators[3]->updateInterval(), 0.0f);     // 10 m away now
    EXPECT_EQ(animators[0]->updateInterval(), distant);  // 58 m, fourth nearest
    EXPECT_TRUE(animators[4]->enabled());                // 60 m
    EXPECT_FALSE(agents[3]->coarseSteering);
    EXPECT_TRUE(agents[0]->coarseSteering) << "fourth nearest now";
}
