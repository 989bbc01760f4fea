// The desktop player's run: a quiet log, and saves the player can trust.
#include <gtest/gtest.h>

#include <string>

#include "tests/app/primeval_run.h"

namespace {

using app_test::Primeval;
using app_test::TempDir;

// The game's trace lines (an advert asked for, the table's loads) are for developers.
TEST(DesktopRun, TraceLinesOnlyWithDev) {
    TempDir d;
    const std::string args =
        "--headless --fixed-step --frames 240 --data-dir " + (d.path() / "data").string();
    auto quiet = Primeval(args);
    auto dev = Primeval(args + " --dev");
    ASSERT_EQ(quiet.exitCode, 0) << quiet.output;
    ASSERT_EQ(dev.exitCode, 0) << dev.output;
    for (const char* trace : {"showInteractionAD", "Init1", "Init2"}) {
        EXPECT_EQ(quiet.output.find(trace), std::string::npos) << trace << " in:\n" << quiet.output;
        EXPECT_NE(dev.output.find(trace), std::string::npos) << trace << " missing with --dev:\n"
                                                             << dev.output;
    }
}

}  // namespace
