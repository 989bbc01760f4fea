// A store says when what the game writes is not being kept, so the player can be told.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/data_lock.h"
#include "engine/core/prefs.h"
#include "tests/engine/prefs/prefs_test_util.h"

namespace pe {
namespace {

using testing::TempDir;

// Neither store has its folder prepared by hand: "sub" does not exist when the file store opens,
// so its first Save must create it for keepsChanges() to hold.
TEST(KeepsChanges, StoresInAWritableDirectoryKeepThemAndLoseThemWhenTheDiskRefuses) {
    TempDir dir;
    LogCapture log;
    auto prefs = OpenPreferenceStore(dir / "prefs.db");
    auto file = OpenFileStore(dir / "sub" / "store.json");
    prefs->SetInt("money", 5);
    file->SetInt("money", 5);
    file->Save();
    EXPECT_TRUE(prefs->keepsChanges());
    EXPECT_TRUE(file->keepsChanges());

    // The directory goes away under the file store: its next save fails and it says so.
    std::filesystem::remove_all(dir / "sub");
    // Removing the folder alone might not make the save fail, since the store could create it
    // again. A plain file under the same name blocks that.
    std::ofstream(dir / "sub") << "a file where the folder was";
    file->SetInt("money", 6);
    file->Save();
    EXPECT_FALSE(file->keepsChanges());
    EXPECT_EQ(file->GetInt("money"), 6) << "play goes on with the value in memory";
}

TEST(KeepsChanges, APreferenceStoreThatCannotBeOpenedRunsInMemoryAndSaysSo) {
    TempDir dir;
    // With a plain file as the parent, no database can be opened there and no folder can be made.
    std::ofstream(dir / "not-a-folder") << "x";
    LogCapture log;
    auto prefs = OpenPreferenceStore(dir / "not-a-folder" / "prefs.db");
    EXPECT_FALSE(prefs->keepsChanges());
    prefs->SetInt("money", 7);
    EXPECT_EQ(prefs->GetInt("money"), 7);
    EXPECT_TRUE(MakeMemoryStore()->keepsChanges()) << "a store meant to live in memory loses nothing";
}

TEST(DataDirectoryLock, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
    TempDir dir;
    const auto file = dir / "game.lock";
    {
        DataDirectoryLock first(file);
        ASSERT_EQ(first.state(), DataDirectoryLock::State::Held);
        // Both locks live in one process, so the refusal must work between two objects and not
        // just between two processes. That is also why the holder named below is this process's
        // own id.
        DataDirectoryLock second(file);
        EXPECT_EQ(second.state(), DataDirectoryLock::State::Busy);
        EXPECT_EQ(second.detail(), std::to_string(::getpid())) << "the refusal names the holder";
    }
    DataDirectoryLock again(file);
    EXPECT_EQ(again.state(), DataDirectoryLock::State::Held) << "closing the first released it";

    // The folder "missing" is not there, so the lock file cannot be made; that is reported apart
    // from Busy.
    DataDirectoryLock nowhere(dir / "missing" / "game.lock");
    EXPECT_EQ(nowhere.state(), DataDirectoryLock::State::Unavailable);
    EXPECT_FALSE(nowhere.detail().empty());
}

}  // namespace
}  // namespace pe
