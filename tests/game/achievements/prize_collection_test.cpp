// Achievement rows and their prizes, over the main menu's real screen, and a prize collection killed at
// random moments.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>

#include "engine/core/object.h"
#include "engine/core/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "game/achievements/achivements_controll.h"
#include "game/achievements/achivements_unlock.h"
#include "game/core/achievement_events.h"
#include "game/core/vn_game_setting.h"
#include "tests/support/harness.h"
#include "tests/support/temp_dir.h"

namespace {

// Tests the main menu's achievement rows, the messages for reached goals, and prize payment that
// has to survive a kill. The row and message tests drive the menu inside this process through a
// Harness. The kill test runs this same executable again as a child process, which collects prizes
// in a data directory shared with the parent. The child learns that directory from an environment
// variable, and the parent judges the outcome only from the preference file left on disk.
constexpr int kPrizes = 600;
constexpr int kGold = 100;
constexpr const char* kChildDirVariable = "PRIMEVAL_PRIZE_CHILD_DIR";

std::string PrizeKey(int i) { return "prize" + std::to_string(i); }

template <typename T>
T& Named(support::Harness& h, const std::string& name) {
    pe::Object* o = h.Find(name);
    EXPECT_NE(o, nullptr) << name;
    return *o->GetComponent<T>();
}

TEST(AchievementRows, ShowProgressAndPayAReachedPrizeOnceAcrossARestart) {
    support::TempDir dir("rows");
    {
        support::Harness h({.dataDir = dir / "data", .startScene = "MainMenu"});
        pe::Prefs::Main().SetFloat("Triceratops", 3.75f);  // of 10
        // Both values are stored before the scene is loaded again, so its rows are built from
        // them: 3.75 of 10 gives 37.5% and a fill of 0.375.
        pe::Prefs::Main().SetFloat("accuracy", 5);         // of 5: reached
        h.LoadScene("MainMenu");
        h.Step(2);
        ASSERT_TRUE(h.Click("StatisticButton"));
        EXPECT_EQ(*h.Text("TriceratopsProgress"), "37.5%");
        EXPECT_FLOAT_EQ(Named<pe::Image>(h, "TriceratopsBar").fillAmount(), 0.375f);
        EXPECT_FALSE(Named<pe::Button>(h, "TriceratopsPrize").interactable);
        EXPECT_EQ(*h.Text("accuracyProgress"), "Done");
        EXPECT_EQ(*h.Text("accuracyAmount"), "200");
        const int before = VnGameSetting::Money();
        ASSERT_TRUE(h.Click("accuracyPrize"));
        EXPECT_EQ(VnGameSetting::Money(), before + 200);
        EXPECT_EQ(*h.Text("accuracyAdded"), "+200");
        // A stale button (or a second tap that beats the hide) finds the prize collected.
        Named<AchivementsUnlock>(h, "Achievement_accuracy").GetPrize();
        EXPECT_EQ(VnGameSetting::Money(), before + 200);
        // An unreached goal pays nothing, even when its operation is called.
        Named<AchivementsUnlock>(h, "Achievement_Triceratops").GetPrize();
        EXPECT_EQ(VnGameSetting::Money(), before + 200);
    }
    // The first harness ended with its scope, so this one knows only what was written to the
    // shared data directory.
    support::Harness h({.dataDir = dir / "data", .startScene = "MainMenu"});
    h.Step(2);
    ASSERT_TRUE(h.Click("StatisticButton"));
    EXPECT_EQ(h.Find("accuracyPrize"), nullptr) << "the collected prize is offered again";
    EXPECT_EQ(VnGameSetting::Money(), 200);
}

TEST(AchievementMessages, GoalsReachedTogetherEachShowForTheirFullTime) {
    support::Harness h({.startScene = "MainMenu"});
    h.Step(2);
    auto* controller = dynamic_cast<AchivementsControll*>(AchievementEvents::instance.Get());
    ASSERT_NE(controller, nullptr);
    pe::Object& message = *controller->massageObject;
    // Two goals of one shot: the 100th shot and a streak of five hits.
    pe::Prefs::Main().SetFloat("shotall", 99);
    // The controller keeps its own count beside the stored one, so both are set to 99 and a single
    // event makes 100.
    for (auto& a : controller->achivements)
        if (a.key == "shotall") a.value = 99;
    // The streak is completed before the 100th shot, which fixes the order of the two titles
    // checked below.
    for (int i = 0; i < 5; ++i) controller->Event("accuracy", 1);
    controller->Event("shotall", 1);
    h.Step(1);
    EXPECT_TRUE(message.activeSelf());
    EXPECT_EQ(controller->title->text, "Sharpshooter");
    // Each message has 3 s. About 2.9 s in, the first still shows; at 3.1 s the second has
    // replaced it; at 6.1 s both are over.
    h.StepSeconds(2.9);
    EXPECT_EQ(controller->title->text, "Sharpshooter");
    h.StepSeconds(0.2);
    EXPECT_TRUE(message.activeSelf());
    EXPECT_EQ(controller->title->text, "Trigger finger");
    h.StepSeconds(3);
    EXPECT_FALSE(message.activeSelf());
    // A reached goal counts no more.
    controller->Event("accuracy", 1);
    h.Step(1);
    EXPECT_FALSE(message.activeSelf());
}

// Run only as the child of the test below: collects every prize from the first, again and again.
TEST(PrizeCollection, DISABLED_ChildCollectsEveryPrize) {
    const char* dir = std::getenv(kChildDirVariable);
    ASSERT_NE(dir, nullptr);
    support::Harness h({.dataDir = dir, .installContent = false});
    VnGameSetting::ReadPrefs();
    // Each run starts again at prize 0, so prizes taken in an earlier run are asked for again and
    // must add nothing. The money can therefore never pass 600 * 100 = 60000.
    for (int i = 0; i < kPrizes; ++i) AchivementsUnlock::CollectPrize(PrizeKey(i), 1, kGold);
}

TEST(PrizeCollection, AKillAtAnyMomentNeitherPaysTwiceNorLosesAPaidPrize) {
    support::TempDir dir("prize");
    const auto data = dir.path() / "data";
    std::mt19937 random(20270101);
    int collected = 0;
    // Opens the store afresh and compares two independent records: 37 taken flags must go with
    // exactly 3700 money. More money means a prize paid twice, less means a flag saved without its
    // pay.
    auto check = [&](const char* when) {
        auto store = pe::OpenPreferenceStore(runtime::PreferenceFile(data));
        int taken = 0;
        for (int i = 0; i < kPrizes; ++i) taken += store->GetInt(PrizeKey(i) + "1istaken", 0) == 1 ? 1 : 0;
        EXPECT_EQ(store->GetInt("money", 0), taken * kGold) << when;
        EXPECT_GE(taken, collected) << when << ": a collected prize was lost";
        collected = taken;
    };
    auto runChild = [&](bool kill) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Set after the fork, so only the child's environment changes.
            setenv(kChildDirVariable, data.c_str(), 1);
            const std::string self = "/proc/self/exe";
            // The exec gives the child a fresh process image, free of the parent's test state. The
            // filter picks the one disabled test, which needs the extra flag to run at all.
            execl(self.c_str(), self.c_str(), "--gtest_also_run_disabled_tests",
                  "--gtest_filter=PrizeCollection.DISABLED_ChildCollectsEveryPrize",
                  static_cast<char*>(nullptr));
            // Reached only if execl fails. _exit leaves without running the destructors of the
            // copied parent, such as that of the temporary directory.
            _exit(127);
        }
        if (kill) {
            // The delay is anywhere below 0.4 s, so a kill may fall during start-up, in the middle
            // of a write or after the last prize.
            std::this_thread::sleep_for(std::chrono::microseconds(random() % 400'000));
            ::kill(child, SIGKILL);
        }
        int status = 0;
        // The child must be gone before check opens the same store.
        waitpid(child, &status, 0);
        if (!kill) {
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
    };
    for (int round = 0; round < 16; ++round) {
        runChild(true);
        check(("after kill " + std::to_string(round)).c_str());
    }
    // One undisturbed run completes whatever the 16 kills left undone.
    runChild(false);
    check("after a full run");
    EXPECT_EQ(collected, kPrizes);
}

}  // namespace
