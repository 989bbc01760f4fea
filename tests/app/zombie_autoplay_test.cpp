// `primeval --autoplay zombies`: the bot picks each zombie level on the mission panel in turn and wins
// it, against the clock and on a kill count, and each level pays its reward once.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/app/primeval_run.h"

namespace {

using app_test::Primeval;
using app_test::TempDir;

// The expected levels come from missions.json and are compared with what one autoplay run prints
// and with the money it leaves in the store. A first run sets the money to a known 100, the
// autoplay run then adds its rewards in the same data directory, and a last run reads the total
// back, so the three must stay in this order.
struct Level {
    int mode, parameter, reward;
};

// Levels keep the table's order, because the test matches entry i with the announced level i + 1.
// A missing key or malformed JSON throws, so a broken table cannot yield a shortened list.
std::vector<Level> ZombieLevels() {
    std::ifstream in(std::filesystem::path(PRIMEVAL_SOURCE_DIR) / "content/data/missions.json");
    const nlohmann::json table = nlohmann::json::parse(in);
    std::vector<Level> levels;
    for (const auto& location : table.at("location"))
        if (location.at("scene") == "Zombie_Survival")
            for (const auto& m : location.at("mission")) {
                const auto& rules = m.at("survival");
                levels.push_back({rules.at("mode").get<int>(), rules.at("parameter").get<int>(),
                                  rules.at("reward").get<int>()});
            }
    return levels;
}

TEST(ZombieAutoplay, WinsEveryZombieLevelInBothModesThroughTheMenus) {
    const std::vector<Level> levels = ZombieLevels();
    // An empty list would let the loop over the levels pass without checking anything.
    ASSERT_GE(levels.size(), 2u);
    TempDir d;
    const std::string data = " --headless --data-dir " + (d.path() / "data").string();
    auto set = d.Write("set.txt", "set-pref int money 100\nframes 1\n");
    ASSERT_EQ(Primeval("--script " + set.string() + data).exitCode, 0);

    auto played = Primeval("--fixed-step --seed 1 --autoplay zombies" + data);
    ASSERT_EQ(played.exitCode, 0) << played.output;
    // Level by level: its announcement, its kills, its win.
    std::istringstream out(played.output);
    std::vector<std::string> announced, won;
    std::vector<int> kills;
    int paid = 100;
    for (std::string line; std::getline(out, line);) {
        // This test must come before the next one: "autoplay: level 1 won" also has the
        // announcement's prefix and would otherwise be counted as a new level.
        if (line.starts_with("autoplay: level ") && line.ends_with(" won"))
            won.push_back(line);
        else if (line.starts_with("autoplay: level ")) {
            announced.push_back(line);
            // One counter is opened per announcement, so a kill line counts for the level
            // announced last.
            kills.push_back(0);
        } else if (line == "autoplay: kill zombie" && !kills.empty())
            ++kills.back();
    }
    // Equal sizes are required before the loop indexes announced, won and kills by level.
    ASSERT_EQ(announced.size(), levels.size()) << played.output;
    ASSERT_EQ(won.size(), levels.size()) << played.output;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const Level& l = levels[i];
        const std::string n = std::to_string(i + 1);
        EXPECT_EQ(announced[i], "autoplay: level " + n + (l.mode == 0 ? " time " : " kills ") +
                                    std::to_string(l.parameter));
        EXPECT_EQ(won[i], "autoplay: level " + n + " won");
        // Only in mode 1 is the parameter a kill count to be met exactly.
        if (l.mode == 1) {
            EXPECT_EQ(kills[i], l.parameter) << "level " << n;
        }
        paid += l.reward;
    }
    // With rewards of 50 and 70 the total would be 100 + 50 + 70 = 220; a reward skipped or paid
    // twice changes it.
    auto money = d.Write("money.txt", "expect-pref int money " + std::to_string(paid) + "\n");
    EXPECT_EQ(Primeval("--script " + money.string() + data).exitCode, 0);
}

}  // namespace
