// The shot, played through the binary as a player plays it: the scripts aim the hunter's look, press the
// mouse button and R, and check what the hunt shows.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/app/primeval_run.h"

namespace {

namespace fs = std::filesystem;

using app_test::Primeval;
using app_test::Run;
using app_test::TempDir;

Run Script(const TempDir& d, const fs::path& script, int seed = 1) {
    return Primeval("--headless --fixed-step --seed " + std::to_string(seed) + " --script " +
                    script.string() + " --data-dir " + (d.path() / "data").string());
}

fs::path ContentScript(const char* name) { return fs::path(PRIMEVAL_SOURCE_DIR) / "content/scripts" / name; }

// From the loading screen into the hunt; a body shot from about 90 m arrives after distance / 450 s and
// wounds, the second kills and counts for the goal; the magazine text follows every shot and the bolt
// rifle's reload takes longer the more cartridges go in. With slow motion on, the same shot is a bullet
// flight in "action" at slowed time that returns to "normal" at full speed.
// The flight is drawn at random: seeds 1, 3 and 8 play the slowed shot without a camera, with the camera
// waiting beside the bullet's path and with the camera riding behind it.
TEST(Shoot, TheScriptedHuntsAimShootAndReload) {
    struct Case {
        const char* script;
        int seed;
    };
    for (Case c : {Case{"shoot_dinosaur.txt", 1}, Case{"shoot_slow_motion.txt", 1},
                   Case{"shoot_slow_motion.txt", 3}, Case{"shoot_slow_motion.txt", 8}}) {
        TempDir d;
        auto run = Script(d, ContentScript(c.script), c.seed);
        EXPECT_EQ(run.exitCode, 0) << c.script << " seed " << c.seed << "\n" << run.output;
        EXPECT_NE(run.output.find("aim = Animals/Triceratops/HitZones/Body at "), std::string::npos)
            << c.script << ": the aim ray should report the struck zone\n"
            << run.output;
    }
}

// What the shooting commands say when the hunt is not as the script expects, or the script is wrong.
TEST(Shoot, ShootingCommandsSayWhatTheyFound) {
    struct Case {
        const char* lines;
        int exitCode;
        const char* says;
    };
    const Case cases[] = {
        {"expect-alive Triceratops false", 1,
         "expect-alive Triceratops: expected false, found alive, health 175"},
        {"expect-health Triceratops 10", 1,
         "expect-health Triceratops: expected 10, found alive, health 175"},
        {"expect-alive Player true", 1, "expect-alive Player: no active animal by that name"},
        {"expect-hub-state action", 1, "expect-hub-state: expected action, found normal"},
        {"expect-gun-state reload", 1, "expect-gun-state: expected \"reload\", found \"idle\""},
        {"expect-ammo 9 / 9", 1, "expect-ammo: expected \"9 / 9\", found \"5 / 20\""},
        {"expect-timescale below 0.5", 1, "expect-timescale: expected below 0.5, found 1"},
        {"aim Nobody", 1, "aim: no active object \"Nobody\""},
        {"aim Triceratops Wing", 1, "aim: \"Triceratops\" has no active part \"Wing\""},
        {"look left up", 2, "usage: look YAW PITCH"},
        {"key Mouse7", 2, "unknown key \"Mouse7\""},
        // Looking straight down, the aim ray meets the ground under the hunter's feet.
        {"look 0 -85\nprint-aim\nexpect-ammo 5 / 20", 0, "aim = Terrain at 1."},
    };
    for (const Case& c : cases) {
        TempDir d;
        auto script =
            d.Write("s.txt", std::string("load-scene Location1_Mission\nframes 2\n") + c.lines + "\n");
        auto run = Script(d, script);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.lines << "\n" << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << c.lines << "\n" << run.output;
    }
}

// On a phone the same shot and reload come from the touch buttons.
TEST(Shoot, TheTouchButtonsShootAndReload) {
    TempDir d;
    auto script = d.Write("touch.txt",
                          "load-scene Location1_Mission\nframes 2\nlook 0 60\n"
                          "click ShotButton\nframes 2\nexpect-ammo 4 / 20\n"
                          "seconds 1.5\nexpect-gun-state idle\n"
                          "click ReloadButton\nframes 2\nexpect-gun-state reload\nexpect-ammo 5 / 19\n");
    auto run = Script(d, script);
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

// A run without a hunt has no look to turn and no weapon to read.
TEST(Shoot, ShootingCommandsNeedAHunt) {
    TempDir d;
    for (const char* line : {"aim Player", "print-aim", "expect-ammo 5 / 20"}) {
        auto run = Script(d, d.Write("s.txt", std::string(line) + "\n"));
        EXPECT_EQ(run.exitCode, 1) << line << "\n" << run.output;
    }
}

}  // namespace
