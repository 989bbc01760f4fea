/*
 * Checks how a file is set aside under a time-stamped name and how the shared pair of stores is
 * installed. The first test moves the same path three times and compares names and contents, with
 * IsAsideName judging the unsuffixed name. The second works on state shared by the whole process,
 * so it clears the pair before and after.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "engine/core/prefs.h"
#include "tests/engine/prefs/prefs_test_util.h"

namespace pe {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// "prefs.json.damaged-" followed by a UTC stamp shaped YYYYMMDDTHHMMSSZ.
bool IsAsideName(const std::string& name) {
    const std::string prefix = "prefs.json.damaged-";
    const std::string shape = "ddddddddTddddddZ";  // d: a digit
    // The length check comes first and keeps the indexing below in range: 19 + 16 = 35 characters.
    // A name with "-1" added has 37 and is refused.
    if (name.size() != prefix.size() + shape.size() || name.rfind(prefix, 0) != 0) return false;
    for (size_t i = 0; i < shape.size(); ++i) {
        char c = name[prefix.size() + i];
        // The cast matters because isdigit is undefined for negative char values.
        if (shape[i] == 'd' ? !std::isdigit(static_cast<unsigned char>(c)) : c != shape[i]) return false;
    }
    return true;
}

TEST(MoveAside, UsesTheUtcTimeAndNeverOverwritesAnEarlierCopy) {
    // Three moves within one second share a time stamp and are told apart by "-1", "-2". If the clock
    // ticks between them, try again.
    for (int attempt = 0; attempt < 5; ++attempt) {
        TempDir dir;
        const auto file = dir / "prefs.json";
        std::vector<std::filesystem::path> moved;
        for (const char* content : {"first", "second", "third"}) {
            WriteBytes(file, content);
            moved.push_back(MoveAside(file));
            ASSERT_FALSE(moved.back().empty());
            EXPECT_FALSE(std::filesystem::exists(file));
        }
        const std::string first = moved[0].string();
        ASSERT_TRUE(IsAsideName(moved[0].filename().string())) << first;
        // The third name starts with the first only if both carry the same stamp, and then the
        // second does too.
        if (moved[2].string().rfind(first, 0) != 0) continue;
        EXPECT_EQ(moved[1], first + "-1");
        EXPECT_EQ(moved[2], first + "-2");
        EXPECT_EQ(ReadBytes(moved[0]), "first");
        EXPECT_EQ(ReadBytes(moved[1]), "second");
        EXPECT_EQ(ReadBytes(moved[2]), "third");
        EXPECT_TRUE(MoveAside(file).empty()) << "nothing left to move";
        return;
    }
    FAIL() << "the clock ticked during every attempt";
}

TEST(Prefs, InstalledStoresAreReturnedAndMissingOnesAbortClearly) {
    Prefs::Install(nullptr, nullptr);
    EXPECT_FALSE(Prefs::Installed());
    // EXPECT_DEATH runs the call in a child process, so the abort does not end this test.
    EXPECT_DEATH(Prefs::Main(), "no preference store is installed");
    EXPECT_DEATH(Prefs::File(), "no file store is installed");

    auto main = MakeMemoryStore();
    auto file = MakeMemoryStore();
    Prefs::Install(main.get(), file.get());
    EXPECT_TRUE(Prefs::Installed());
    EXPECT_EQ(&Prefs::Main(), main.get());
    EXPECT_EQ(&Prefs::File(), file.get());
    // The stores belong to the unique_ptrs above; clear the raw pointers before those are
    // destroyed.
    Prefs::Install(nullptr, nullptr);
}

}  // namespace
}  // namespace pe
