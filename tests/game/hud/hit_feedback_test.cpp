// The hit marker as a player meets it in the first mission: it flashes when the bullet arrives, in the
// kind of the hit, with that kind's cue, and fades in real time.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/ui/canvas.h"
#include "game/hud/hit_feedback.h"
#include "tests/game/level/hunt_fixture.h"
#include "tests/support/harness.h"
#include "tests/support/script.h"

namespace {

struct Shot {
    const char* place;  // where the Triceratops is set down
    std::string part;   // what the shot is aimed at
    HitKind kind;       // what the marker shows
    const char* cue;    // the clip it plays
};

// The rifle does 50: twice that to the body leaves the Triceratops standing, five times to the head
// kills it (a head shot that only wounds is the animals' tests' case).
TEST(HitFeedback, EachHitShowsItsKindWhenTheBulletArrives) {
    for (const Shot& c : {Shot{"0 0 40", "Body", HitKind::Wound, "hitmark_wound"},
                          Shot{"-25 0 20", "Head", HitKind::Kill, "hitmark_kill"}}) {
        support::Harness h;
        std::ostringstream out, err;
        support::ScriptRunner script(h, out, err);
        ASSERT_EQ(
            script.RunText(std::string("set-pref int map 0\nset-pref int thisLevel 0\nset-pref int gun 0\n"
                                       "set-pref int IsSlowMotion 0\nload-scene Location1_Mission\nframes 2\n"
                                       "place Triceratops ") +
                           c.place + "\nframes 2\naim Triceratops " + c.part + "\nkey Mouse0\nframes 1\n"),
            0)
            << err.str();
        auto* feedback = h.world().FindObjectOfType<HitFeedback>();
        ASSERT_NE(feedback, nullptr);
        auto* marker = feedback->marker.Get();
        EXPECT_EQ(marker->alpha, 0) << c.part << ": nothing shows before the bullet arrives";
        ASSERT_TRUE(h.StepUntil([&] { return marker->alpha > 0; }, 30)) << c.part << ": no flash";
        EXPECT_EQ(feedback->lastKind(), c.kind) << c.part;
        EXPECT_EQ(hunt_test::PlayCount(h.world(), c.cue), 1) << c.part;
        h.Step(30);
        EXPECT_EQ(marker->alpha, 0) << c.part << ": still shown half a second on";
    }
}

TEST(HitFeedback, AShotThatHitsNothingShowsNothing) {
    support::Harness h;
    std::ostringstream out, err;
    support::ScriptRunner script(h, out, err);
    ASSERT_EQ(script.RunText("set-pref int map 0\nset-pref int thisLevel 0\nset-pref int gun 0\n"
                             "set-pref int IsSlowMotion 0\nload-scene Location1_Mission\nframes 2\n"
                             "look 0 60\nkey Mouse0\nseconds 1\n"),
              0)
        << err.str();
    auto* feedback = h.world().FindObjectOfType<HitFeedback>();
    ASSERT_NE(feedback, nullptr);
    EXPECT_EQ(feedback->marker->alpha, 0);
    for (const char* cue : {"hitmark_wound", "hitmark_head", "hitmark_kill"})
        EXPECT_EQ(hunt_test::PlayCount(h.world(), cue), 0) << cue;
}

}  // namespace
