// The developer console's tap window and command hub, and the frame counter's place and pause text.
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/platform.h"
#include "engine/core/template.h"
#include "engine/core/world.h"
#include "engine/physics/character_motor.h"
#include "engine/ui/widget.h"
#include "game/debug/console.h"
#include "game/debug/console_event_aggregator.h"
#include "game/debug/simple_fps_counter.h"
#include "tests/support/harness.h"

namespace {

// A small hunt with just what the console and its hub act on: a motor, a panel, a place for answer
// lines and the hub's two command keys. The harness is the first member, so it exists before the
// constructor body fills in the pointers, and it goes last. The pointers belong to the scene and
// are good only while that scene is loaded.
struct ConsoleRun {
    explicit ConsoleRun(bool development = true) : h({.development = development, .installContent = false}) {
        h.Build("hunt", [&](pe::Scene& s) {
            motor = &s.Create("Player").AddComponent<pe::CharacterMotor>();
            panel = &s.Create("Panel");
            console = &s.Create("Console").AddComponent<Console>();
            console->consol = panel;
            // The confirmation lines, as the hunt's console has them.
            console->actions = &s.Create("Lines");
            console->action = pe::MakeTemplate("Line", [](pe::Object& o) { o.AddComponent<pe::Label>(); });
            hub = &s.Create("Hub").AddComponent<ConsoleEventAggregator>();
            hub->eventKeys = {{"K"}, {"S"}};
        });
        // One frame lets the components start before a test taps or raises a command.
        h.Step();
    }
    void Taps(int n) {
        for (int i = 0; i < n; ++i) console->ShowConsole();
    }

    support::Harness h;
    pe::CharacterMotor* motor = nullptr;
    pe::Object* panel = nullptr;
    Console* console = nullptr;
    ConsoleEventAggregator* hub = nullptr;
};

// Nine taps, 5.1 seconds and one more tap are not ten within the window. That late tap opens a new
// window, so nine more complete it: 1 + 9 = 10. Once the console is open, a single tap closes it
// and lets time run again.
TEST(Console, TenTapsWithinFiveSecondsOpenItOnlyInADevelopmentRun) {
    ConsoleRun run;
    EXPECT_FALSE(run.panel->activeSelf());
    run.Taps(9);
    run.h.StepSeconds(5.1);
    run.Taps(1);
    EXPECT_FALSE(run.console->showConsole) << "the window ran out after nine taps";
    run.Taps(9);
    EXPECT_TRUE(run.console->showConsole);
    EXPECT_TRUE(run.panel->activeSelf());
    EXPECT_EQ(run.h.world().time().timeScale, 0.0f) << "the hunt stands still while it is open";
    run.Taps(1);
    EXPECT_FALSE(run.console->showConsole) << "the next tap closes it";
    EXPECT_EQ(run.h.world().time().timeScale, 1.0f);

    ConsoleRun release(false);
    // Three times the taps needed, so the count cannot be what keeps it closed.
    release.Taps(30);
    EXPECT_FALSE(release.console->showConsole);
}

TEST(Console, TheHubRunsKnownCommandsWithArgumentsItCanRead) {
    struct Case {
        const char* line;
        float speed;   // the motor's speeds afterwards
        int switches;  // show-switch-button events raised
    };
    // The first letter picks the command and the rest is its argument. 12 is taken as a speed, 0
    // and 21 are refused and leave the motor at 3, and "1x" is not a number. The switch takes true
    // and false in either case of letters. Q is not among the hub's keys.
    for (Case c : {Case{"K12", 12, 0}, Case{"K0", 3, 0}, Case{"K21", 3, 0}, Case{"K1x", 3, 0},
                   Case{"Strue", 3, 1}, Case{"SFALSE", 3, 1}, Case{"Smaybe", 3, 0}, Case{"Q5", 3, 0}}) {
        // A new run for each line, so the speeds start from 3 and the answer lines from none.
        ConsoleRun run;
        int switches = 0;
        ConsoleEventAggregator::showSwichButtonEvent->AddCallback(&switches, [&](bool) { ++switches; });
        ConsoleEventAggregator::consoleEvents->Raise(std::string(c.line));
        EXPECT_FLOAT_EQ(run.motor->forwardSpeed, c.speed) << c.line;
        EXPECT_FLOAT_EQ(run.motor->sidewaysSpeed, c.speed) << c.line;
        EXPECT_FLOAT_EQ(run.motor->backwardSpeed, c.speed) << c.line;
        EXPECT_EQ(switches, c.switches) << c.line;
        // A command run, or a speed refused, says so on a line of its own; an unreadable one says nothing.
        const bool answered =
            c.speed != 3 || c.switches > 0 || c.line == std::string("K0") || c.line == std::string("K21");
        // One answer at most, even though a speed command sets three speeds.
        EXPECT_EQ(run.console->actions->childCount(), answered ? 1 : 0) << c.line;
    }
}

TEST(SimpleFpsCounter, SitsOnTheShorterSideAndSaysPauseInSlowMotion) {
    support::Harness h({.installContent = false});
    h.platform().SetScreenSize(1080, 1920);
    SimpleFpsCounter* counter = nullptr;
    h.Build("hunt", [&](pe::Scene& s) { counter = &s.Create("Fps").AddComponent<SimpleFpsCounter>(); });
    // All four numbers come from the shorter side, 1080: a hundredth for the margins, a quarter
    // for the width and a tenth for the height.
    EXPECT_NEAR(counter->infoRect.x, 10.8f, 1e-3);
    EXPECT_NEAR(counter->infoRect.y, 10.8f, 1e-3);
    EXPECT_NEAR(counter->infoRect.width, 270.0f, 1e-3);
    EXPECT_NEAR(counter->infoRect.height, 108.0f, 1e-3);
    h.StepSeconds(0.5);
    EXPECT_EQ(counter->label, "FPS: 60 (60-60)");
    h.world().SetTimeScale(0.5f);
    h.StepSeconds(0.5);
    EXPECT_EQ(counter->label, "Pause");
    h.world().SetTimeScale(0);
    // With the time scale at 0 the counter's wait does not end, so a text written from outside
    // stays.
    counter->label = "kept";
    h.StepSeconds(0.5);
    EXPECT_EQ(counter->label, "kept") << "its waits run in game time";
    h.world().SetTimeScale(1);
}

}  // namespace
