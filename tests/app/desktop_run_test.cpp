// The desktop player's run: a quiet log, and saves the player can trust.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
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

// A data directory the game cannot write in: the game goes on, and a notice in the player's language says
// on every screen that nothing will be kept; a healthy directory shows no notice.
TEST(DesktopRun, AnUnwritableDataDirectoryIsShownOnScreen) {
    TempDir d;
    std::ofstream(d.path() / "a-file") << "not a folder";
    std::vector<std::filesystem::path> unwritable{d.path() / "a-file" / "data"};
    // A folder without write permission stops everyone but the superuser.
    if (geteuid() != 0) {
        std::filesystem::create_directories(d.path() / "read-only");
        std::filesystem::permissions(d.path() / "read-only",
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        unwritable.push_back(d.path() / "read-only");
    }
    const auto script = d.Write("notice.txt",
                                "frames 30\n"
                                "expect-scene menu\n"
                                "expect-active SaveNotice true\n"
                                "expect-text SaveNoticeText Fortschritt kann nicht gespeichert werden: Der "
                                "Datenordner ist schreibgeschützt oder voll. Spiel weiter, doch nichts wird "
                                "behalten.\n");
    for (const auto& dir : unwritable) {
        auto run = Primeval("--headless --fixed-step --lang German --script " + script.string() +
                            " --data-dir " + dir.string());
        EXPECT_EQ(run.exitCode, 0) << dir << "\n" << run.output;
    }
    std::error_code ec;  // let the clean-up remove it (absent when run as the superuser)
    std::filesystem::permissions(d.path() / "read-only", std::filesystem::perms::owner_all, ec);

    const auto healthy = d.Write("healthy.txt", "frames 30\nexpect-active SaveNotice false\n");
    auto run = Primeval("--headless --fixed-step --script " + healthy.string() + " --data-dir " +
                        (d.path() / "data").string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

}  // namespace
