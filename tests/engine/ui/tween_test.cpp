/*
 * Plays tweens in fixed steps and checks both the value they write and the finishes they report.
 * Sixty steps make a second, so the half-second slide used in most tests takes 30 steps and stands
 * halfway after 15. Values are read straight from the object, group or image that the tween
 * changes.
 */
#include <gtest/gtest.h>

#include "engine/ui/tween.h"
#include "tests/engine/ui/ui_world.h"

using uitest::UiWorld;

namespace {

// A position tween from (0, 0) to (100, 0) over 0.5 s, counting its finishes.
struct Slide {
    UiWorld t;
    pe::TweenPosition* tween = nullptr;
    int finished = 0;
    explicit Slide(pe::Tween::Style style = pe::Tween::Style::Once) {
        t.Build([&](pe::Scene& s, pe::Object& root) {
            tween = &s.Create("Panel", &root).AddComponent<pe::TweenPosition>();
            tween->from = {0, 0, 0};
            tween->to = {100, 0, 0};
            tween->duration = 0.5f;
            tween->style = style;
        });
        // The listener keeps this fixture's address, so a Slide must stay where it was
        // constructed.
        tween->onFinished.Add([this] { ++finished; });
    }
    float x() const { return tween->object().localPosition().x; }
};

TEST(Tween, RunsForwardThenBackAndReportsEachFinish) {
    Slide s;
    s.tween->PlayForward();
    s.t.Step(15);  // 0.25 s
    EXPECT_NEAR(s.x(), 50, 0.5f);
    EXPECT_EQ(s.finished, 0);
    s.t.Step(15);
    EXPECT_NEAR(s.x(), 100, 1e-4f);
    EXPECT_EQ(s.finished, 1);
    // Reaching the end stops the tween, which is why the ten further steps report no second
    // finish.
    EXPECT_FALSE(s.tween->playing());
    s.t.Step(10);
    EXPECT_EQ(s.finished, 1) << "a finished tween stays finished";

    // Reverse play starts from the end value of 100 and counts as a finish of its own on reaching
    // 0.
    s.tween->PlayReverse();
    s.t.Step(15);
    EXPECT_NEAR(s.x(), 50, 0.5f);
    s.t.Step(15);
    EXPECT_NEAR(s.x(), 0, 1e-4f);
    EXPECT_EQ(s.finished, 2);
}

TEST(Tween, ReversingHalfwayTurnsBackFromWhereItStands) {
    Slide s;
    s.tween->PlayForward();
    s.t.Step(12);  // 0.2 s: 40 %
    // The tween stands at 40 and needs just the same 12 steps to return. The forward run was cut
    // short and reports nothing, leaving one finish.
    s.tween->PlayReverse();
    s.t.Step(12);
    EXPECT_NEAR(s.x(), 0, 1e-4f);
    EXPECT_EQ(s.finished, 1);
}

TEST(Tween, ResetJumpsToTheStartAndPlaysFromThere) {
    Slide s;
    s.tween->PlayForward();
    s.t.Step(40);
    s.tween->ResetToBeginning();
    // No Step comes before this, so the reset must write the start value itself. It also leaves
    // the tween stopped until it is played again.
    EXPECT_NEAR(s.x(), 0, 1e-4f);
    EXPECT_FALSE(s.tween->playing());
    s.tween->PlayForward();
    s.t.Step(15);
    EXPECT_NEAR(s.x(), 50, 0.5f);
}

TEST(Tween, LoopsAndPingPongsNeverFinish) {
    struct Case {
        pe::Tween::Style style;
        float xAfter0_75s;
    };
    // 45 steps are one and a half durations. Loop is halfway through its second run, and PingPong
    // is halfway back from 100, so both stand at 50.
    for (Case c : {Case{pe::Tween::Style::Loop, 50}, Case{pe::Tween::Style::PingPong, 50}}) {
        Slide s(c.style);
        s.tween->PlayForward();
        s.t.Step(45);
        EXPECT_NEAR(s.x(), c.xAfter0_75s, 0.5f);
        // Ten more seconds are 20 further durations, each passing an end without reporting a
        // finish.
        s.t.Step(600);
        EXPECT_EQ(s.finished, 0);
        EXPECT_TRUE(s.tween->playing());
    }
}

TEST(Tween, DelayAndTimeScale) {
    Slide s;
    s.tween->delay = 0.25f;
    s.tween->PlayForward();
    // These 15 steps use up exactly the 0.25 s delay, so movement begins with the next ones.
    s.t.Step(15);
    EXPECT_NEAR(s.x(), 0, 1e-4f);
    s.t.world.SetTimeScale(0);  // interface tweens run in real time
    s.t.Step(15);
    EXPECT_NEAR(s.x(), 50, 0.5f);
    // Switched in mid-run: the tween holds at 50 instead of jumping or finishing.
    s.tween->ignoreTimeScale = false;
    s.t.Step(15);
    EXPECT_NEAR(s.x(), 50, 0.5f) << "a game-time tween stands still at time scale 0";
}

TEST(Tween, ScaleColourAndAlphaTweensMoveTheirValue) {
    UiWorld t;
    pe::TweenScale* scale = nullptr;
    pe::TweenColor* colour = nullptr;
    pe::TweenAlpha* fade = nullptr;
    pe::Image* image = nullptr;
    pe::CanvasGroup* group = nullptr;
    t.Build([&](pe::Scene& s, pe::Object& root) {
        pe::Object& a = s.Create("Coin", &root);
        image = &a.AddComponent<pe::Image>();
        // Scale and alpha keep their default end values, so the 1.2 and 0 checked at the end are
        // those defaults.
        scale = &a.AddComponent<pe::TweenScale>();
        colour = &a.AddComponent<pe::TweenColor>();
        colour->from = {1, 1, 1, 1};
        colour->to = {1, 0, 0, 1};
        pe::Object& b = s.Create("Panel", &root);
        group = &b.AddComponent<pe::CanvasGroup>();
        fade = &b.AddComponent<pe::TweenAlpha>();
    });
    for (pe::Tween* tw : std::initializer_list<pe::Tween*>{scale, colour, fade}) {
        tw->duration = 0.1f;
        tw->PlayForward();
    }
    // 0.1 s is six steps; ten leave room for each tween to land exactly on its end value.
    t.Step(10);
    EXPECT_NEAR(scale->object().localScale().x, 1.2f, 1e-5f);
    EXPECT_NEAR(image->color.y, 0, 1e-5f);
    EXPECT_NEAR(group->alpha, 0, 1e-5f);
}

}  // namespace
