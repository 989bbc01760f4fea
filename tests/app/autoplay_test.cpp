// `primeval --autoplay`: the bot plays the first mission from the title menu, as a player would, and the
// store keeps what the win paid.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/primeval_run.h"

namespace {

namespace fs = std::filesystem;

using app_test::Primeval;
using app_test::Run;
using app_test::TempDir;

std::vector<std::string> BotLines(const std::string& output) {
    return app_test::LinesStartingWith(output, "autoplay:");
}

using app_test::MissionTable;

// The reference points into the caller's table, so a change made through it is in the table when
// that is dumped to a file.
nlohmann::json& FirstMission(nlohmann::json& table) { return table.at("location").at(0).at("mission").at(0); }

// The first mission's reward, from the table the game reads.
int FirstMissionReward() {
    // Kept in a local because FirstMission takes a non-const reference, which a temporary cannot
    // bind to.
    nlohmann::json table = MissionTable();
    return FirstMission(table).at("parametersLevel").at("money").get<int>();
}

// Three runs share one data directory per case: a script stores the balance and the panel's
// choice, the bot plays, and a second script reads back what was kept.
TEST(Autoplay, WinsTheFirstMissionFromTheMenusAndTheRewardIsPaidOnce) {
    const int reward = FirstMissionReward();
    constexpr int kBalance = 150;  // a player who already has some gold: the reward adds to it
    const std::vector<std::string> expected = {"autoplay: kill Triceratops", "autoplay: kill Triceratops",
                                               "autoplay: goal done Triceratops 2/2", "autoplay: exit open",
                                               "autoplay: won"};
    struct Case {
        int seed;
        int storedLocation, storedMission;  // the choice the mission panel opens on
    };
    // Only the first case opens on the first mission. The other two start elsewhere, so the bot
    // has to change the choice itself.
    for (Case c : {Case{1, 0, 0}, Case{2, 1, 2}, Case{3, 2, 1}}) {
        SCOPED_TRACE("seed " + std::to_string(c.seed));
        TempDir d;
        const std::string data = " --headless --data-dir " + (d.path() / "data").string();
        auto set =
            d.Write("set.txt", "set-pref int money " + std::to_string(kBalance) + "\nset-pref int map " +
                                   std::to_string(c.storedLocation) + "\nset-pref int thisLevel " +
                                   std::to_string(c.storedMission) + "\nframes 1\n");
        ASSERT_EQ(Primeval("--script " + set.string() + data).exitCode, 0);

        auto played = Primeval("--fixed-step --seed " + std::to_string(c.seed) + " --autoplay" + data);
        EXPECT_EQ(played.exitCode, 0) << played.output;
        // Compares the whole list, so an extra kill, a missing line or a different order fails
        // too.
        EXPECT_EQ(BotLines(played.output), expected) << played.output;

        // The exact sum catches a reward paid twice: that would leave 150 plus two rewards.
        auto check = d.Write("check.txt", "expect-pref int money " + std::to_string(kBalance + reward) +
                                              "\nprint-pref int stars_location0_mission0\n");
        auto after = Primeval("--script " + check.string() + data);
        EXPECT_EQ(after.exitCode, 0) << after.output;
        // The bot's lines do not name the mission played, so its stars entry in the store is the
        // evidence.
        EXPECT_EQ(after.output.find("stars_location0_mission0 = (missing)"), std::string::npos)
            << "the first mission was the one played\n"
            << after.output;
    }
}

// Edits a copy of the mission table, plays it through --resources and expects every spawned animal
// killed, then a loss on time with the balance untouched.
TEST(Autoplay, AMissionThatCannotBeDoneIsLostWhenTheClockRunsOut) {
    // More Triceratops wanted than the valley holds, and one minute to find them.
    nlohmann::json table = MissionTable();
    nlohmann::json& mission = FirstMission(table);
    mission["parametersLevel"]["time"] = 1;
    // Adds up all matching spawn entries, as the animal may be listed more than once.
    int spawned = 0;
    for (const auto& spawn : mission.at("objectSpawn"))
        if (spawn.at("spawnObject") == "Prefabs/Animals/Triceratops") spawned += spawn.at("count").get<int>();
    ASSERT_GT(spawned, 0);
    // With 3 spawned the goal becomes 5, which stays out of reach even when all are killed.
    mission.at("goals").at(0)["count"] = spawned + 2;

    TempDir d;
    fs::create_directories(d.path() / "resources");
    d.Write("resources/missions.json", table.dump());
    const std::string data = " --headless --data-dir " + (d.path() / "data").string();
    auto set = d.Write("set.txt", "set-pref int money 150\nframes 1\n");
    ASSERT_EQ(Primeval("--script " + set.string() + data).exitCode, 0);
    auto played =
        Primeval("--fixed-step --seed 1 --autoplay --resources " + (d.path() / "resources").string() + data);
    EXPECT_EQ(played.exitCode, 1) << played.output;
    // One kill line for each spawned animal and no "goal done" line; the bot must therefore find
    // them all before the time is up.
    std::vector<std::string> expected(static_cast<std::size_t>(spawned), "autoplay: kill Triceratops");
    expected.push_back("autoplay: lost (time over)");
    EXPECT_EQ(BotLines(played.output), expected) << played.output;

    // A lost mission pays nothing.
    auto check = d.Write("check.txt", "expect-pref int money 150\n");
    auto after = Primeval("--script " + check.string() + data);
    EXPECT_EQ(after.exitCode, 0) << after.output;
}

TEST(Autoplay, AnUnfinishedRunIsNoWinAndTheBotDoesNotShareTheRunWithAScript) {
    TempDir d;
    const std::string data = " --headless --fixed-step --data-dir " + (d.path() / "data").string();
    // Stopped in the menus: nothing to report, and not a win.
    auto stopped = Primeval("--autoplay --frames 30" + data);
    // Exit code 1 means the run ended without a win, the same as for a lost mission; 2 is for
    // arguments that are refused.
    EXPECT_EQ(stopped.exitCode, 1) << stopped.output;
    EXPECT_TRUE(BotLines(stopped.output).empty()) << stopped.output;

    auto script = d.Write("s.txt", "frames 1\n");
    auto both = Primeval("--autoplay --script " + script.string() + data);
    EXPECT_EQ(both.exitCode, 2);
    // The message is checked as well, so that a refusal for some other reason does not pass.
    EXPECT_NE(both.output.find("--autoplay and --script"), std::string::npos) << both.output;
}

TEST(Primeval, SizeTakesTwoPositiveWholeNumbers) {
    TempDir d;
    // Two frames are enough, since an accepted size only has to start and end cleanly.
    const std::string data = " --headless --fixed-step --frames 2 --data-dir " + (d.path() / "data").string();
    struct Case {
        const char* size;
        int exitCode;
    };
    // The last case is made of two positive whole numbers and is still refused: 99999 is too large
    // a width.
    for (Case c : {Case{"2340x1080", 0}, Case{"1280x720", 0}, Case{"0x720", 2}, Case{"1280x", 2},
                   Case{"1280*720", 2}, Case{"-5x10", 2}, Case{"99999x10", 2}}) {
        auto run = Primeval(std::string("--size ") + c.size + data);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.size << "\n" << run.output;
        if (c.exitCode == 2) {
            EXPECT_NE(run.output.find("--size needs"), std::string::npos) << run.output;
        }
    }
}

}  // namespace
