/*
 * Checks the JSON file store through its files: a test sets values or puts bytes on disk, opens
 * the store, and compares what it finds, which files exist and what was logged. Changes live in
 * memory until Save, so reopening the file shows what was really written. Content that cannot be
 * parsed is moved aside and the store starts empty, while a path that cannot be read is left as it
 * is. Where errors matter, the LogCapture is made before the store, as opening is what logs them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/prefs.h"
#include "tests/engine/prefs/prefs_test_util.h"

namespace pe {
namespace {

using testing::ErrorLines;
using testing::HasBytes;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

TEST(FileStore, WritesNothingUntilSaveAndLeavesNoTemporaryFile) {
    TempDir dir;
    const auto file = dir / "prefs.json";
    LogCapture log;

    auto store = OpenFileStore(file);  // a missing file is simply an empty store
    EXPECT_TRUE(ErrorLines(log).empty());
    store->SetInt("Level_unlocked_1", 1);
    store->SetString("name", "first");
    EXPECT_TRUE(dir.Entries().empty());

    store->Save();
    // The exact listing also catches a temporary file left next to the real one.
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"prefs.json"});
    const std::string saved = ReadBytes(file);

    store->SetInt("Level_unlocked_2", 1);
    store->DeleteKey("name");
    store->DeleteAll();
    // A new value, a deletion and DeleteAll have all been made by now, yet the file still holds
    // the bytes of the last Save.
    EXPECT_TRUE(HasBytes(file, saved));
    store.reset();  // dropping the store does not save either

    store = OpenFileStore(file);
    EXPECT_EQ(store->FindInt("Level_unlocked_1"), 1);
    EXPECT_FALSE(store->HasKey("Level_unlocked_2"));
    EXPECT_EQ(store->FindString("name"), "first");
    store->DeleteAll();
    store->Save();
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"prefs.json"});
    EXPECT_FALSE(OpenFileStore(file)->HasKey("Level_unlocked_1"));
    EXPECT_TRUE(ErrorLines(log).empty());
}

TEST(FileStore, SaveCreatesMissingFolders) {
    TempDir dir;
    const auto file = dir.Path() / "data" / "primeval" / "prefs.json";
    auto store = OpenFileStore(file);
    store->SetFloat("GameTime", 12.5f);
    store->Save();
    EXPECT_EQ(OpenFileStore(file)->FindFloat("GameTime"), 12.5f);
}

TEST(FileStore, DamagedFileIsMovedAsideNeverOverwrittenAndStoreStartsFromDefaults) {
    struct Case {
        const char* name;
        // Holds bytes that a C string could not: the noise case starts with a NUL and gives its
        // length, 3 escaped bytes plus the 7 letters of "garbage" making 10.
        std::string bytes;
        const char* reasonFragment;
    };
    // Besides broken JSON, the cases cover well-formed JSON of the wrong shape. 2147483648 is one
    // more than the largest 32-bit integer, and \xc3 opens a two-byte UTF-8 sequence that \x28
    // cannot finish.
    const Case cases[] = {
        {"binary noise", std::string("\x00\xff\x13garbage", 10), "parse error"},
        {"truncated", R"({"int": {"Level_unlocked_1": 1)", "parse error"},
        {"invalid UTF-8 in a string", "{\"string\": {\"a\": \"\xc3\x28\"}}", "parse error"},
        {"array at the top", "[1, 2, 3]", "expected an object"},
        {"unknown member", R"({"int": {}, "ints": {"a": 1}})", "unknown member \"ints\""},
        {"section not an object", R"({"float": [1.5]})", "\"float\" is array"},
        {"int given as text", R"({"int": {"Level_unlocked_1": "1"}})", "int \"Level_unlocked_1\""},
        {"int out of range", R"({"int": {"a": 2147483648}})", "not a 32-bit integer"},
        {"int with a fraction", R"({"int": {"a": 1.5}})", "not a 32-bit integer"},
        {"float beyond float range", R"({"float": {"a": 1e300}})", "float \"a\" is not a float"},
        {"float as unknown text", R"({"float": {"a": "fast"}})", "float \"a\" is not a float"},
        {"string as number", R"({"string": {"a": 3}})", "string \"a\" is not a string"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const auto file = dir / "prefs.json";
        WriteBytes(file, c.bytes);

        LogCapture log;
        auto store = OpenFileStore(file);
        auto aside = dir.AsideCopiesOf(file);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(HasBytes(aside[0], c.bytes));
        auto errors = ErrorLines(log);
        ASSERT_EQ(errors.size(), 1u);
        const std::string& line = errors[0]->text;
        // The trailing space matters: the aside path begins with the file's own path followed by
        // ".damaged-", so without the space that path alone would satisfy the check.
        EXPECT_NE(line.find(file.string() + " "), std::string::npos) << line;
        EXPECT_NE(line.find(aside[0].string()), std::string::npos) << line;
        EXPECT_NE(line.find(c.reasonFragment), std::string::npos) << line;
        EXPECT_NE(line.find("starting with defaults"), std::string::npos) << line;
        // Nothing is salvaged, not even in the truncated case, where the value of Level_unlocked_1
        // stands before the text breaks off.
        EXPECT_FALSE(store->HasKey("Level_unlocked_1"));
        EXPECT_FALSE(store->HasKey("a"));

        store->SetInt("Level_unlocked_1", 1);
        store->Save();
        EXPECT_TRUE(HasBytes(aside[0], c.bytes));
        EXPECT_EQ(OpenFileStore(file)->FindInt("Level_unlocked_1"), 1);
        // Still the one line from the first open: the file written by Save is read back without
        // complaint.
        EXPECT_EQ(ErrorLines(log).size(), 1u);
    }
}

TEST(FileStore, FileThatCannotBeReadIsLeftInPlaceAndNeverReplaced) {
    TempDir dir;
    const auto file = dir / "prefs.json";
    // A directory in the file's place cannot be read as a file by any user, whereas permission
    // bits would not stop root. The file inside makes a replacement noticeable.
    std::filesystem::create_directory(file);
    WriteBytes(file / "keep", "player's things");
    LogCapture log;
    auto store = OpenFileStore(file);
    auto errors = ErrorLines(log);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0]->text.find("cannot read " + file.string()), std::string::npos) << errors[0]->text;
    EXPECT_TRUE(dir.AsideCopiesOf(file).empty());

    store->SetInt("Level_unlocked_1", 1);
    EXPECT_EQ(store->FindInt("Level_unlocked_1"), 1);
    store->Save();  // refuses, and says so
    // One line from opening and one from the refused Save.
    EXPECT_EQ(ErrorLines(log).size(), 2u);
    EXPECT_TRUE(HasBytes(file / "keep", "player's things"));
}

TEST(FileStore, ReadsWhatAnotherWriterMayPut) {
    // Sections may be missing, a float may be written as an integer, and the non-finite floats are spelled
    // as strings.
    TempDir dir;
    const auto file = dir / "prefs.json";
    WriteBytes(file, R"({"float": {"a": 3, "b": "-Infinity", "c": "NaN"}, "int": {"u": 2147483647}})");
    LogCapture log;
    auto store = OpenFileStore(file);
    EXPECT_TRUE(ErrorLines(log).empty());
    EXPECT_EQ(store->FindFloat("a"), 3.0f);
    EXPECT_EQ(store->FindFloat("b"), -std::numeric_limits<float>::infinity());
    // A missing value turns into 0, which is not a NaN, so the check fails instead of reading an
    // empty optional.
    EXPECT_TRUE(std::isnan(store->FindFloat("c").value_or(0)));
    EXPECT_EQ(store->FindInt("u"), 2147483647);
}

TEST(FileStore, TextThatIsNotUtf8IsSavedReplacedWithAWarning) {
    TempDir dir;
    const auto file = dir / "prefs.json";
    LogCapture log;
    auto store = OpenFileStore(file);
    // In UTF-8, \xe9 opens a three-byte sequence, but the string ends there. Saving puts U+FFFD,
    // the bytes ef bf bd, in its place.
    store->SetString("name", "caf\xe9");
    store->SetInt("money", 10);
    store->Save();
    EXPECT_EQ(log.Count("not valid UTF-8"), 1);
    store = OpenFileStore(file);
    EXPECT_TRUE(ErrorLines(log).empty());
    EXPECT_EQ(store->FindString("name"), "caf\xef\xbf\xbd");
    EXPECT_EQ(store->FindInt("money"), 10);
}

}  // namespace
}  // namespace pe
