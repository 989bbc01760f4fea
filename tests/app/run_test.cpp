// The primeval executable, run as a user would.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/app/primeval_run.h"

namespace {

namespace fs = std::filesystem;

using app_test::Primeval;
using app_test::Run;
using app_test::TempDir;

// Each test runs the built program through Primeval with an option string and judges it by its
// exit code and captured output. The data directory lies under the test's own TempDir, so tests
// share no stored state, while runs within one test that name the same directory see what earlier
// runs stored. Code 0 means the run and its script succeeded, 1 that a script expectation did not
// hold, and 2 that an option or script line was not understood.
TEST(Primeval, HeadlessFramesVersionHelpAndBadOptions) {
    TempDir d;
    auto run = Primeval("--headless --fixed-step --frames 120 --data-dir " + (d.path() / "data").string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Primeval("--version").output, "primeval 0.1.0\n");
    EXPECT_NE(Primeval("--help").output.find("--script FILE"), std::string::npos);
    auto bad = Primeval("--frobnicate");
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.output.find("unknown option \"--frobnicate\""), std::string::npos);
    EXPECT_EQ(Primeval("--headless --frames -3").exitCode, 2);
}

TEST(Primeval, ScriptedPreferencesSurviveBetweenRunsAndFailuresSayWhat) {
    TempDir d;
    // The leading space matters, because this string is appended straight after the script's path.
    std::string data = " --headless --data-dir " + (d.path() / "data").string();
    // Key 3 is stored twice, as the string "unlock" and as the int 7, which sets up the ambiguous
    // lookup further down.
    auto set = d.Write("set.txt",
                       "set-pref int money 250\nset-pref float music_vol 0.25\n"
                       "set-pref string 3 unlock\nset-pref int 3 7\nframes 2\n");
    auto check = d.Write("check.txt",
                         "# a second run reads what the first one wrote\n"
                         "expect-pref money 250\nexpect-pref music_vol 0.25\n"
                         "expect-pref string 3 unlock\nexpect-pref int 3 7\nexpect-scene loading\n");
    auto first = Primeval("--script " + set.string() + data);
    // This stops the test on failure, since every later run reads the values stored here.
    ASSERT_EQ(first.exitCode, 0) << first.output;
    auto second = Primeval("--script " + check.string() + data);
    EXPECT_EQ(second.exitCode, 0) << second.output;

    // The store still holds 250 from the first run, so the message has to show both the expected
    // and the found value.
    auto wrong = d.Write("wrong.txt", "expect-pref money 300\n");
    auto failed = Primeval("--script " + wrong.string() + data);
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_NE(failed.output.find("expect-pref money: expected 300, found 250"), std::string::npos)
        << failed.output;

    // Without a kind, "money" resolves because it was stored only as an int, but 3 exists as a
    // string and an int, so the lookup fails instead of picking one.
    auto ambiguous = d.Write("ambiguous.txt", "expect-pref 3 7\n");
    auto amb = Primeval("--script " + ambiguous.string() + data);
    EXPECT_EQ(amb.exitCode, 1);
    EXPECT_NE(amb.output.find("name the kind"), std::string::npos) << amb.output;

    auto missing = d.Write("missing.txt", "expect-pref int nothing 1\n");
    EXPECT_NE(Primeval("--script " + missing.string() + data).output.find("found (missing)"),
              std::string::npos);

    // An unknown command ends with 2, which tells a faulty script from an expectation that did not
    // hold.
    auto badCommand = d.Write("bad.txt", "jump 3\n");
    EXPECT_EQ(Primeval("--script " + badCommand.string() + data).exitCode, 2);
}

TEST(Primeval, PrintCommandsShowTheSceneAndTheTree) {
    TempDir d;
    // The data directory is new, so money has no value yet; printing a missing preference still
    // leaves the exit code at 0.
    auto script = d.Write("print.txt", "print-scene\nprint-tree\nprint-pref int money\n");
    auto run =
        Primeval("--headless --script " + script.string() + " --data-dir " + (d.path() / "data").string());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.output.find("loading\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("FileStoreSaveListener : FileStoreSaveListener"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("money = (missing)"), std::string::npos);
}

// The mission scripts a person can run: a won mission pays its reward and stores its stars; a mission whose
// clock runs out is lost with the time-over label.
TEST(Primeval, MissionScriptsWinAndLose) {
    for (const char* script : {"mission_win.txt", "mission_timeout.txt"}) {
        // A new directory for each script keeps the reward and stars of the win out of the run
        // that times out.
        TempDir d;
        // The expectations are in the scripts themselves, so the exit code alone carries the
        // verdict. PRIMEVAL_SOURCE_DIR must be a string literal, because it is joined to the
        // literal after it at compile time.
        auto run = Primeval(std::string("--headless --fixed-step --script ") + PRIMEVAL_SOURCE_DIR +
                            "/content/scripts/" + script + " --data-dir " + (d.path() / "data").string());
        EXPECT_EQ(run.exitCode, 0) << script << "\n" << run.output;
    }
}

// Every screen of the first mission reads on the desktop window, the smallest window we support and a
// phone-shaped screen.
TEST(Primeval, TheInterfaceReadsAtTheSizesWeShipFor) {
    for (const char* size : {"1280x720", "800x600", "2340x1080"}) {
        TempDir d;
        auto run = Primeval(std::string("--headless --fixed-step --size ") + size + " --script " +
                            PRIMEVAL_SOURCE_DIR + "/content/scripts/interface_tour.txt --data-dir " +
                            (d.path() / "data").string());
        EXPECT_EQ(run.exitCode, 0) << size << "\n" << run.output;
    }
}

// Garbage in both store files: the run logs one clear line for each, keeps the damaged bytes aside and
// starts from defaults.
TEST(Primeval, DamagedStoresAreMovedAsideAndPlayGoesOn) {
    TempDir d;
    fs::path data = d.path() / "data";
    // An ofstream does not create directories, so without this the garbage would never reach the
    // disk.
    fs::create_directories(data);
    const std::string garbage = "\x13\x37 not a store at all \xff\xfe";
    // Each stream is a temporary that closes at the end of its statement, so the bytes are on disk
    // before the program starts.
    std::ofstream(data / "prefs.db", std::ios::binary) << garbage;
    std::ofstream(data / "filestore.json", std::ios::binary) << garbage;
    // The print comes first to show the default, then the set and expect prove that the fresh
    // store takes writes.
    auto script = d.Write("s.txt", "print-pref int money\nset-pref int money 5\nexpect-pref money 5\n");
    auto run = Primeval("--headless --script " + script.string() + " --data-dir " + data.string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    int aside = 0;
    for (const auto& e : fs::directory_iterator(data)) {
        std::string name = e.path().filename().string();
        if (name.find(".damaged-") == std::string::npos) continue;
        // Files with -wal or -shm in their names are SQLite's companions to a database; counting
        // them would push the total past one file per store.
        if (name.find("-wal") != std::string::npos || name.find("-shm") != std::string::npos) continue;
        ++aside;
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        EXPECT_EQ(bytes.str(), garbage) << name << " keeps the evidence unchanged";
    }
    EXPECT_EQ(aside, 2) << run.output;
    EXPECT_NE(run.output.find("money = (missing)"), std::string::npos) << "defaults: " << run.output;
    EXPECT_NE(run.output.find("prefs.db"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("filestore.json"), std::string::npos) << run.output;
}

}  // namespace
