/*
 * Runs animators in a small stepped world and checks where their state has got to, in passes of
 * the state, under different clocks and interruptions. A shared controller describes the states,
 * and each spawned animator keeps its own parameters and time. The tests set speeds, time scale or
 * enabled flags first, then step the world, then read the state info and the count of received
 * events. Expected values come from seconds played divided by the state's length, so the step
 * given to the world matters to each number.
 */
#include <gtest/gtest.h>

#include "tests/engine/anim/anim_fixture.h"

using animtest::AnimWorld;

namespace {

// Builds a new controller on each call, so an event added to one test's controller does not show
// up in another's. The parameter starts at 1, which leaves the 2 s state at its plain length until
// a test changes it.
std::shared_ptr<pe::AnimatorController> WalkController() {
    auto c = std::make_shared<pe::AnimatorController>("walker");
    c->AddFloat("Speed", 1.0f);
    c->AddState(
        {.name = "walk", .lengthSeconds = 2.0f, .loop = true, .speed = 1.0f, .speedParameter = "Speed"});
    return c;
}

// Time scale and animator speed change how fast time passes, while the speed parameter also
// changes the reported length. With the parameter at 0.5, the 2 s state reports 2 / 0.5 = 4 s, so
// 2 s of play gives 0.5. Animator speed 1.5 gives 3 s of play over an unchanged 2 s, so 1.5.
TEST(AnimatorTiming, NormalizedTimeNameAndLengthFollowEveryClock) {
    struct Case {
        const char* name;
        float timeScale;
        float animatorSpeed;
        float speedParameter;
        pe::AnimatorUpdateMode mode;
        double normalizedTime;  // after 2 s of real time on a 2 s state
        float length;
    };
    using Mode = pe::AnimatorUpdateMode;
    for (Case c : {Case{"time scale 0.5", 0.5f, 1, 1, Mode::Normal, 0.5, 2.0f},
                   Case{"time scale 0.5, unscaled", 0.5f, 1, 1, Mode::UnscaledTime, 1.0, 2.0f},
                   Case{"paused game", 0.0f, 1, 1, Mode::Normal, 0.0, 2.0f},
                   Case{"paused game, unscaled", 0.0f, 1, 1, Mode::UnscaledTime, 1.0, 2.0f},
                   Case{"animator speed 1.5", 1.0f, 1.5f, 1, Mode::Normal, 1.5, 2.0f},
                   Case{"speed parameter 0.5", 1.0f, 1, 0.5f, Mode::Normal, 0.5, 4.0f},
                   Case{"negative speed stands still", 1.0f, -1, 1, Mode::Normal, 0.0, 2.0f}}) {
        AnimWorld w;
        w.world.SetTimeScale(c.timeScale);
        auto m = w.Spawn(WalkController());
        m.animator->speed = c.animatorSpeed;
        m.animator->updateMode = c.mode;
        m.animator->SetFloat("Speed", c.speedParameter);
        w.StepSeconds(2.0);
        const auto info = m.animator->GetCurrentStateInfo();
        EXPECT_TRUE(info.IsName("walk")) << c.name;
        EXPECT_FALSE(info.IsName("run")) << c.name;
        EXPECT_NEAR(info.normalizedTime, c.normalizedTime, 1e-4) << c.name;
        EXPECT_FLOAT_EQ(info.length, c.length) << c.name;
        // Whole passes are the floor of the normalized time: 1.5 gives one loop and 0.5 gives
        // none.
        EXPECT_EQ(info.loopCount, static_cast<int>(std::floor(c.normalizedTime + 1e-6))) << c.name;
    }
}

TEST(AnimatorTiming, AStoppedStateReportsThatItNeverEnds) {
    AnimWorld w;
    auto m = w.Spawn(WalkController());
    // Length is 2 s divided by the parameter, so zero makes it infinite. It is read without a
    // step, so the change has to show at once.
    m.animator->SetFloat("Speed", 0.0f);
    EXPECT_TRUE(std::isinf(m.animator->GetCurrentStateInfo().length));
}

TEST(AnimatorTiming, ADisabledAnimatorStandsStillAndCarriesOnWhenEnabledAgain) {
    AnimWorld w(0.1);
    auto c = WalkController();
    c->AddEvent("walk", 0.5f, "Step");
    auto swing = std::make_shared<pe::ProceduralClip>();
    swing->Swing("leg", {1, 0, 0}, 30.0f);
    // This is a copy of the state, taken after the event was added, so the event travels with it
    // into the second controller and the clip is set on the copy alone.
    auto walk = c->states()[0];
    auto withClip = std::make_shared<pe::AnimatorController>("walker");
    withClip->AddFloat("Speed", 1.0f);
    walk.clip = swing;
    withClip->AddState(walk);

    for (bool viaObject : {false, true}) {
        auto m = w.Spawn(withClip, {"Step"}, {"leg"});
        w.Step(5);  // 0.25 of the pass
        const double before = m.animator->GetCurrentStateInfo().normalizedTime;
        if (viaObject)
            m.root->SetActive(false);
        else
            m.animator->SetEnabled(false);
        // With the animator off, whatever moves the part (a ragdoll) keeps it.
        const pe::Quat dropped = pe::EulerDegrees(80, 0, 0);
        m.Node("leg")->SetLocalRotation(dropped);
        // Reads the rotation back, so the exact comparison below does not depend on the setter
        // storing its argument bit for bit.
        const pe::Quat held = m.Node("leg")->localRotation();
        w.Step(30);
        EXPECT_DOUBLE_EQ(m.animator->GetCurrentStateInfo().normalizedTime, before) << viaObject;
        EXPECT_EQ(m.receiver->Count("Step"), 0) << viaObject;
        EXPECT_EQ(m.Node("leg")->localRotation(), held) << viaObject;

        if (viaObject)
            m.root->SetActive(true);
        else
            m.animator->SetEnabled(true);
        // Five steps of 0.1 s add 0.5 / 2 = 0.25, taking the state from 0.25 to the event at 0.5.
        // Time from the thirty disabled steps must not be caught up.
        w.Step(5);
        EXPECT_NEAR(m.animator->GetCurrentStateInfo().normalizedTime, before + 0.25, 1e-5) << viaObject;
        EXPECT_EQ(m.receiver->Count("Step"), 1) << viaObject;
    }
}

TEST(AnimatorTiming, AnimatorsSharingAControllerKeepTheirOwnParametersAndTimes) {
    AnimWorld w(0.1);
    auto c = WalkController();
    auto a = w.Spawn(c);
    auto b = w.Spawn(c);
    // After 0.5 s the first animator is at 0.5 / 2 = 0.25 and this one, at double speed, is at
    // 0.5.
    b.animator->SetFloat("Speed", 2.0f);
    w.Step(5);
    EXPECT_FLOAT_EQ(a.animator->GetFloat("Speed"), 1.0f);
    EXPECT_NEAR(a.animator->GetCurrentStateInfo().normalizedTime, 0.25, 1e-5);
    EXPECT_NEAR(b.animator->GetCurrentStateInfo().normalizedTime, 0.5, 1e-5);
    EXPECT_EQ(w.world.Service<pe::AnimatorSystem>()->animatorCount(), 2);
}

TEST(AnimatorTiming, ADestroyedAnimatorLeavesTheSystemAndTheOthersRunOn) {
    AnimWorld w(0.1);
    auto c = WalkController();
    c->AddEvent("walk", 0.5f, "Step");
    auto doomed = w.Spawn(c, {"Step"});
    auto other = w.Spawn(c, {"Step"});
    // The first to pass its event destroys the other's animator from inside the event.
    doomed.receiver->onCall = [&](const std::string&) { w.world.Destroy(*other.animator); };
    // Ten steps of 0.1 s are 1 s, which is 0.5 of the 2 s state, so both animators reach their
    // event in the same step. Only the animator component is destroyed there, and the receiver can
    // still be read afterwards.
    w.Step(10);
    EXPECT_EQ(w.world.Service<pe::AnimatorSystem>()->animatorCount(), 1);
    w.world.Destroy(*doomed.root);
    w.Step(10);
    EXPECT_EQ(w.world.Service<pe::AnimatorSystem>()->animatorCount(), 0);
    EXPECT_EQ(other.receiver->Count("Step"), 1) << "its own event of that step still ran";
}

}  // namespace
