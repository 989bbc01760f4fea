/*
 * Steps small state machines and checks when an animator changes state, how fades progress and
 * what happens to the time of the state it enters. Changes come from controller transitions, with
 * conditions and exit times, or from direct calls to CrossFade and Play. Parameters are set before
 * a step, and the step both advances the state and evaluates the transitions. Most expectations
 * are seconds since a state was entered divided by its length, so a state that restarted by
 * mistake shows up as too small a time.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/log.h"
#include "tests/engine/anim/anim_fixture.h"

using animtest::AnimWorld;
using pe::Condition;

namespace {

// Locomotion with a one-shot attack from any state, the way an animal's controller is laid out.
std::shared_ptr<pe::AnimatorController> AnimalController() {
    // The first state added is the one an animator starts in, so idle has to stay first. The
    // trigger and the one-shot state share the name attack1 but are separate things: one is read
    // by conditions, the other is a transition target.
    auto c = std::make_shared<pe::AnimatorController>("animal");
    c->AddFloat("Speed");
    c->AddBool("Attack");
    c->AddTrigger("attack1");
    c->AddState({.name = "idle", .lengthSeconds = 1.0f, .loop = true});
    c->AddState({.name = "walk", .lengthSeconds = 1.0f, .loop = true, .speedParameter = "Speed"});
    c->AddState({.name = "attack1", .lengthSeconds = 0.5f});
    c->AddState({.name = "Damage", .lengthSeconds = 0.8f});
    c->AddTransition("idle", "walk",
                     {.conditions = {Condition::Greater("Speed", 0.1f)}, .durationSeconds = 0.2f});
    c->AddTransition("walk", "idle",
                     {.conditions = {Condition::Less("Speed", 0.1f)}, .durationSeconds = 0.2f});
    // No duration is given, so this is a cut. The way back has no condition and depends on the
    // exit time alone, at the end of the 0.5 s state.
    c->AddAnyStateTransition("attack1", {.conditions = {Condition::Triggered("attack1")}});
    c->AddTransition("attack1", "idle", {.exitTime = 1.0f});
    c->AddTransition("Damage", "idle", {.exitTime = 1.0f, .durationSeconds = 0.1f});
    return c;
}

TEST(AnimatorTransitions, ATriggerStartsItsTransitionOnceAndIsUsedUp) {
    AnimWorld w;
    auto m = w.Spawn(AnimalController());
    m.animator->SetTrigger("attack1");
    m.animator->SetTrigger("attack1");  // setting it twice is still one trigger
    EXPECT_TRUE(m.animator->GetBool("attack1"));
    int entries = 0;
    std::string previous = "idle";
    // 120 steps of 1/60 s are 2 s, four times the attack's length. A trigger that stayed set would
    // start the attack again after the return to idle, and entries would pass 1.
    for (int f = 0; f < 120; ++f) {
        w.Step();
        const std::string now = m.animator->GetCurrentStateInfo().name;
        if (now == "attack1" && previous != "attack1") ++entries;
        previous = now;
        if (f == 0) {
            EXPECT_EQ(now, "attack1") << "the trigger set before the frame acts in that frame";
            EXPECT_FALSE(m.animator->GetBool("attack1"));
        }
    }
    EXPECT_EQ(entries, 1);
    EXPECT_TRUE(m.animator->GetCurrentStateInfo().IsName("idle"));
}

TEST(AnimatorTransitions, ATriggerWaitsForItsExitTimeAndAResetCancelsIt) {
    auto c = std::make_shared<pe::AnimatorController>("gate");
    c->AddTrigger("go");
    c->AddState({.name = "a", .lengthSeconds = 1.0f, .loop = true});
    c->AddState({.name = "b", .lengthSeconds = 1.0f, .loop = true});
    // Both parts must hold: the trigger and 0.9 of the pass. The trigger is used up when the
    // transition starts, not when its condition is first found true.
    c->AddTransition("a", "b", {.conditions = {Condition::Triggered("go")}, .exitTime = 0.9f});

    AnimWorld w(0.1);
    auto m = w.Spawn(c);
    m.animator->SetTrigger("go");
    w.Step(5);  // 0.5: not yet at the exit time, so the trigger stays set
    EXPECT_TRUE(m.animator->GetCurrentStateInfo().IsName("a"));
    EXPECT_TRUE(m.animator->GetBool("go"));
    w.Step(5);  // by 1.0 the state has reached 0.9
    EXPECT_TRUE(m.animator->GetCurrentStateInfo().IsName("b"));
    EXPECT_FALSE(m.animator->GetBool("go"));

    auto m2 = w.Spawn(c);
    m2.animator->SetTrigger("go");
    w.Step(3);
    // The reset comes at 0.3 s, before the exit time. The twenty steps after it carry the looping
    // state past 0.9 more than once, so a trigger that survived would have moved it.
    m2.animator->ResetTrigger("go");
    w.Step(20);
    EXPECT_TRUE(m2.animator->GetCurrentStateInfo().IsName("a"));
}

// Each case builds its own controller and world, changes at most one parameter and takes one step.
// The transition has no duration, so a met condition already makes the target the current state
// after that step.
TEST(AnimatorTransitions, ConditionsCompareParametersByType) {
    struct Case {
        const char* name;
        Condition condition;
        std::function<void(pe::Animator&)> set;
        bool moves;
    };
    // Greater is strict: 0.5 against a threshold of 0.5 does not move. The cases that set nothing
    // rely on the defaults given below, which are false for the bool and unset for the trigger.
    const Case cases[] = {
        {"float greater", Condition::Greater("f", 0.5f), [](pe::Animator& a) { a.SetFloat("f", 0.6f); },
         true},
        {"float not greater", Condition::Greater("f", 0.5f), [](pe::Animator& a) { a.SetFloat("f", 0.5f); },
         false},
        {"float less", Condition::Less("f", 0.5f), [](pe::Animator& a) { a.SetFloat("f", 0.4f); }, true},
        {"int greater", Condition::Greater("i", 2), [](pe::Animator& a) { a.SetInteger("i", 3); }, true},
        {"int equals", Condition::Equals("i", 2), [](pe::Animator& a) { a.SetInteger("i", 2); }, true},
        {"int not equal", Condition::Equals("i", 2), [](pe::Animator& a) { a.SetInteger("i", 3); }, false},
        {"int differs", Condition::NotEquals("i", 2), [](pe::Animator& a) { a.SetInteger("i", 3); }, true},
        {"bool true", Condition::IsTrue("b"), [](pe::Animator& a) { a.SetBool("b", true); }, true},
        {"bool still false", Condition::IsTrue("b"), [](pe::Animator&) {}, false},
        {"bool false", Condition::IsFalse("b"), [](pe::Animator&) {}, true},
        {"bool not false", Condition::IsFalse("b"), [](pe::Animator& a) { a.SetBool("b", true); }, false},
        {"trigger", Condition::Triggered("t"), [](pe::Animator& a) { a.SetTrigger("t"); }, true},
        {"trigger unset", Condition::Triggered("t"), [](pe::Animator&) {}, false},
    };
    for (const Case& k : cases) {
        auto c = std::make_shared<pe::AnimatorController>("cond");
        c->AddFloat("f", 0.0f);
        c->AddInteger("i", 0);
        c->AddBool("b", false);
        c->AddTrigger("t");
        c->AddState({.name = "from", .loop = true});
        c->AddState({.name = "to", .loop = true});
        // Stops the test if the transition is refused; otherwise the cases that expect no move
        // would pass for the wrong reason.
        ASSERT_TRUE(c->AddTransition("from", "to", {.conditions = {k.condition}})) << k.name;
        AnimWorld w;
        auto m = w.Spawn(c);
        k.set(*m.animator);
        w.Step();
        EXPECT_EQ(m.animator->GetCurrentStateInfo().IsName("to"), k.moves) << k.name;
    }
}

TEST(AnimatorTransitions, CrossFadeOfDurationZeroChangesStateWithinTheCallingFrame) {
    // The wound reaction: cross-fade to "Damage" with time 0 from the animal's own update.
    struct Wounder : pe::Component {
        pe::Animator* animator = nullptr;
        bool wound = false;
        bool sawDamage = false;
        // The flag is cleared before the cross-fade, so one request gives one call. The state is
        // read back inside the same update, which shows that a zero duration takes effect during
        // the call and not at the next step.
        void OnUpdate() override {
            if (!wound) return;
            wound = false;
            animator->CrossFade("Damage", 0);
            sawDamage = animator->GetCurrentStateInfo().IsName("Damage") && !animator->IsInTransition();
        }
    };
    AnimWorld w;
    auto m = w.Spawn(AnimalController());
    auto& wounder = m.root->AddComponent<Wounder>();
    wounder.animator = m.animator;
    w.Step(10);
    wounder.wound = true;
    w.Step();
    EXPECT_TRUE(wounder.sawDamage);
    const auto info = m.animator->GetCurrentStateInfo();
    EXPECT_TRUE(info.IsName("Damage"));
    // One frame is 1/60 s, and 1/60 / 0.8 is about 0.0208. The value is above zero because the
    // animator advances after the component's update within the same step.
    EXPECT_NEAR(info.normalizedTime, (1.0 / 60) / 0.8, 1e-4)
        << "the new state starts at 0 and runs this frame";
}

TEST(AnimatorTransitions, CrossFadeBlendsForItsDurationThenSettles) {
    AnimWorld w(0.05);
    auto m = w.Spawn(AnimalController());
    // The call opens the fade at once: the old state stays current and the target is reported as
    // next until the fade is over.
    m.animator->CrossFade("Damage", 0.2f);
    EXPECT_TRUE(m.animator->IsInTransition());
    EXPECT_TRUE(m.animator->GetCurrentStateInfo().IsName("idle"));
    EXPECT_TRUE(m.animator->GetNextStateInfo().IsName("Damage"));
    w.Step(2);
    // Two steps of 0.05 s are 0.1 s of a 0.2 s fade, so the weight is 0.5.
    EXPECT_NEAR(m.animator->transitionWeight(), 0.5f, 1e-5);
    w.Step(2);
    EXPECT_FALSE(m.animator->IsInTransition());
    EXPECT_TRUE(m.animator->GetCurrentStateInfo().IsName("Damage"));
    // The target plays while it fades in, so when the fade settles after 0.2 s it is already at
    // 0.2 / 0.8 = 0.25, not at 0.
    EXPECT_NEAR(m.animator->GetCurrentStateInfo().normalizedTime, 0.2 / 0.8, 1e-5);
    EXPECT_TRUE(m.animator->GetNextStateInfo().name.empty());
}

TEST(AnimatorTransitions, CrossFadingEveryFrameToTheSameStateLetsItPlay) {
    // A weapon's idle step asks for its idle state on every frame.
    auto c = std::make_shared<pe::AnimatorController>("gun");
    c->AddState({.name = "shot", .lengthSeconds = 0.3f});
    c->AddState({.name = "idle", .lengthSeconds = 2.0f, .loop = true});
    AnimWorld w;
    auto m = w.Spawn(c);
    // The first call starts a fade away from shot; the later ones find idle already being entered
    // or current and must leave its time alone. Sixty frames are 1 s, and 1 / 2 = 0.5 counts from
    // the first frame, fade included.
    for (int f = 0; f < 60; ++f) {
        m.animator->CrossFade("idle", 0.1f);
        w.Step();
    }
    EXPECT_FALSE(m.animator->IsInTransition());
    const auto info = m.animator->GetCurrentStateInfo();
    EXPECT_TRUE(info.IsName("idle"));
    EXPECT_NEAR(info.normalizedTime, 0.5, 1e-3) << "one second into a two-second state";
}

TEST(AnimatorTransitions, PlayKeepsARunningStateUnlessGivenATime) {
    AnimWorld w(0.1);
    auto m = w.Spawn(AnimalController());
    m.animator->Play("walk");
    // Has to be set before stepping: walk's pace is scaled by Speed, and a value under 0.1 would
    // also fire the transition back to idle.
    m.animator->SetFloat("Speed", 1.0f);
    w.Step(3);
    m.animator->Play("walk");
    EXPECT_NEAR(m.animator->GetCurrentStateInfo().normalizedTime, 0.3, 1e-5);
    // An explicit time moves even a running state, while the call without one left it at 0.3.
    m.animator->Play("walk", 0.75f);
    EXPECT_NEAR(m.animator->GetCurrentStateInfo().normalizedTime, 0.75, 1e-6);

    // An unknown state name is reported in the log and the current state carries on.
    pe::LogCapture log;
    m.animator->Play("fly");
    EXPECT_TRUE(m.animator->GetCurrentStateInfo().IsName("walk"));
    EXPECT_TRUE(log.Contains("no state 'fly'"));
}

TEST(AnimatorTransitions, PlayDuringAFadeLandsOnTheStateBeingFadedToWithoutRestartingIt) {
    AnimWorld w(0.1);
    auto m = w.Spawn(AnimalController());
    m.animator->CrossFade("Damage", 1.0f);
    w.Step(2);
    // Ends the fade early, 0.2 s into its 1 s. Damage keeps the time it gathered while fading in,
    // 0.2 / 0.8 = 0.25.
    m.animator->Play("Damage");
    EXPECT_FALSE(m.animator->IsInTransition());
    EXPECT_NEAR(m.animator->GetCurrentStateInfo().normalizedTime, 0.2 / 0.8, 1e-5);
}

TEST(AnimatorTransitions, AnAnyStateTransitionOnABoolDoesNotRestartItsStateEachFrame) {
    auto c = std::make_shared<pe::AnimatorController>("bite");
    c->AddBool("Attack");
    c->AddState({.name = "run", .loop = true});
    c->AddState({.name = "bite", .lengthSeconds = 1.0f, .loop = true});
    // The bool stays true, so this condition holds on each later step too, even when bite is
    // already the current state.
    c->AddAnyStateTransition("bite", {.conditions = {Condition::IsTrue("Attack")}});
    AnimWorld w(0.1);
    auto m = w.Spawn(c);
    m.animator->SetBool("Attack", true);
    w.Step(5);
    EXPECT_TRUE(m.animator->GetCurrentStateInfo().IsName("bite"));
    // The first of the five steps makes the change and leaves bite at 0; the other four add 0.1
    // each. A restart on each step would hold it near 0.
    EXPECT_NEAR(m.animator->GetCurrentStateInfo().normalizedTime, 0.4, 1e-5);
}

TEST(AnimatorTransitions, ExitTimeTransitionLeavesAOneShotStateWhenItEnds) {
    AnimWorld w(0.1);
    auto m = w.Spawn(AnimalController());
    m.animator->Play("Damage");
    // 0.7 / 0.8 is 0.875, still short of the exit time of 1. The eighth step reaches it and opens
    // the fade, and the ninth covers the fade's whole 0.1 s.
    w.Step(7);  // 0.7 s of 0.8
    EXPECT_TRUE(m.animator->GetCurrentStateInfo().IsName("Damage"));
    EXPECT_FALSE(m.animator->IsInTransition());
    w.Step();  // reaches the end: the 0.1 s fade to idle begins
    EXPECT_TRUE(m.animator->IsInTransition());
    EXPECT_TRUE(m.animator->GetNextStateInfo().IsName("idle"));
    w.Step();
    EXPECT_TRUE(m.animator->GetCurrentStateInfo().IsName("idle"));
}

}  // namespace
