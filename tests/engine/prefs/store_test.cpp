// Behaviour every store shares, run against each of them. "Reopen" saves, drops the store and opens the
// same file again, so what is checked afterwards came from disk.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "tests/engine/prefs/prefs_test_util.h"

namespace pe {
namespace {

using testing::TempDir;

// One kind of store under test. open gets a folder, not a file, so each kind can pick its own file
// name; persistent says whether opening again can bring values back.
struct StoreType {
    const char* name;
    std::function<std::unique_ptr<PreferenceStore>(const std::filesystem::path&)> open;
    bool persistent;
};

const StoreType kStoreTypes[] = {
    {"Sqlite", [](const auto& dir) { return OpenPreferenceStore(dir / "prefs.db"); }, true},
    {"File", [](const auto& dir) { return OpenFileStore(dir / "prefs.json"); }, true},
    {"Memory", [](const auto&) { return MakeMemoryStore(); }, false},
};

// Each TEST_P below runs once for each entry of kStoreTypes, with a new folder, log and store each
// time.
class StoreTest : public ::testing::TestWithParam<StoreType> {
  protected:
    void SetUp() override { store = GetParam().open(dir.Path()); }

    void Reopen() {
        // A memory store opened again would be empty, so it is kept and the checks run on the live
        // one.
        if (!GetParam().persistent) return;
        // The file store needs Save to put its changes on disk. The old store is then closed
        // before the same file is opened again, so the two never share it.
        store->Save();
        store.reset();
        store = GetParam().open(dir.Path());
    }

    // The order matters: members are destroyed in reverse, so the store closes before its folder
    // is removed.
    TempDir dir;
    LogCapture log;
    std::unique_ptr<PreferenceStore> store;
};

TEST_P(StoreTest, KeepsKindsApartUnderOneKey) {
    // A level's completion mark and a weapon's use counter share the key "3".
    store->SetInt("3", 7);
    store->SetString("3", "unlock");
    store->SetInt("3", 8);  // overwriting one kind leaves the other alone

    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "before reopening" : "after reopening");
        EXPECT_EQ(store->FindInt("3"), 8);
        EXPECT_EQ(store->FindString("3"), "unlock");
        // The stored int 8 is not converted: no float was set, so Find gives nothing and Get the
        // caller's default.
        EXPECT_EQ(store->FindFloat("3"), std::nullopt);
        EXPECT_EQ(store->GetFloat("3", 2.5f), 2.5f);
        EXPECT_EQ(store->KindsOf("3"), (std::vector<PrefKind>{PrefKind::Int, PrefKind::String}));
        EXPECT_TRUE(store->HasKey("3"));
        EXPECT_FALSE(store->HasKey("4"));
        Reopen();
    }
    EXPECT_TRUE(testing::ErrorLines(log).empty());
}

TEST_P(StoreTest, ReadsBackEveryKindAfterReopening) {
    struct Entry {
        std::string key;
        int32_t number;
        std::string text;
    };
    // Covers both ends of the int range, empty text, an empty key, SQL and JSON quoting,
    // multi-byte UTF-8 and embedded NULs. The last need a length: "nul", the NUL and "inside" are
    // 3 + 1 + 6 = 10 bytes.
    const std::vector<Entry> entries = {
        {"money", std::numeric_limits<int32_t>::max(), "plain"},
        {"expirience", std::numeric_limits<int32_t>::min(), ""},
        {"", 0, "empty key"},
        {"'); DROP TABLE prefs; --", -1, "\"quoted\" \\ 'text'\n"},
        {"Ärger 🦖", 42, "Tyrannosaurus 🦖 Größe"},
        {std::string("nul\0inside", 10), 5, std::string("a\0b", 3)},
    };
    for (const Entry& e : entries) {
        store->SetInt(e.key, e.number);
        store->SetFloat(e.key, 0.25f);
        store->SetString(e.key, e.text);
    }
    Reopen();
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.key);
        EXPECT_EQ(store->FindInt(e.key), e.number);
        EXPECT_EQ(store->FindFloat(e.key), 0.25f);
        EXPECT_EQ(store->FindString(e.key), e.text);
    }
    EXPECT_TRUE(testing::ErrorLines(log).empty());
}

TEST_P(StoreTest, FloatsRoundTripExactly) {
    // 1/3 comes back changed if it is written with too few digits, and 16777217 is 2^24 + 1, which
    // a float already rounds to 16777216.
    const float values[] = {0.1f,
                            1.0f / 3.0f,
                            -0.0f,
                            16777217.0f,
                            std::numeric_limits<float>::min(),
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(),
                            -std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN()};
    for (size_t i = 0; i < std::size(values); ++i) store->SetFloat(pe::Fmt("f{}", i), values[i]);
    Reopen();
    for (size_t i = 0; i < std::size(values); ++i) {
        std::optional<float> read = store->FindFloat(pe::Fmt("f{}", i));
        ASSERT_TRUE(read) << "f" << i;
        // NaN is not equal to itself, so it is tested apart. The rest compare bit by bit, as ==
        // would accept 0.0 for -0.0.
        if (std::isnan(values[i])) {
            EXPECT_TRUE(std::isnan(*read)) << "f" << i << " read " << *read;
        } else {
            EXPECT_EQ(0, std::memcmp(&*read, &values[i], sizeof(float)))
                << "f" << i << " wrote " << values[i] << " read " << *read;
        }
    }
    EXPECT_TRUE(testing::ErrorLines(log).empty());
}

TEST_P(StoreTest, DeleteKeyRemovesEveryKindOfThatKeyOnly) {
    store->SetInt("gun", 2);
    store->SetFloat("gun", 1.5f);
    store->SetString("gun", "rifle");
    // This key begins with "gun", so deleting by prefix would take it too.
    store->SetInt("gun2IsUsed", 1);

    store->DeleteKey("gun");
    store->DeleteKey("never stored");
    Reopen();
    EXPECT_FALSE(store->HasKey("gun"));
    EXPECT_EQ(store->GetInt("gun", -1), -1);
    EXPECT_EQ(store->GetString("gun", "none"), "none");
    EXPECT_EQ(store->FindInt("gun2IsUsed"), 1);
}

TEST_P(StoreTest, DeleteAllEmptiesTheStoreAndLaterWritesStay) {
    store->SetInt("money", 100);
    store->SetFloat("sound_vol", 0.5f);
    store->SetString("namestars", "Location01");
    store->DeleteAll();
    // Written after DeleteAll, so it must survive. Its value 0 also shows that a stored zero
    // differs from a missing key.
    store->SetInt("sound", 0);
    Reopen();
    EXPECT_FALSE(store->HasKey("money"));
    EXPECT_FALSE(store->HasKey("sound_vol"));
    EXPECT_FALSE(store->HasKey("namestars"));
    EXPECT_EQ(store->FindInt("sound"), 0);
}

// The names become part of each test's name, where GoogleTest allows letters, digits and
// underscores and wants no two alike.
INSTANTIATE_TEST_SUITE_P(AllStores, StoreTest, ::testing::ValuesIn(kStoreTypes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pe
