/*
 * Builds small hunting missions from lists of goals, feeds them scores, door events and elapsed
 * time, and checks the goal rows, stars, money and the win or loss that result. Stored money or
 * stars a test depends on are set before `BuildMission`, and the mission is then driven through
 * `m.logic` or the `PickUpEvents` events. Progress text and `done` flags follow a score at once,
 * while the exit, the row animations and the menu state need the harness to step time forward.
 * That is why many checks sit behind `StepSeconds`, and why swapping a check with a step changes
 * what is tested.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/core/events/pick_up_events.h"
#include "game/core/vn_game_setting.h"
#include "game/level/flag.h"
#include "tests/game/level/mission_fixture.h"

namespace {

using hunt_test::Goal;
using hunt_test::MissionOf;
using support::Harness;

// Seconds until a done goal's completion image has filled and the mission is checked.
constexpr double kCheckAfterSeconds = VnGameLogics::kRowHoldSeconds + 1.1;

// Calls `OnWon` directly, so the unscored Triceratops goal does not hold the mission back and the
// star sum is tested by itself. With 100 s left and a bonus of 3 the sum is 3 + 3 = 6, cut to 5.
// With 50 s left, a bonus of 1 and 4 stars stored, the run earns 2 and the 4 stay.
TEST(MissionRules, StarsFollowTheTimeLeftPlusBonusesCappedAtFiveAndTheBestIsKept) {
    struct Case {
        float secondsLeft;
        int stored;      // stars already stored under the mission's key
        bool bonusDone;  // the optional goal worth `bonus` stars was done
        int bonus;
        int expectedStored;
    };
    // Four minutes: more than 80 s left earns 3, more than 60 s 2, else 1.
    const Case cases[] = {
        {100, 0, false, 1, 3}, {81, 0, false, 1, 3}, {80, 0, false, 1, 2},  {70, 0, false, 1, 2},
        {60, 0, false, 1, 1},  {50, 0, false, 1, 1}, {100, 0, true, 1, 4},  {100, 0, true, 3, 5},
        {50, 0, true, 2, 3},   {50, 4, true, 1, 4},  {100, 2, false, 1, 3},
    };
    // A mission that has ended takes no second outcome, so each case needs its own harness and
    // mission.
    for (const Case& c : cases) {
        Harness h({.installContent = false});
        hunt_test::LogCapture log;
        h.prefs().SetInt(hunt_test::kStarKey, c.stored);
        auto m = hunt_test::BuildMission(
            h, MissionOf({Goal(1, "Triceratops"), Goal(1, "Headshot", true, c.bonus, true)}));
        // A bonus counts once its goal is done: the case with 100 s left and an undone goal worth
        // 1 stays at 3 stars.
        if (c.bonusDone) m.logic->Scoring("Headshot", 1);
        // Set after the build with no step before `OnWon`, so the limits are hit exactly: 81 must
        // give 3 stars and 80 must give 2.
        m.logic->timerWork.timeInSecondsP = c.secondsLeft;
        m.logic->OnWon();
        EXPECT_EQ(h.prefs().GetInt(hunt_test::kStarKey), c.expectedStored)
            << c.secondsLeft << " s left, stored " << c.stored << ", bonus " << (c.bonusDone ? c.bonus : 0);
    }
}

// The optional goal is done from the start, is broken after the exit has opened, and must neither
// shut the exit nor open it a second time.
TEST(MissionRules, OptionalNoMissGoalAroundAMissDoesNotCloseTheExit) {
    Harness h({.installContent = false});
    hunt_test::LogCapture log;
    int markers = 0;
    // Adds 1 for a call with true and 0 for false, so hiding the marker would not change the
    // count.
    struct Marker {
        int* n;
        void Show(bool on) { *n += on; }
    } marker{&markers};
    PickUpEvents::ShowLeftDoorHUD.Add(&marker, &Marker::Show);
    auto m = hunt_test::BuildMission(h, MissionOf({Goal(2, "Triceratops"), Goal(1, "miss", true, 1)}));
    // A reference, not a copy, so the later check sees the value after the miss.
    const Task& miss = m.logic->mission.task[1];
    EXPECT_TRUE(miss.done) << "scored +1 at the start";
    EXPECT_EQ(m.logic->missionText[1]->text, "1/1");

    m.logic->Scoring("Triceratops", 1);
    EXPECT_EQ(m.logic->missionText[0]->text, "1/2");
    m.logic->Scoring("Triceratops", 1);
    EXPECT_EQ(m.logic->missionText[0]->text, "2/2");
    EXPECT_FALSE(m.logic->exit) << "the row's completion image fills first";
    h.StepSeconds(kCheckAfterSeconds);
    EXPECT_TRUE(m.logic->exit);
    EXPECT_EQ(markers, 1);

    // The goal started at 1, so the miss leaves 1 - 10 = -9, which the text shows unclamped.
    m.logic->Scoring("miss", -10);
    EXPECT_EQ(m.logic->missionText[1]->text, "-9/1");
    EXPECT_FALSE(miss.done);
    // Waits as long as a completed row would need, so a new check of the goals has time to run
    // before the exit is looked at again.
    h.StepSeconds(kCheckAfterSeconds);
    EXPECT_TRUE(m.logic->exit);
    EXPECT_GE(m.logic->doneProgres, m.logic->RequiredGoals());
    PickUpEvents::leftDoorEvent.Raise(true);
    h.Step(2);
    EXPECT_EQ(m.menu.menu->State(), NGameMenuState::Win);
    // The event holds a pointer to the local `marker`, so the handler has to be removed before the
    // test returns.
    PickUpEvents::ShowLeftDoorHUD.Remove(&marker, &Marker::Show);
    EXPECT_EQ(markers, 1) << "the exit opens once";
}

// The no-miss goal holds from the start until a miss breaks it: its row stays in view with its tick (a
// reached goal's row fades away once its tick has filled), and a miss takes the tick, not the row.
TEST(MissionRules, TheNoMissRowStaysInViewUntilTheEnd) {
    Harness h({.installContent = false});
    hunt_test::LogCapture log;
    // The fifth argument of `Goal` makes this a flag goal, whose row carries a tick in place of
    // progress text.
    auto m = hunt_test::BuildMission(
        h, MissionOf({Goal(2, "Triceratops"), Goal(1, "miss", true, 1, /*toggle=*/true)}));
    pe::Object* row = m.logic->missionPanels[1].Get();
    ASSERT_NE(row, nullptr);
    // Gives -1 when the row has no `flag` component, a value that matches neither the ticked 1 nor
    // the cleared 0, so a missing tick fails the check instead of passing as empty.
    auto tick = [&] {
        auto marks = row->GetComponentsInChildren<flag>(true);
        return marks.empty() ? -1.0f : marks.front()->object().GetComponent<pe::Image>()->fillAmount();
    };
    // An ordinary done row is hidden after about 6 s, so 15 s leaves ample time for a wrong fade
    // to show.
    h.StepSeconds(15);
    EXPECT_TRUE(row->activeInHierarchy()) << "faded with no shot fired";
    // A row without a `CanvasGroup` has no group alpha to fade, so that counts as fully visible.
    auto* group = row->GetComponent<pe::CanvasGroup>();
    EXPECT_TRUE(!group || group->alpha == 1);
    EXPECT_FLOAT_EQ(tick(), 1);
    m.logic->Scoring("miss", -10);
    h.StepSeconds(1);
    EXPECT_TRUE(row->activeInHierarchy());
    EXPECT_FLOAT_EQ(tick(), 0);
}

// The miss comes before the other required goal is done, so there is never a moment when both
// hold. The exit therefore stays shut, and raising the door event does not win.
TEST(MissionRules, RequiredNoMissGoalIsDoneFromTheStartAndAMissUndoesIt) {
    Harness h({.installContent = false});
    hunt_test::LogCapture log;
    auto m = hunt_test::BuildMission(h, MissionOf({Goal(1, "Triceratops"), Goal(1, "miss")}));
    EXPECT_TRUE(m.logic->mission.task[1].done);
    m.logic->Scoring("miss", -10);
    EXPECT_FALSE(m.logic->mission.task[1].done);
    m.logic->Scoring("Triceratops", 1);
    h.StepSeconds(kCheckAfterSeconds);
    EXPECT_FALSE(m.logic->exit);
    PickUpEvents::leftDoorEvent.Raise(true);
    h.Step(2);
    EXPECT_EQ(m.menu.menu->State(), NGameMenuState::Normal) << "the goals are not done";
}

// Same goals as the test before, but here the miss comes after the mission was found complete.
// `exit` is kept from then on and is not worked out again from the goals, so the door still wins
// at -9/1.
TEST(MissionRules, AMissAfterEveryRequiredGoalWasDoneKeepsTheMissionComplete) {
    Harness h({.installContent = false});
    hunt_test::LogCapture log;
    auto m = hunt_test::BuildMission(h, MissionOf({Goal(1, "Triceratops"), Goal(1, "miss")}));
    m.logic->Scoring("Triceratops", 1);
    h.StepSeconds(kCheckAfterSeconds);
    ASSERT_TRUE(m.logic->exit);
    m.logic->Scoring("miss", -10);
    EXPECT_EQ(m.logic->missionText[1]->text, "-9/1");
    EXPECT_TRUE(m.logic->exit);
    m.logic->PickUpDoor(true);
    h.Step(2);
    EXPECT_EQ(m.menu.menu->State(), NGameMenuState::Win);
}

// The keys overlap on purpose: "skinFox" contains both "skin" and "Fox", and "Skin" differs from
// "skin" by case alone. Three exact matches give 3/5, and a prefix or caseless match would push
// the count higher.
TEST(MissionRules, ScoringMatchesKeysExactlyAndOnlyGoalsInUse) {
    Harness h({.installContent = false});
    hunt_test::LogCapture log;
    auto m = hunt_test::BuildMission(
        h, MissionOf({Goal(5, "skin"), Goal(0, "Fox"), Goal(2, "skinFox"), Goal(1, "0", false, 0, true)}));
    m.logic->Scoring("skin", 1);
    m.logic->Scoring("skin", 1);
    m.logic->Scoring("skin", 1);
    m.logic->Scoring("Skin", 1);
    m.logic->Scoring("Fox", 1);
    m.logic->Scoring("skinFox", 1);
    EXPECT_EQ(m.logic->missionText[0]->text, "3/5");
    EXPECT_EQ(m.logic->mission.task[1].value, 0) << "a goal of count 0 is not in this mission";
    EXPECT_EQ(m.logic->missionText[2]->text, "1/2");
    // The goal of count 0 still takes a place in the list, so panel and task indexes stay equal;
    // its panel is merely inactive.
    EXPECT_FALSE(m.logic->missionPanels[1]->activeSelf());
    EXPECT_TRUE(m.logic->missionPanels[0]->activeSelf());
    EXPECT_FALSE(m.logic->missionPanels[3]->child(1)->activeSelf()) << "a flag goal shows no progress text";
    // A flag goal's image is full as soon as it is scored, with no step in between, unlike the
    // delayed fill of a counted goal's row.
    m.logic->Scoring("0", 1);
    EXPECT_FLOAT_EQ(m.logic->missionPanels[3]->child(2)->GetComponent<pe::Image>()->fillAmount(), 1.0f);
}

TEST(MissionRules, ADoneGoalsRowFillsThenFadesAndHides) {
    Harness h({.installContent = false});
    hunt_test::LogCapture log;
    auto m = hunt_test::BuildMission(h, MissionOf({Goal(1, "Triceratops"), Goal(1, "Fox")}));
    pe::Object* row = m.logic->missionPanels[0].Get();
    auto* fill = row->child(2)->GetComponent<pe::Image>();
    m.logic->Scoring("Triceratops", 1);
    h.StepSeconds(2.9);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.0f);
    h.StepSeconds(0.6);
    EXPECT_NEAR(fill->fillAmount(), 0.5f, 0.05f);
    h.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1.0f);
    EXPECT_TRUE(row->activeSelf());
    h.StepSeconds(2.1);
    EXPECT_FALSE(row->activeSelf()) << "hidden about 6 s after the goal was done";
}

// Separates the payment from its animation: the stored balance goes from 1000 to 1300 on the win,
// while the label still reads 1000 and catches up later.
TEST(MissionRules, RewardIsStoredAtOnceAndCountsIntoTheBalance) {
    Harness h({.installContent = false});
    hunt_test::LogCapture log;
    VnGameSetting::SetMoney(1000);
    // The one goal is optional, so nothing is required and the door wins at once. The last two
    // arguments are the limit of 4 minutes and the reward of 300.
    auto m = hunt_test::BuildMission(h, MissionOf({Goal(1, "Triceratops", true)}, 4, 300));
    m.logic->PickUpDoor(true);
    h.Step();
    EXPECT_EQ(m.menu.menu->State(), NGameMenuState::Win);
    EXPECT_EQ(VnGameSetting::Money(), 1300);
    EXPECT_EQ(h.prefs().GetInt("money"), 1300);
    EXPECT_EQ(m.total->text, "1000");
    EXPECT_EQ(hunt_test::PlayCount(h.world(), "win"), 1);

    // Game time runs at half speed on the win screen.
    std::vector<int> reward, total;
    // Measured on the world's own clock, since the slowed game time would make a count of steps
    // misleading.
    const double start = h.world().time().time;
    while (h.world().time().time - start < 2.2) {
        h.Step();
        // `std::stoi` throws on an empty string, and the reward label may still be empty, so that
        // is read as 0.
        reward.push_back(std::stoi(m.reward->text.empty() ? "0" : m.reward->text));
        total.push_back(std::stoi(m.total->text));
        // At 60 steps a second and half speed a step advances about 0.008 s, so a window of 0.01 s
        // either side of 1.0 s cannot be stepped over.
        if (std::abs(h.world().time().time - start - 1.0) < 0.01) {
            EXPECT_EQ(m.reward->text, "300") << "the reward is held before it is added";
            EXPECT_EQ(m.total->text, "1000");
        }
    }
    EXPECT_EQ(m.reward->text, "0");
    EXPECT_EQ(m.total->text, "1300");
    // The peak must be exactly 300, so counting past the reward fails even if the label settles
    // correctly afterwards.
    EXPECT_EQ(*std::max_element(reward.begin(), reward.end()), 300);
    EXPECT_TRUE(std::is_sorted(total.begin(), total.end())) << "the balance only counts up";
    EXPECT_GT(hunt_test::PlayCount(h.world(), "click"), 20) << "a click on every counting frame";
    EXPECT_EQ(VnGameSetting::Money(), 1300) << "the animation pays nothing more";
}

// The clock shows whole seconds rounded down: just under 60 s reads 00:59, and just under 6 s
// reads 00:05. At that point a second, red label takes over from the normal one.
TEST(MissionRules, TheClockTurnsRedForItsLastSixSecondsAndTheLossFollowsTwoSecondsAfterZero) {
    Harness h({.installContent = false});
    hunt_test::LogCapture log;
    auto m = hunt_test::BuildMission(h, MissionOf({Goal(1, "Triceratops")}, 1));
    EXPECT_EQ(m.clock->text, "00:59");
    h.StepUntil([&] { return m.logic->timerWork.timeInSecondsP <= 6; }, 60 * 60);
    EXPECT_TRUE(m.lastSeconds->object().activeSelf());
    EXPECT_FALSE(m.clock->object().activeSelf());
    EXPECT_EQ(m.lastSeconds->color, pe::Color(1, 0, 0, 1));
    EXPECT_EQ(m.lastSeconds->text, "00:05");
    h.StepUntil([&] { return m.logic->timeoff; });
    EXPECT_EQ(m.lastSeconds->text, "00:00");
    EXPECT_TRUE(m.menu.menu->showNoTimeLabel);
    // 1.9 s and then 0.2 s more bracket the two-second delay: no loss at 1.9 s, a loss by 2.1 s.
    h.StepSeconds(1.9);
    EXPECT_EQ(m.menu.menu->State(), NGameMenuState::Normal);
    h.StepSeconds(0.2);
    EXPECT_EQ(m.menu.menu->State(), NGameMenuState::Loss);
    EXPECT_TRUE(m.menu.noTimeLabel->activeSelf());
    h.StepSeconds(3);
    EXPECT_EQ(hunt_test::PlayCount(h.world(), "lose"), 1);
    EXPECT_EQ(VnGameSetting::Money(), 0);
}

// Reaching the exit in the two seconds between 00:00 and the loss screen does not win.
TEST(MissionRules, AMissionEndsOnce) {
    Harness h({.installContent = false});
    hunt_test::LogCapture log;
    // With nothing required the door would win at any earlier moment, so what stops it here is the
    // clock having run out.
    auto m = hunt_test::BuildMission(h, MissionOf({Goal(1, "Triceratops", true)}, 1));
    h.StepUntil([&] { return m.logic->timeoff; }, 60 * 61);
    m.logic->PickUpDoor(true);
    h.StepSeconds(3);
    EXPECT_EQ(m.menu.menu->State(), NGameMenuState::Loss);
    EXPECT_EQ(VnGameSetting::Money(), 0);
    // Both outcomes are called directly on the ended mission; the sound counts show that neither
    // takes effect again.
    m.logic->OnWon();
    m.logic->OnLost();
    EXPECT_EQ(hunt_test::PlayCount(h.world(), "lose"), 1);
    EXPECT_EQ(hunt_test::PlayCount(h.world(), "win"), 0);
}

// Runs for 90 s to show that the limit of 0 minutes does not end the mission, then wins and
// expects the 3 stars of a fast run.
TEST(MissionRules, AMissionWithoutATimeLimitNeverRunsOutAndEarnsThreeStars) {
    Harness h({.installContent = false});
    hunt_test::LogCapture log;
    auto mission = MissionOf({Goal(1, "Triceratops")}, 0);
    mission.parametersLevel.isInfinite = true;
    auto m = hunt_test::BuildMission(h, mission);
    EXPECT_FALSE(m.clock->enabled());
    h.StepSeconds(90);
    EXPECT_FALSE(m.logic->timeoff);
    EXPECT_EQ(m.menu.menu->State(), NGameMenuState::Normal);
    // The goal is required here, so the completion check has to run before the door can win.
    m.logic->Scoring("Triceratops", 1);
    h.StepSeconds(kCheckAfterSeconds);
    m.logic->PickUpDoor(true);
    h.Step(2);
    EXPECT_EQ(h.prefs().GetInt(hunt_test::kStarKey), 3);
}

// The list goes dark within the door event itself and is back by 0.3 s, so alpha 0 has to be
// checked before any step.
TEST(MissionRules, TheDoorBeforeTheGoalsAreDoneBlinksTheListAndSaysNo) {
    Harness h({.installContent = false});
    hunt_test::LogCapture log;
    auto m = hunt_test::BuildMission(h, MissionOf({Goal(2, "Triceratops")}));
    PickUpEvents::leftDoorEvent.Raise(false);
    EXPECT_FLOAT_EQ(m.goalList->alpha, 1.0f) << "leaving the door does nothing";
    PickUpEvents::leftDoorEvent.Raise(true);
    EXPECT_FLOAT_EQ(m.goalList->alpha, 0.0f);
    h.Step();
    EXPECT_EQ(hunt_test::PlayCount(h.world(), "no"), 1);
    h.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(m.goalList->alpha, 1.0f);
    EXPECT_EQ(m.menu.menu->State(), NGameMenuState::Normal);
}

// The spawn list asks for 3 + 2 = 5 animals, all children of one parent.
TEST(MissionRules, AnimalsArePlacedAtSpawnPointsUnderTheSpawnParent) {
    Harness h({.installContent = false});
    hunt_test::LogCapture log;
    auto mission = MissionOf({Goal(1, "Triceratops")});
    mission.objectSpawn = {{hunt_test::Animal("Triceratops"), 3}, {hunt_test::Animal("Fox"), 2}};
    auto m = hunt_test::BuildMission(h, mission);
    ASSERT_EQ(m.animals->childCount(), 5);
    int foxes = 0;
    for (pe::Object* a : m.animals->children()) {
        foxes += a->name == "Fox";
        pe::Vec3 p = a->position();
        // Takes the nearest multiple of 20 as the base and allows an offset of 0 or 1 from it: x =
        // 21 gives base 20 and offset 1, while x = 25 would give offset 5 and fail.
        float base = std::round(p.x / 20) * 20;
        EXPECT_TRUE(p.x - base == 0 || p.x - base == 1) << p.x;
        EXPECT_TRUE(p.z == 0 || p.z == 1) << p.z;
    }
    EXPECT_EQ(foxes, 2);
}

// The row template is set although there is no mission table, so the absence of rows comes from
// the missing table and not from a missing template.
TEST(MissionRules, WithoutAMissionTableNothingIsMadeAndTheClockStandsStill) {
    Harness h({.installContent = false});
    hunt_test::LogCapture log;
    VnGameLogics* logic = nullptr;
    h.Build("hunt", [&](pe::Scene& s) {
        hunt_test::AddMenu(s);
        logic = &s.Create("Mission").AddComponent<VnGameLogics>();
        logic->missionSpecimen = hunt_test::GoalRow();
    });
    h.StepSeconds(3);
    EXPECT_TRUE(logic->missionPanels.empty());
    EXPECT_FALSE(logic->timeoff);
    EXPECT_TRUE(log.Contains("the hunt has no goals, animals or clock"));
}

}  // namespace
