// `primeval --autoplay campaign`: from a fresh store the bot plays the tutorial and every mission of the
// three hunting locations, buying what they need through the menus, and exits 0 only once all are won.
#include <gtest/gtest.h>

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
using app_test::TempDir;

using app_test::LinesStartingWith;
using app_test::MissionTable;

TEST(Campaign, FromAFreshStoreEveryMissionIsWonInOrderAndPaidFor) {
    const nlohmann::json table = MissionTable();
    TempDir d;
    const std::string data = " --headless --data-dir " + (d.path() / "data").string();
    auto played = Primeval("--fixed-step --seed 1 --autoplay campaign" + data);
    EXPECT_EQ(played.exitCode, 0) << played.output;
    const std::vector<std::string> lines = LinesStartingWith(played.output, "campaign:");
    ASSERT_FALSE(lines.empty()) << played.output;
    EXPECT_EQ(lines.front(), "campaign: tutorial: won") << played.output;
    EXPECT_EQ(lines.back(), "campaign: won") << played.output;

    // Each mission's first win, in the table's order (losses and replays may come between them).
    std::vector<std::string> firstWins;
    for (const std::string& line : lines)
        if (line.find("(replay)") == std::string::npos && line.find(": won, ") != std::string::npos)
            firstWins.push_back(line.substr(0, line.find(": won, ")));
    std::vector<std::string> expected;
    for (int l = 0; l < 3; ++l) {
        const auto& location = table.at("location").at(l);
        for (std::size_t m = 0; m < location.at("mission").size(); ++m)
            expected.push_back("campaign: " + location.at("name").get<std::string>() + " mission " +
                               std::to_string(m + 1));
    }
    EXPECT_EQ(firstWins, expected) << played.output;

    // The store keeps it: both bought locations, the weapon a mission asked for, stars for every mission.
    std::string check =
        "expect-pref string map_RedCanyon unlock\nexpect-pref string map_MistyMarsh unlock\n"
        "expect-pref string gun_Shotgun unlock\nexpect-pref int tutorial 1\n";
    for (int l = 0; l < 3; ++l)
        for (int m = 0; m < 5; ++m)
            check +=
                "print-pref int stars_location" + std::to_string(l) + "_mission" + std::to_string(m) + "\n";
    auto after = Primeval("--script " + d.Write("check.txt", check).string() + data);
    EXPECT_EQ(after.exitCode, 0) << after.output;
    EXPECT_EQ(after.output.find("(missing)"), std::string::npos) << after.output;
    EXPECT_EQ(after.output.find(" = 0\n"), std::string::npos) << after.output;
}

TEST(Campaign, AMissionNoPlayerCanWinEndsTheCampaignWithoutAWin) {
    // The first mission wants more Triceratops than the valley holds, in one minute.
    nlohmann::json table = MissionTable();
    nlohmann::json& mission = table.at("location").at(0).at("mission").at(0);
    mission["parametersLevel"]["time"] = 1;
    mission.at("goals").at(0)["count"] = 50;
    TempDir d;
    fs::create_directories(d.path() / "resources");
    d.Write("resources/missions.json", table.dump());
    auto played = Primeval("--fixed-step --seed 1 --autoplay campaign --headless --resources " +
                           (d.path() / "resources").string() + " --data-dir " + (d.path() / "data").string());
    EXPECT_EQ(played.exitCode, 1) << played.output;
    const std::vector<std::string> lines = LinesStartingWith(played.output, "campaign:");
    ASSERT_FALSE(lines.empty()) << played.output;
    EXPECT_EQ(lines.front(), "campaign: tutorial: won");
    EXPECT_EQ(lines.at(1), "campaign: Fern Valley mission 1: lost (time over)");
    EXPECT_TRUE(lines.back().starts_with("campaign: lost (")) << played.output;
    for (const std::string& line : lines)
        EXPECT_EQ(line.find("Fern Valley mission 2"), std::string::npos) << line;
}

}  // namespace
