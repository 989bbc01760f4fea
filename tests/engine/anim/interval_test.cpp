// An animator with an update interval: it poses on some frames only, yet lands where an animator posed
// every frame would, with every event fired once.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/anim/anim_fixture.h"

using animtest::AnimWorld;
using pe::Condition;
using ::testing::ElementsAre;

namespace {

// A walk that swings a leg and steps twice a pass, an attack started by a trigger, and a roar.
std::shared_ptr<pe::AnimatorController> WalkController() {
    auto walk = std::make_shared<pe::ProceduralClip>();
    walk->Swing("leg", {1, 0, 0}, 25.0f).Bob("model", {0, 0.05f, 0}, 0, 2);
    auto bite = std::make_shared<pe::ProceduralClip>();
    bite->Swing("leg", {0, 0, 1}, 40.0f);
    auto c = std::make_shared<pe::AnimatorController>("walker");
    c->AddFloat("Speed", 1.0f);
    c->AddTrigger("attack");
    c->AddState(
        {.name = "walk", .lengthSeconds = 0.7f, .loop = true, .speedParameter = "Speed", .clip = walk});
    c->AddState({.name = "attack", .lengthSeconds = 0.5f, .clip = bite});
    c->AddState({.name = "roar", .lengthSeconds = 1.0f});
    c->AddEvent("walk", 0.0f, "Step", "left");
    c->AddEvent("walk", 0.5f, "Step", "right");
    c->AddEvent("attack", 0.4f, "Bite");
    c->AddAnyStateTransition("attack", {.conditions = {Condition::Triggered("attack")}});
    c->AddTransition("attack", "walk", {.exitTime = 1.0f, .durationSeconds = 0.2f});
    return c;
}

void ExpectSamePose(const animtest::Model& a, const animtest::Model& b, const std::string& where) {
    for (const char* node : {"leg"}) {
        const pe::Object& na = *a.Node(node);
        const pe::Object& nb = *b.Node(node);
        EXPECT_NEAR(glm::length(na.localPosition() - nb.localPosition()), 0.0f, 1e-5f)
            << where << " " << node;
        EXPECT_NEAR(std::abs(glm::dot(na.localRotation(), nb.localRotation())), 1.0f, 1e-5f)
            << where << " " << node;
    }
    EXPECT_NEAR(a.root->localPosition().y, b.root->localPosition().y, 1e-5f) << where;
    const pe::AnimatorStateInfo sa = a.animator->GetCurrentStateInfo();
    const pe::AnimatorStateInfo sb = b.animator->GetCurrentStateInfo();
    EXPECT_EQ(sa.name, sb.name) << where;
    EXPECT_NEAR(sa.normalizedTime, sb.normalizedTime, 1e-5) << where;
}

TEST(AnimatorInterval, PosesOnceEveryIntervalWhereOneAdvanceByTheSummedTimeWouldLand) {
    struct Case {
        float intervalSeconds;
        int framesPerPose;
    };
    // Four frames; an interval that falls between frames (the pose waits for the frame that passes it).
    for (Case c : {Case{4.0f / 60, 4}, Case{0.1f, 6}}) {
        AnimWorld w(1.0 / 60);
        auto controller = WalkController();
        auto slow = w.Spawn(controller, {"Step", "Bite"}, {"leg"});
        auto byHand = w.Spawn(controller, {"Step", "Bite"}, {"leg"});
        byHand.animator->SetEnabled(false);  // advanced only by the test
        slow.animator->SetUpdateInterval(c.intervalSeconds);
        for (int pose = 0; pose < 12; ++pose) {
            const uint64_t version = slow.Node("leg")->poseVersion();
            w.Step(c.framesPerPose - 1);
            EXPECT_EQ(slow.Node("leg")->poseVersion(), version) << "skipped frames leave the body alone";
            EXPECT_GT(slow.animator->pendingSeconds(), 0.0f);
            if (pose == 5) slow.animator->SetTrigger("attack"), byHand.animator->SetTrigger("attack");
            w.Step();
            byHand.animator->Advance(static_cast<float>(c.framesPerPose * w.frameSeconds));
            EXPECT_FLOAT_EQ(slow.animator->pendingSeconds(), 0.0f);
            ExpectSamePose(slow, byHand,
                           "interval " + std::to_string(c.intervalSeconds) + " pose " + std::to_string(pose));
        }
        EXPECT_EQ(slow.receiver->calls, byHand.receiver->calls);
        EXPECT_EQ(slow.receiver->Count("Bite"), 1) << "the trigger set between poses still applied";
    }
}

TEST(AnimatorInterval, EventsFireOnceEachAndInOrderAsWhenPosedEveryFrame) {
    AnimWorld w(1.0 / 60);
    auto controller = WalkController();
    auto everyFrame = w.Spawn(controller, {"Step"}, {"leg"});
    auto slow = w.Spawn(controller, {"Step"}, {"leg"});
    slow.animator->SetUpdateInterval(0.25f);  // longer than half a pass: both steps fall in one pose
    w.StepSeconds(7.0);
    slow.animator->SetUpdateInterval(0);  // catches up at the next frame
    w.Step();
    EXPECT_FLOAT_EQ(slow.animator->pendingSeconds(), 0.0f);
    EXPECT_EQ(slow.receiver->Count("Step"), 21);  // 7 s of a 0.7 s pass, two steps each, plus the start
    EXPECT_EQ(slow.receiver->calls, everyFrame.receiver->calls);
    ExpectSamePose(slow, everyFrame, "after catching up");
}

TEST(AnimatorInterval, PlayingAnotherStateFirstPlaysOutTheTimeAlreadyPassed) {
    AnimWorld w(0.1);
    auto slow = w.Spawn(WalkController(), {"Step"}, {"leg"});
    slow.animator->SetUpdateInterval(1.0f);
    w.Step();  // the start step fires on the first pose, which is still to come
    EXPECT_THAT(slow.receiver->calls, ElementsAre());
    w.Step(3);  // 0.4 s: past the "right" step at 0.35 s
    slow.animator->Play("roar");
    EXPECT_THAT(slow.receiver->calls, ElementsAre("Step:left", "Step:right"));
    EXPECT_EQ(slow.animator->GetCurrentStateInfo().name, "roar");
    w.Step(10);
    EXPECT_NEAR(slow.animator->GetCurrentStateInfo().normalizedTime, 1.0, 1e-5);

    // Switched off meanwhile, it stands still: the time it had added up is not played later.
    slow.animator->Play("walk");
    w.Step(5);
    slow.animator->SetEnabled(false);
    w.Step(20);
    slow.animator->SetEnabled(true);
    EXPECT_FLOAT_EQ(slow.animator->pendingSeconds(), 0.0f);
    EXPECT_NEAR(slow.animator->GetCurrentStateInfo().normalizedTime, 0.0, 1e-5);
}

}  // namespace
