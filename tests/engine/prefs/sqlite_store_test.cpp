/*
 * Tests the SQLite-backed store against real files: a process killed after writing, damaged or
 * foreign files, a disk that refuses writes, missing folders and a path that cannot be opened. The
 * usual pattern is to prepare a path, open a store on it, then open it again to see what reached
 * the disk. Helper functions build the damaged contents as byte strings, and a LogCapture counts
 * the error lines. Tests that need a kill or a process-wide limit do that part in a forked child.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "engine/core/prefs.h"
#include "tests/engine/prefs/prefs_test_util.h"

namespace pe {
namespace {

using testing::ErrorLines;
using testing::HasBytes;
using testing::ReadBytes;
using testing::RunInChild;
using testing::TempDir;
using testing::WriteBytes;

// SIGKILL runs no destructors or exit handlers in the child, so what the reopened store finds was
// written by the setters themselves.
TEST(SqliteStore, ValueSurvivesKillRightAfterSetterReturns) {
    TempDir dir;
    const auto file = dir / "prefs.db";
    int toParent[2];
    int toChild[2];
    // toParent carries one byte once the setters have returned; toChild carries nothing and just
    // keeps the child waiting in read.
    ASSERT_EQ(pipe(toParent), 0);
    ASSERT_EQ(pipe(toChild), 0);

    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // With its own copy of toChild's write end closed, the child sees end of file and exits if
        // the parent dies, instead of waiting forever.
        close(toParent[0]);
        close(toChild[1]);
        auto store = OpenPreferenceStore(file);
        store->SetInt("money", 1234);
        store->SetFloat("sound_vol", 0.75f);
        store->SetString("3", "unlock");
        char done = 'w';
        ssize_t ignored = write(toParent[1], &done, 1);
        (void)ignored;
        // Wait for a message that never comes: the parent kills us first.
        char never;
        ignored = read(toChild[0], &never, 1);
        _exit(1);
    }
    // Unless the parent drops its copy of this write end, the read below would hang if the child
    // died early. With it closed, read returns 0 and the assertion reports it.
    close(toParent[1]);
    close(toChild[0]);
    char done = 0;
    ASSERT_EQ(read(toParent[0], &done, 1), 1) << "the child died before its setters returned";
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(toParent[0]);
    close(toChild[1]);
    // Shows the child ended by the kill and did not reach its _exit(1).
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    LogCapture log;
    auto store = OpenPreferenceStore(file);
    EXPECT_EQ(store->FindInt("money"), 1234);
    EXPECT_EQ(store->FindFloat("sound_vol"), 0.75f);
    EXPECT_EQ(store->FindString("3"), "unlock");
    EXPECT_TRUE(ErrorLines(log).empty());
}

std::string ValidStoreWithCorruptTablePage(const TempDir& scratch) {
    const auto file = scratch / "source.db";
    {
        // The inner block closes the store before its file is read as raw bytes.
        auto store = OpenPreferenceStore(file);
        store->SetInt("money", 500);
        store->SetString("namestars", "Location01");
    }
    std::string bytes = ReadBytes(file);
    // Page 1 is the schema, page 2 the table's root: give it a page type that does not exist.
    if (bytes.size() < 8192) bytes.resize(8192, '\0');
    // With 4096-byte pages, bytes 4096 to 8191 are page 2. Page 1 keeps its valid header, so the
    // file still passes for a database and the damage is left for the integrity check to find.
    std::fill(bytes.begin() + 4096, bytes.begin() + 8192, '\xff');
    return bytes;
}

// Builds a sound database with an unrelated table, so the schema is the one thing to object to.
std::string OtherProgramsDatabase(const TempDir& scratch) {
    const auto file = scratch / "other.db";
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE scores (player TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 1)",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return ReadBytes(file);
}

// The fixed seed gives the same bytes on each call, so a test can call this again with the same
// count to get the expected contents.
std::string NoiseBytes(size_t count) {
    std::string bytes(count, '\0');
    uint32_t state = 12345;
    for (char& c : bytes) {
        // Unsigned arithmetic wraps modulo 2^32. The first state is 3554416254, whose top byte is
        // 211, so the noise does not begin with the 'S' of SQLite's header.
        state = state * 1103515245u + 12345u;
        c = static_cast<char>(state >> 24);
    }
    return bytes;
}

TEST(SqliteStore, DamagedFileIsMovedAsideAndStoreStartsFromDefaults) {
    struct Case {
        const char* name;
        std::function<std::string(const TempDir&)> bytes;
        const char* reasonFragment;
        bool withCompanions;
    };
    // In the header case the explicit length 16 takes in the literal's terminating null: the text
    // has 15 characters, and SQLite's header string includes the null.
    const Case cases[] = {
        {"text", [](const TempDir&) { return std::string("these are my saved games, honest\n"); },
         "not a database", false},
        {"noise", [](const TempDir&) { return NoiseBytes(8192); }, "not a database", false},
        {"corrupt table page", ValidStoreWithCorruptTablePage, "integrity check failed", false},
        {"another program's database", OtherProgramsDatabase, "wrong schema", false},
        {"database header then noise",
         [](const TempDir&) { return std::string("SQLite format 3", 16) + NoiseBytes(8000); },
         "not a database", false},
        {"noise with -wal and -shm", [](const TempDir&) { return NoiseBytes(5000); }, "not a database", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        // Builders that need a real database make it here, away from the folder being checked.
        TempDir scratch;
        const auto file = dir / "prefs.db";
        const std::string original = c.bytes(scratch);
        WriteBytes(file, original);
        if (c.withCompanions) {
            WriteBytes(dir / "prefs.db-wal", NoiseBytes(4000));
            WriteBytes(dir / "prefs.db-shm", NoiseBytes(3000));
        }

        LogCapture log;
        auto store = OpenPreferenceStore(file);

        auto aside = dir.AsideCopiesOf(file);
        // The companions must move along with the database: a -wal left behind would sit beside
        // the new prefs.db under the name SQLite looks for.
        ASSERT_EQ(aside.size(), c.withCompanions ? 3u : 1u);
        // The indexes rely on Entries() giving sorted names: the bare name, then "-shm", then
        // "-wal".
        EXPECT_TRUE(HasBytes(aside[0], original));
        if (c.withCompanions) {
            EXPECT_EQ(aside[1], aside[0].string() + "-shm");
            EXPECT_EQ(aside[2], aside[0].string() + "-wal");
            EXPECT_TRUE(HasBytes(aside[1], NoiseBytes(3000)));
            EXPECT_TRUE(HasBytes(aside[2], NoiseBytes(4000)));
        }
        auto errors = ErrorLines(log);
        ASSERT_EQ(errors.size(), 1u);
        const std::string& line = errors[0]->text;
        // The added space makes this match the original path itself; the copy's path starts the
        // same way but goes on with ".damaged-".
        EXPECT_NE(line.find(file.string() + " "), std::string::npos) << line;
        EXPECT_NE(line.find(aside[0].string()), std::string::npos) << line;
        EXPECT_NE(line.find(c.reasonFragment), std::string::npos) << line;
        EXPECT_NE(line.find("starting with defaults"), std::string::npos) << line;

        EXPECT_FALSE(store->HasKey("money"));
        store->SetInt("money", 9);
        // Close the first store before reopening, so the 9 has to come from the file.
        store.reset();
        store = OpenPreferenceStore(file);
        EXPECT_EQ(store->FindInt("money"), 9);
        // The capture still holds the first line, so a count of 1 means the second opening logged
        // no error.
        EXPECT_EQ(ErrorLines(log).size(), 1u);
        EXPECT_TRUE(HasBytes(aside[0], original));
    }
}

TEST(SqliteStore, FailedWriteIsLoggedAndReadsKeepTheStoredValue) {
    TempDir dir;
    const auto file = dir / "prefs.db";
    // The size limit and the ignored signal apply to the whole process, so they are confined to a
    // child.
    std::string result = RunInChild([&]() -> std::string {
        auto store = OpenPreferenceStore(file);
        store->SetInt("money", 1);
        store->SetString("3", "unlock");
        // A file size limit of zero makes every further write fail, as a full disk would.
        signal(SIGXFSZ, SIG_IGN);
        // With SIGXFSZ ignored, an oversized write returns an error instead of killing the child.
        // The limit covers files, not pipes, so the child can still send back its result.
        rlimit limit{0, RLIM_INFINITY};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return "setrlimit failed";
        LogCapture log;
        store->SetInt("money", 2);
        store->SetString("name", "hunter");
        store->DeleteKey("3");
        store->DeleteAll();
        auto errors = ErrorLines(log);
        // Four calls follow the limit, two setters and two deletions, and each must log exactly
        // one error.
        if (errors.size() != 4) return Fmt("expected 4 error lines, got {}", errors.size());
        if (errors[0]->text.find("\"money\"") == std::string::npos ||
            errors[0]->text.find(file.string()) == std::string::npos)
            return "first error line does not name the key and file: " + errors[0]->text;
        if (store->FindInt("money") != 1) return "the failed write changed what reads return";
        if (store->HasKey("name")) return "the failed string write is readable";
        if (store->FindString("3") != "unlock") return "the failed deletion removed the value";
        return "ok";
    });
    EXPECT_EQ(result, "ok");

    // The child checked reads through its open store; this checks the file, in a process without
    // the limit.
    auto store = OpenPreferenceStore(file);
    EXPECT_EQ(store->FindInt("money"), 1);
    EXPECT_FALSE(store->HasKey("name"));
    EXPECT_EQ(store->FindString("3"), "unlock");
}

TEST(SqliteStore, CreatesMissingFolders) {
    TempDir dir;
    const auto file = dir.Path() / "data" / "primeval" / "prefs.db";
    LogCapture log;
    auto store = OpenPreferenceStore(file);
    store->SetInt("money", 3);
    store.reset();
    EXPECT_TRUE(std::filesystem::is_regular_file(file));
    EXPECT_EQ(OpenPreferenceStore(file)->FindInt("money"), 3);
    EXPECT_TRUE(ErrorLines(log).empty());
}

TEST(SqliteStore, UnopenableFileIsLeftAloneAndPlayGoesOnInMemory) {
    TempDir dir;
    const auto file = dir / "prefs.db";
    // A directory at the path must lead to neither a move nor a replacement, unlike the damaged
    // files above.
    std::filesystem::create_directory(file);  // not damaged, just not something SQLite can open
    LogCapture log;
    auto store = OpenPreferenceStore(file);
    auto errors = ErrorLines(log);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0]->text.find(file.string()), std::string::npos) << errors[0]->text;
    EXPECT_NE(errors[0]->text.find("in memory only"), std::string::npos) << errors[0]->text;
    EXPECT_TRUE(std::filesystem::is_directory(file));
    EXPECT_TRUE(dir.AsideCopiesOf(file).empty());
    store->SetInt("money", 5);
    EXPECT_EQ(store->FindInt("money"), 5);
}

}  // namespace
}  // namespace pe
