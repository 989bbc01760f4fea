// The script language's table: what the README and --help list, and what a script's preference write reaches.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/kits/camera_shake.h"
#include "tests/support/harness.h"
#include "tests/support/script.h"

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

// A usage line as a cell of a Markdown table writes it.
std::string Escaped(const std::string& usage) { return ReplaceAll(usage, "|", "\\|"); }

bool IsCommandName(const std::string& word) {
    return !word.empty() && word.find_first_not_of("abcdefghijklmnopqrstuvwxyz-") == std::string::npos;
}

TEST(ScriptCommands, TheReadmeAndTheHelpListTheTable) {
    const std::string readme = ReadFile(std::filesystem::path(PRIMEVAL_SOURCE_DIR) / "README.md");
    const auto start = readme.find("### Scripts");
    ASSERT_NE(start, std::string::npos);
    const std::string section = readme.substr(start, readme.find("\n### ", start + 1) - start);
    std::ostringstream help;
    help << '\n';
    runtime::ScriptCommands().PrintHelp(help);
    for (const auto& c : runtime::ScriptCommands().commands()) {
        std::string cell = "`";
        cell += Escaped(c.usage);
        cell += '`';
        EXPECT_NE(section.find(cell), std::string::npos) << "the README's script table lacks " << cell;
        const std::string line = "\n  " + c.usage;
        const std::size_t at = help.str().find(line);
        ASSERT_NE(at, std::string::npos) << c.name;
        EXPECT_TRUE(std::isspace(static_cast<unsigned char>(help.str()[at + line.size()]))) << c.name;
    }
    // And the table lists nothing the runner does not know: every name that starts a row's code span.
    std::set<std::string> listed;
    std::istringstream rows(section);
    for (std::string row; std::getline(rows, row);) {
        if (row.rfind("| `", 0) != 0) continue;
        const std::string cell = row.substr(2, row.find(" | ", 2) - 2);
        // Each code span of the first cell: its first word, names joined by "\\|".
        for (std::size_t open = cell.find('`'); open != std::string::npos; open = cell.find('`', open)) {
            const std::size_t close = cell.find('`', open + 1);
            if (close == std::string::npos) break;
            const std::string span = cell.substr(open + 1, close - open - 1);
            const std::string names = ReplaceAll(span.substr(0, span.find(' ')), "\\|", " ");
            std::istringstream words(names);
            for (std::string name; words >> name;)
                if (IsCommandName(name)) listed.insert(name);
            open = close + 1;
        }
    }
    for (const std::string& name : listed)
        EXPECT_NE(runtime::ScriptCommands().Find(name), nullptr)
            << "the README lists an unknown command " << name;
    EXPECT_GT(listed.size(), 30u);
}

// Playing the first mission to its win twice in one run: the second start's set-pref of the balance reaches
// the game's cached progress, so the reward is paid onto it as in a fresh process (100 + 300).
TEST(ScriptCommands, APreferenceWriteReachesTheGamesCachedProgress) {
    const std::string win =
        ReadFile(std::filesystem::path(PRIMEVAL_SOURCE_DIR) / "content/scripts/mission_win.txt");
    ASSERT_NE(win.find("set-pref int money 100"), std::string::npos);
    ASSERT_NE(win.find("expect-pref int money 400"), std::string::npos);
    support::Harness h;
    std::ostringstream out, err;
    support::ScriptRunner runner(h, out, err);
    ASSERT_EQ(runner.RunText(win, "first"), 0) << err.str();
    EXPECT_EQ(runner.RunText(win, "second"), 0) << err.str();
    // A balance written between the hunts is what the next reward lands on.
    const std::string richer = ReplaceAll(ReplaceAll(win, "money 100", "money 500"), "400", "800");
    EXPECT_EQ(runner.RunText(richer, "third"), 0) << err.str();
}

TEST(ScriptCommands, PrintCameraOffsetReadsTheShakeOnTheView) {
    support::Harness h;
    std::ostringstream out, err;
    support::ScriptRunner runner(h, out, err);
    ASSERT_EQ(runner.RunText("load-scene Location1_Mission\nframes 2\n"), 0) << err.str();
    pe::CameraShake* shake = pe::CameraShake::Find(h.world());
    ASSERT_NE(shake, nullptr) << "the hunter carries the camera shake";
    ASSERT_EQ(runner.RunText("print-camera-offset\n"), 0) << err.str();
    EXPECT_EQ(out.str(), "camera offset = 0 0 0\n");

    shake->Shake(1.0f, 10.0f);
    out.str("");
    ASSERT_EQ(runner.RunText("frames 3\nprint-camera-offset\n"), 0) << err.str();
    float x = 0, y = 0, z = 0;
    ASSERT_EQ(std::sscanf(out.str().c_str(), "camera offset = %f %f %f", &x, &y, &z), 3) << out.str();
    EXPECT_GT(std::abs(x) + std::abs(y) + std::abs(z), 1e-4f) << out.str();

    // A scene without a shake says so, as a failed expectation.
    support::Harness bare({.installContent = false});
    bare.Build("empty", [](pe::Scene&) {});
    support::ScriptRunner bareRunner(bare, out, err);
    EXPECT_EQ(bareRunner.RunText("print-camera-offset\n"), 1);
    EXPECT_NE(err.str().find("nothing in this scene shakes the camera"), std::string::npos) << err.str();
}

}  // namespace
