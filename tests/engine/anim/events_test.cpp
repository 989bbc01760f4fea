/*
 * Steps animators by fixed frame times and checks which animation events reach the Receiver, how
 * often and in what order. Events are added to the controller at a normalized time, Spawn exposes
 * the operations that answer them, and each Step may pass none, one or several event points. The
 * frame and state lengths are chosen so that the expected calls can be worked out by hand. Some
 * tests set onCall to change the animator from inside its own event.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "tests/engine/anim/anim_fixture.h"

using animtest::AnimWorld;
using animtest::LoopController;
using ::testing::ElementsAre;

namespace {

// Passes of a looping state whose event point n + at lies in [0, normalizedTime].
int PassesThrough(double normalizedTime, double at) {
    // The event point itself counts as passed: at time 2.5 an event at 0.5 gives floor(2.0) + 1 =
    // 3, for the points 0.5, 1.5 and 2.5.
    return normalizedTime < at ? 0 : static_cast<int>(std::floor(normalizedTime - at)) + 1;
}

TEST(AnimationEvents, HalfwayEventFiresOncePerPassOfALoopingState) {
    struct Case {
        float lengthSeconds;
        double frameSeconds;
        int frames;
        // The last case runs 9 steps of 1/3 s, so 3 s / 0.07 s = 42.86 passes; floor(42.86 - 0.5)
        // + 1 = 43 calls.
        int expectedCalls;
    };
    // Small steps; steps that land exactly on the event; steps that jump over several passes at once.
    for (Case c : {Case{1.0f, 1.0 / 60, 600, 10}, Case{1.0f, 0.25, 40, 10}, Case{0.1f, 0.3, 10, 30},
                   Case{0.07f, 1.0 / 3, 9, 43}}) {
        AnimWorld w(c.frameSeconds);
        auto controller = LoopController(c.lengthSeconds);
        controller->AddEvent("loop", 0.5f, "OnStep");
        auto m = w.Spawn(controller, {"OnStep"});
        for (int f = 0; f < c.frames; ++f) {
            w.Step();
            // The expected count comes from the animator's own time, so rounding in the summed
            // steps cannot put the two on different sides of an event point. Checking every frame
            // shows a late or doubled call where it happens.
            const double t = m.animator->GetCurrentStateInfo().normalizedTime;
            ASSERT_EQ(m.receiver->Count("OnStep"), PassesThrough(t, 0.5))
                << "length " << c.lengthSeconds << " step " << c.frameSeconds << " frame " << f << " t " << t;
        }
        EXPECT_EQ(m.receiver->Count("OnStep"), c.expectedCalls) << "length " << c.lengthSeconds;
    }
}

TEST(AnimationEvents, EventsAtTheStartAndEndOfALoopEachFireOncePerPass) {
    AnimWorld w(0.1);
    auto controller = LoopController(1.0f);
    controller->AddEvent("loop", 1.0f, "End");
    controller->AddEvent("loop", 0.0f, "Start");
    auto m = w.Spawn(controller, {"Start", "End"});
    w.Step();  // 0 -> 0.1: the start point is due on the first step
    EXPECT_THAT(m.receiver->calls, ElementsAre("Start"));
    // In all 25 steps of 0.1: starts at 0, 1 and 2, ends at 1 and 2. An end and the next start
    // share one moment, and neither may swallow the other.
    w.Step(24);  // to 2.5: passes 1 and 2 begin where passes 0 and 1 end
    EXPECT_EQ(m.receiver->Count("Start"), 3);
    EXPECT_EQ(m.receiver->Count("End"), 2);
}

TEST(AnimationEvents, OneShotStateFiresEachEventOnceInTimeOrderWithItsArgument) {
    AnimWorld w(0.25);
    auto c = std::make_shared<pe::AnimatorController>("shot");
    c->AddState({.name = "shot", .lengthSeconds = 1.0f, .loop = false});
    // The later event is added first, so the order of the calls comes from the event times and not
    // from the order of adding.
    c->AddEvent("shot", 0.6f, "Sound", "bolt");
    c->AddEvent("shot", 0.2f, "Sound", "bang");
    c->AddEvent("shot", 1.0f, "Done");
    auto m = w.Spawn(c, {"Sound", "Done"});
    w.Step();  // 0 -> 0.25
    EXPECT_THAT(m.receiver->calls, ElementsAre("Sound:bang"));
    w.Step(3);  // to 1.0 exactly: the end event is due
    w.Step(8);  // the finished state keeps counting, but fires nothing more
    EXPECT_THAT(m.receiver->calls, ElementsAre("Sound:bang", "Sound:bolt", "Done"));
    // Twelve steps of 0.25 s make 3.0 lengths, yet a state that does not loop counts a single
    // pass.
    EXPECT_NEAR(m.animator->GetCurrentStateInfo().normalizedTime, 3.0, 1e-9);
    EXPECT_EQ(m.animator->GetCurrentStateInfo().loopCount, 1);
}

TEST(AnimationEvents, ALongStepCallsThePassedEventsInTimeOrder) {
    AnimWorld w(0.3);
    auto controller = LoopController(0.1f);
    controller->AddEvent("loop", 0.25f, "A");
    controller->AddEvent("loop", 0.75f, "B");
    auto m = w.Spawn(controller, {"A", "B"});
    w.Step();  // three passes in one step
    EXPECT_THAT(m.receiver->calls, ElementsAre("A", "B", "A", "B", "A", "B"));
}

TEST(AnimationEvents, AnEventThatSwitchesTheAnimatorOffLetsTheRestOfItsStepRunThenStandsStill) {
    AnimWorld w(0.3);
    auto controller = LoopController(0.1f);
    controller->AddEvent("loop", 0.5f, "Die");
    auto m = w.Spawn(controller, {"Die"});
    // The first of the three points in this step (0.5, 1.5, 2.5) already switches the animator
    // off; the other two still fire. The callback holds m by reference, so m has to outlive the
    // steps.
    m.receiver->onCall = [&](const std::string&) { m.animator->SetEnabled(false); };
    w.Step();
    EXPECT_EQ(m.receiver->Count("Die"), 3);
    w.Step(5);
    EXPECT_EQ(m.receiver->Count("Die"), 3);
    // The whole step counts, 0.3 s / 0.1 s = 3 passes, and the five steps after it add nothing.
    EXPECT_NEAR(m.animator->GetCurrentStateInfo().normalizedTime, 3.0, 1e-5);
}

TEST(AnimationEvents, AnEventCanPlayAnotherStateOfItsOwnAnimator) {
    AnimWorld w(1.0 / 60);
    auto c = std::make_shared<pe::AnimatorController>("swap");
    c->AddState({.name = "a", .lengthSeconds = 0.5f, .loop = true});
    c->AddState({.name = "b", .lengthSeconds = 0.5f, .loop = true});
    c->AddEvent("a", 0.5f, "Swap");
    auto m = w.Spawn(c, {"Swap"});
    m.receiver->onCall = [&](const std::string&) { m.animator->Play("b"); };
    // One second is two passes of "a", with event points at 0.25 s and 0.75 s. A single call shows
    // that the switch to "b", which has no event, took hold before the second point.
    w.StepSeconds(1.0);
    EXPECT_EQ(m.receiver->Count("Swap"), 1);
    EXPECT_TRUE(m.animator->GetCurrentStateInfo().IsName("b"));
}

TEST(AnimationEvents, AnEventNoComponentAnswersIsReportedOnce) {
    pe::LogCapture log;
    AnimWorld w(0.1);
    auto controller = LoopController(0.2f);
    controller->AddEvent("loop", 0.5f, "OnStepp");
    w.Spawn(controller);
    // Twenty steps of 0.1 s are ten passes, so the event comes due ten times for one report. Spawn
    // was given no operations, so the receiver answers nothing.
    w.Step(20);
    EXPECT_EQ(log.Count("event 'OnStepp' found no such operation"), 1);
}

}  // namespace
