/*
 * Tests that a group of writes lands whole or not at all. One test reopens both kinds of store
 * after a batch, one makes the disk refuse a batch, and one kills a process that is busy buying.
 * They share the idea of a purchase, a new balance plus an unlock, because a half-kept batch then
 * shows up as a mismatch between the two.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "engine/core/prefs.h"
#include "tests/engine/prefs/prefs_test_util.h"

namespace pe {
namespace {

using testing::ErrorLines;
using testing::RunInChild;
using testing::TempDir;

// "money" overwrites a value the tests set beforehand, while the other two keys are new, so both
// replacing and inserting are covered.
const std::vector<PrefWrite> kPurchase = {PrefWrite::Int("money", 250), PrefWrite::String("gun3", "unlock"),
                                          PrefWrite::Float("spent", 1.5f)};

TEST(WriteTogether, EveryStoreKeepsTheWholeBatchAcrossAReopen) {
    TempDir dir;
    struct Case {
        const char* name;
        // Kept as a function because each case opens the same path twice.
        std::function<std::unique_ptr<PreferenceStore>()> open;
    };
    const auto db = dir / "prefs.db";
    const auto json = dir / "prefs.json";
    for (const Case& c : {Case{"sqlite", [&] { return OpenPreferenceStore(db); }},
                          Case{"file", [&] { return OpenFileStore(json); }}}) {
        {
            // This block destroys the first store, so the reads after it come from a newly opened
            // one.
            auto store = c.open();
            store->SetInt("money", 900);
            ASSERT_TRUE(store->WriteTogether(kPurchase)) << c.name;
            EXPECT_EQ(store->FindInt("money"), 250) << c.name;
            store->Save();
        }
        auto store = c.open();
        EXPECT_EQ(store->FindInt("money"), 250) << c.name;
        EXPECT_EQ(store->FindString("gun3"), "unlock") << c.name;
        EXPECT_EQ(store->FindFloat("spent"), 1.5f) << c.name;
    }
}

TEST(WriteTogether, ABatchTheDiskRefusesChangesNothing) {
    TempDir dir;
    const auto file = dir / "prefs.db";
    std::string result = RunInChild([&]() -> std::string {
        auto store = OpenPreferenceStore(file);
        store->SetInt("money", 900);
        // A file size limit of zero makes the log's append fail, as a full disk would.
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{0, RLIM_INFINITY};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return "setrlimit failed";
        LogCapture log;
        if (store->WriteTogether(kPurchase)) return "the refused batch reported success";
        // One line for the whole batch, not one for each of its three writes.
        if (ErrorLines(log).size() != 1) return "expected one error line";
        if (ErrorLines(log)[0]->text.find("\"gun3\"") == std::string::npos) return "the line names no key";
        if (store->FindInt("money") != 900 || store->HasKey("gun3") || store->HasKey("spent"))
            return "reads show part of the refused batch";
        return "ok";
    });
    EXPECT_EQ(result, "ok");

    auto store = OpenPreferenceStore(file);
    EXPECT_EQ(store->FindInt("money"), 900);
    EXPECT_FALSE(store->HasKey("gun3"));
}

// A child buys item after item, each a debit and an unlock in one batch, until it is killed at a random
// moment. Whenever it dies, the balance must match the unlocks exactly: no gold gone without its item, no
// item without its price.
TEST(WriteTogether, AKilledPurchaseLeavesTheOldOrTheNewStateNeverAMix) {
    TempDir dir;
    constexpr int32_t kStart = 100000;
    constexpr int32_t kPrice = 7;
    // The fixed seed repeats the delays, though where a kill lands still depends on scheduling.
    std::mt19937 random(20270101);
    std::uniform_int_distribution<int> killAfterMicros(0, 30000);
    int purchasesSeen = 0;
    for (int round = 0; round < 40; ++round) {
        const auto file = dir / ("round" + std::to_string(round) + ".db");
        {
            // Closed before the fork, because an SQLite connection must not be carried into a
            // child process.
            auto store = OpenPreferenceStore(file);
            store->SetInt("money", kStart);
        }
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            auto store = OpenPreferenceStore(file);
            char go = 'g';
            // Sent after the store is open, so the delay of up to 30 ms is spent on purchases and
            // not on opening.
            ssize_t ignored = write(ready[1], &go, 1);
            (void)ignored;
            for (int item = 0;; ++item) {
                // Each price comes off the balance just stored: item 0 leaves 99993, item 1 leaves
                // 99986.
                const int32_t money = store->GetInt("money");
                store->WriteTogether({PrefWrite::Int("money", money - kPrice),
                                      PrefWrite::String("item" + std::to_string(item), "unlock")});
            }
        }
        close(ready[1]);
        char go = 0;
        ASSERT_EQ(read(ready[0], &go, 1), 1);
        close(ready[0]);
        usleep(static_cast<useconds_t>(killAfterMicros(random)));
        kill(child, SIGKILL);
        // Wait until the child is really gone, and its file locks with it, before opening the
        // database here.
        waitpid(child, nullptr, 0);

        auto store = OpenPreferenceStore(file);
        int owned = 0;
        while (store->FindString("item" + std::to_string(owned)) == "unlock") ++owned;
        // The count stops at the first missing item, so also look one past it for a gap. With 3
        // owned, item3 is missing and item4 must be too.
        EXPECT_FALSE(store->HasKey("item" + std::to_string(owned + 1))) << "round " << round;
        // For 3 items the balance must be 100000 - 21 = 99979.
        EXPECT_EQ(store->GetInt("money"), kStart - kPrice * owned)
            << "round " << round << ", " << owned << " items";
        purchasesSeen += owned;
    }
    // The kills must have landed among purchases, not all before the first one.
    EXPECT_GT(purchasesSeen, 0);
}

}  // namespace
}  // namespace pe
