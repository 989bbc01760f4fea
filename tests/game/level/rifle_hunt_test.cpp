/*
 * Builds a rifle hunt scene in code and plays it through global events: harvests, coins,
 * experience and deaths are raised on `VnEventAggregator`, and time passes by stepping the
 * harness. `BuildHunt` selects the level, creates the scene and runs one step, so a test starts
 * with the animals placed and the countdown running. The hunt has two stages of ending: its own
 * state turns to win or loss at once, and the menu follows after `InvokeTimeWin`. Tests therefore
 * check `hunt.logic->State()` straight after an event and the menu state after further steps.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/core/object.h"
#include "engine/core/prefs.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "game/core/events/vn_event_aggregator.h"
#include "game/core/vn_game_setting.h"
#include "game/level/levels.h"
#include "game/level/pointer.h"
#include "game/level/vn_rifle_level_logic.h"
#include "game/menus/vn_template_ui.h"
#include "tests/game/level/hunt_fixture.h"
#include "tests/support/harness.h"

namespace {

using support::Harness;

// Pointers into the scene that the harness holds. They own nothing, so a `RifleHunt` must not be
// used after its harness or that scene is gone.
struct RifleHunt {
    VnRifleLevelLogic* logic = nullptr;
    hunt_test::MenuObjects menu;
    pe::Label* time = nullptr;
    pe::Label* count = nullptr;
    pe::Image* blood = nullptr;
    pe::Object* gamePanel = nullptr;
    pe::Object* lossPanel = nullptr;
    pe::Object* winPanel = nullptr;
    pe::Object* timeOverLabel = nullptr;
};

// The defaults leave room to spare: 3 + 2 = 5 animals on 8 points. Tests name just the fields they
// change, and designated initializers must keep the order of declaration here.
struct HuntSetup {
    int timeLevel = 120;
    int targets = 3;
    int additional = 2;
    int spawnPoints = 8;
    float invokeTimeWin = 1;
};

// Level 7 of the list: `targets` Triceratops and `additional` foxes on `spawnPoints` points.
RifleHunt BuildHunt(Harness& h, HuntSetup setup = {}) {
    // Chosen before the scene is built, because the hunt reads its level when it starts.
    VnGameSetting::SetThisLevel(7);
    RifleHunt hunt;
    h.Build("Location2_Hunt", [&](pe::Scene& s) {
        auto& levels = s.Create("Levels").AddComponent<Levels>();
        // Index 7 needs eight entries. The reference taken next would dangle if the list were
        // resized again.
        levels.level.resize(8);
        auto& L = levels.level[7];
        L.infoAnimals.animals = {hunt_test::Animal("Triceratops")};
        L.infoAnimals.icon = std::make_shared<const pe::Sprite>(pe::Sprite{"Triceratops", "icons"});
        L.infoAnimals.size = setup.targets;
        L.additionalAnimals.animals = {hunt_test::Animal("Fox")};
        L.additionalAnimals.sizeAdditional = setup.additional;
        L.TimeLevel = setup.timeLevel;
        // The points lie 10 apart along x, so an animal's x alone tells which point it stands on.
        for (int i = 0; i < setup.spawnPoints; ++i) {
            auto& p = s.Create("Spawn" + std::to_string(i));
            p.SetPosition(pe::Vec3(10.0f * static_cast<float>(i), 0, 5));
            p.AddComponent<Pointer>();
        }
        hunt_test::AddSoundPlayer(s);
        hunt.menu = hunt_test::AddMenu(s);
        s.Create("Hub").AddComponent<VnEventAggregator>();
        auto& ui = s.Create("HuntUI");
        auto& screen = ui.AddComponent<VnTemplateUI>();
        hunt.lossPanel = &s.Create("LossPanel", &ui);
        hunt.winPanel = &s.Create("WinPanel", &ui);
        hunt.timeOverLabel = &s.Create("TimeOver", &ui);
        // Hidden at first, so finding it active later proves that running out of time showed it.
        hunt.timeOverLabel->SetActive(false);
        screen.LossPanel = hunt.lossPanel;
        screen.WinPanel = hunt.winPanel;
        screen.timeLabel = hunt.timeOverLabel;
        auto& logic = s.Create("RifleLogic").AddComponent<VnRifleLevelLogic>();
        logic.InvokeTimeWin = setup.invokeTimeWin;
        hunt.time = &s.Create("Time", &ui).AddComponent<pe::Label>();
        hunt.count = &s.Create("Count", &ui).AddComponent<pe::Label>();
        hunt.blood = &s.Create("Blood", &ui).AddComponent<pe::Image>();
        hunt.gamePanel = &s.Create("GamePanel", &ui);
        logic.widgets.timeLabel = hunt.time;
        logic.widgets.animalsProductionLabel = hunt.count;
        logic.widgets.blood = hunt.blood;
        logic.widgets.animalSprite = &s.Create("Icon", &ui).AddComponent<pe::Image>();
        logic.GamePanel = hunt.gamePanel;
        // Red with alpha 0, the colour the blood overlay fades to after a death.
        logic.alphaColor = pe::Color(1, 0, 0, 0);
        hunt.logic = &logic;
    });
    // Places the animals and takes the first countdown step, so tests begin with one step's time
    // already gone.
    h.Step();
    return hunt;
}

// Takes objects without a parent, so a part inside an animal that shares the name is not counted
// as another animal.
std::vector<pe::Object*> Named(Harness& h, const std::string& name) {
    std::vector<pe::Object*> out;
    for (pe::Object* o : h.world().activeScene().Objects())
        if (o->name == name && !o->parent()) out.push_back(o);
    return out;
}

// Five animals with five different x values means no point was used twice. Of the 8 points, 3 then
// remain in `pointer`.
TEST(RifleHunt, PlacesTargetsAndOthersOnDistinctSpawnPointsAndCountsOnlyTargets) {
    Harness h({.installContent = false});
    hunt_test::LogCapture log;
    RifleHunt hunt = BuildHunt(h);
    auto targets = Named(h, "Triceratops");
    auto foxes = Named(h, "Fox");
    ASSERT_EQ(targets.size(), 3u);
    ASSERT_EQ(foxes.size(), 2u);
    std::set<float> xs;
    for (auto* o : targets) xs.insert(o->position().x);
    for (auto* o : foxes) xs.insert(o->position().x);
    EXPECT_EQ(xs.size(), 5u) << "every spawn point is used once";
    EXPECT_EQ(hunt.logic->TargetsHanting.size(), 3u);
    EXPECT_EQ(hunt.count->text, "0/3");
    EXPECT_EQ(hunt.logic->pointer.size(), 3u);

    // The fox is harvested first to show that it leaves the count alone. The checks follow with no
    // step between, so the count and the state change inside the event call.
    VnEventAggregator::resourceHarvested.Raise(foxes[0]);
    EXPECT_EQ(hunt.count->text, "0/3") << "another species does not count";
    VnEventAggregator::resourceHarvested.Raise(targets[0]);
    VnEventAggregator::resourceHarvested.Raise(targets[1]);
    EXPECT_EQ(hunt.logic->State(), VnRifleLevelLogic::GameState::normal);
    VnEventAggregator::resourceHarvested.Raise(targets[2]);
    EXPECT_EQ(hunt.count->text, "3/3");
    EXPECT_EQ(hunt.logic->State(), VnRifleLevelLogic::GameState::win);
    EXPECT_TRUE(hunt.logic->TargetsHanting.empty());
}

// The goal is the number of targets placed: 3 asked for on 2 points are a hunt of 2, which the second
// harvest wins.
TEST(RifleHunt, FewerSpawnPointsThanTargetsMakeTheGoalWhatWasPlaced) {
    Harness h({.installContent = false});
    hunt_test::LogCapture log;
    RifleHunt hunt = BuildHunt(h, {.targets = 3, .additional = 2, .spawnPoints = 2});
    auto targets = Named(h, "Triceratops");
    ASSERT_EQ(targets.size(), 2u);
    // The targets are placed first and take both points, so no fox is left a place.
    EXPECT_TRUE(Named(h, "Fox").empty());
    EXPECT_EQ(hunt.count->text, "0/2");
    EXPECT_TRUE(log.Contains("has room for 2"));
    VnEventAggregator::resourceHarvested.Raise(targets[0]);
    EXPECT_EQ(hunt.logic->State(), VnRifleLevelLogic::GameState::normal);
    VnEventAggregator::resourceHarvested.Raise(targets[1]);
    EXPECT_EQ(hunt.count->text, "2/2");
    EXPECT_EQ(hunt.logic->State(), VnRifleLevelLogic::GameState::win);
}

// The countdown starts one second above `timeLevel` and shows whole seconds rounded down. After
// one step 121 - 1/60 is about 120.98, which reads 02:00.
TEST(RifleHunt, CountdownStartsAt121TurnsRedAt15AndLosesOnceAt0) {
    Harness h({.installContent = false});
    hunt_test::LogCapture log;
    RifleHunt hunt = BuildHunt(h, {.timeLevel = 120, .invokeTimeWin = 1});
    EXPECT_EQ(hunt.time->text, "02:00") << "written on the first countdown step";
    EXPECT_NEAR(hunt.logic->timeInSecondsP, 121 - 1.0 / 60, 1e-3);
    // The limit of 60 * 130 steps covers the roughly 105 s that pass before this text appears.
    h.StepUntil([&] { return hunt.time->text == "00:16"; }, 60 * 130);
    EXPECT_EQ(hunt.time->color, pe::Color(1, 1, 1, 1));
    h.StepUntil([&] { return hunt.time->text == "00:15"; });
    EXPECT_EQ(hunt.time->color, pe::Color(1, 0, 0, 1));
    // One second further on, the colour must still be red, so the change is not limited to the
    // moment of 00:15.
    h.StepUntil([&] { return hunt.time->text == "00:14"; });
    EXPECT_EQ(hunt.time->color, pe::Color(1, 0, 0, 1)) << "the label stays red";
    EXPECT_EQ(hunt.logic->State(), VnRifleLevelLogic::GameState::normal);

    h.StepUntil([&] { return hunt.logic->State() == VnRifleLevelLogic::GameState::loss; });
    EXPECT_EQ(hunt.time->text, "00:00");
    // The hunt ends when the text reaches 00:00, with about one second left on the counter: 121 -
    // 120 = 1. The remainder is then set to 0, as the next check shows.
    EXPECT_NEAR(h.world().time().time, 120.0, 0.05) << "the last second reads 00:00 and ends the hunt";
    EXPECT_EQ(hunt.logic->timeInSecondsP, 0.0f);
    EXPECT_TRUE(hunt.timeOverLabel->activeSelf());
    EXPECT_EQ(log.Count("OnLoss"), 1);

    // The two waits add up to 1.1 s and bracket the delay of 1 s. The hunt itself is already lost,
    // but the menu must not show it yet.
    h.StepSeconds(0.9);
    EXPECT_EQ(hunt.menu.menu->State(), NGameMenuState::Normal) << "the end waits InvokeTimeWin";
    h.StepSeconds(0.2);
    EXPECT_EQ(hunt.menu.menu->State(), NGameMenuState::Loss);
    EXPECT_TRUE(hunt.lossPanel->activeSelf());
    // Three more seconds would expose a loss that is handled again on later steps.
    h.StepSeconds(3);
    EXPECT_EQ(hunt_test::PlayCount(h.world(), "lose"), 1);
    EXPECT_EQ(log.Count("OnLoss"), 1);
}

// Pauses through the menu and not through the hunt, so it also checks that the hunt follows the
// menu's state.
TEST(RifleHunt, PauseStopsTheClockAndHidesTheGamePanel) {
    Harness h({.installContent = false});
    hunt_test::LogCapture log;
    RifleHunt hunt = BuildHunt(h);
    h.StepSeconds(1);
    EXPECT_TRUE(hunt.gamePanel->activeSelf());
    hunt.menu.menu->OnPauseButton_Click();
    // Read after the pause, so the value must stay the same through the next 5 s.
    const float left = hunt.logic->timeInSecondsP;
    h.StepSeconds(5);
    EXPECT_FLOAT_EQ(hunt.logic->timeInSecondsP, left);
    EXPECT_FALSE(hunt.gamePanel->activeSelf());
    hunt.menu.menu->OnPlayBackButton_Click();
    h.StepSeconds(1);
    EXPECT_LT(hunt.logic->timeInSecondsP, left);
    EXPECT_TRUE(hunt.gamePanel->activeSelf());
}

// Earnings are gathered per hunt and added to the stored totals on the win: 100 + 25 + 15 = 140
// money and 20 + 15 = 35 experience.
TEST(RifleHunt, WinAddsTheHuntsEarningsAndMarksTheLevel) {
    Harness h({.installContent = false});
    hunt_test::LogCapture log;
    VnGameSetting::SetMoney(100);
    VnGameSetting::SetExpirience(20);
    RifleHunt hunt = BuildHunt(h, {.targets = 1});
    // The per-hunt sum starts at 0 and leaves out the 100 already owned.
    EXPECT_EQ(VnGameSetting::MoneyLevel(), 0);
    VnEventAggregator::coin.Raise(25);
    VnEventAggregator::coin.Raise(15);
    VnEventAggregator::exp.Raise(15);
    VnEventAggregator::resourceHarvested.Raise(Named(h, "Triceratops")[0]);
    // Slightly more than the default delay of 1 s, after which the win has been carried out.
    h.StepSeconds(1.1);
    EXPECT_EQ(hunt.menu.menu->State(), NGameMenuState::Win);
    EXPECT_EQ(VnGameSetting::Money(), 140);
    EXPECT_EQ(VnGameSetting::Expirience(), 35);
    EXPECT_EQ(VnGameSetting::MoneyLevel(), 40);
    EXPECT_EQ(VnGameSetting::ExpirienceLevel(), 15);
    EXPECT_EQ(h.prefs().GetInt("money"), 140);
    // The level number, written as text, is the key under which the finished level is marked.
    EXPECT_EQ(h.prefs().GetString("7"), "unlock");
    EXPECT_TRUE(hunt.winPanel->activeSelf());
    EXPECT_FALSE(hunt.menu.playBackButton->activeSelf());
    EXPECT_EQ(hunt_test::PlayCount(h.world(), "win"), 1);
}

TEST(RifleHunt, GainsShowTheirLabels) {
    Harness h({.installContent = false});
    hunt_test::LogCapture log;
    RifleHunt hunt = BuildHunt(h);
    // `BuildHunt` connects no labels for gains, so they are created here and have to be assigned
    // before the events are raised.
    auto& coinLabel = hunt.gamePanel->scene().Create("CoinLabel").AddComponent<pe::Label>();
    auto& expLabel = hunt.gamePanel->scene().Create("ExpLabel").AddComponent<pe::Label>();
    hunt.logic->coin.CoinLabel = &coinLabel;
    hunt.logic->experience.ExpLabel = &expLabel;
    VnEventAggregator::coin.Raise(25);
    VnEventAggregator::exp.Raise(10);
    EXPECT_EQ(coinLabel.text, "25!");
    EXPECT_EQ(expLabel.text, "+10!");
    EXPECT_EQ(hunt.logic->coin.coins, 25);
    EXPECT_EQ(hunt.logic->experience.experience, 10);
}

// With a `timeLevel` of 3 the countdown ends after about 3 s and the menu follows 1 s later, well
// inside the 6 s stepped. The totals stay at 100 and 20, and the per-hunt sums are back at 0.
TEST(RifleHunt, LossDiscardsTheHuntsEarnings) {
    Harness h({.installContent = false});
    hunt_test::LogCapture log;
    VnGameSetting::SetMoney(100);
    VnGameSetting::SetExpirience(20);
    RifleHunt hunt = BuildHunt(h, {.timeLevel = 3});
    VnEventAggregator::coin.Raise(25);
    VnEventAggregator::exp.Raise(5);
    h.StepSeconds(6);
    EXPECT_EQ(hunt.menu.menu->State(), NGameMenuState::Loss);
    EXPECT_EQ(VnGameSetting::Money(), 100);
    EXPECT_EQ(VnGameSetting::Expirience(), 20);
    EXPECT_EQ(VnGameSetting::MoneyLevel(), 0);
    EXPECT_EQ(VnGameSetting::ExpirienceLevel(), 0);
    EXPECT_EQ(h.prefs().GetString("7"), "");
}

TEST(RifleHunt, DeathStartsTheBloodAndLosesAfterTheDelay) {
    Harness h({.installContent = false});
    hunt_test::LogCapture log;
    RifleHunt hunt = BuildHunt(h);
    pe::Object* killer = Named(h, "Fox")[0];
    std::vector<pe::Object*> reported;
    // Records what the death event passes on, to check that the killer arrives once and unchanged.
    struct Listener {
        std::vector<pe::Object*>* out;
        void Died(pe::Object* o) { out->push_back(o); }
    } listener{&reported};
    VnEventAggregator::death.Add(&listener, &Listener::Died);
    // Goes through the aggregator's instance, which exists because `BuildHunt` adds one to the
    // scene.
    VnEventAggregator::instance->Death(killer);
    // The event would otherwise keep a pointer to the local `listener` after the test has
    // returned.
    VnEventAggregator::death.Remove(&listener, &Listener::Died);
    EXPECT_THAT(reported, ::testing::ElementsAre(killer));
    EXPECT_EQ(hunt.logic->State(), VnRifleLevelLogic::GameState::loss);
    // The overlay is fully opaque within the same call; the fade needs steps.
    EXPECT_EQ(hunt.blood->color, pe::Color(1, 0, 0, 1));
    h.Step(10);
    EXPECT_LT(hunt.blood->color.w, 0.5f) << "the overlay fades towards alphaColor";
    EXPECT_EQ(hunt.menu.menu->State(), NGameMenuState::Normal);
    // With the 10 steps before it this comes to about 1.17 s, past the delay of 1 s.
    h.StepSeconds(1);
    EXPECT_EQ(hunt.menu.menu->State(), NGameMenuState::Loss);
}

// A bite during the delay after the last target does not take the win back.
TEST(RifleHunt, TheHuntEndsOnce) {
    Harness h({.installContent = false});
    hunt_test::LogCapture log;
    VnGameSetting::SetMoney(100);
    RifleHunt hunt = BuildHunt(h, {.targets = 1});
    VnEventAggregator::coin.Raise(50);
    VnEventAggregator::resourceHarvested.Raise(Named(h, "Triceratops")[0]);
    // Half of the 1 s delay: the state is already win, but the menu has not shown it yet.
    h.StepSeconds(0.5);
    // A death with no killer; the state stays as it was, and the 50 coins are still paid, giving
    // 100 + 50 = 150.
    VnEventAggregator::instance->Death(nullptr);
    h.StepSeconds(2);
    EXPECT_EQ(hunt.menu.menu->State(), NGameMenuState::Win);
    EXPECT_EQ(VnGameSetting::Money(), 150);
    EXPECT_EQ(hunt_test::PlayCount(h.world(), "lose"), 0);
}

// The scene has the menu and the hunt logic but no `Levels`. Over 2 s of steps the message appears
// once and not on each step, and the state stays normal, so no false win or loss follows from an
// empty hunt.
TEST(RifleHunt, WithoutALevelListTheHuntDoesNotStart) {
    Harness h({.installContent = false});
    hunt_test::LogCapture log;
    h.Build("hunt", [](pe::Scene& s) {
        hunt_test::AddMenu(s);
        s.Create("RifleLogic").AddComponent<VnRifleLevelLogic>();
    });
    h.StepSeconds(2);
    EXPECT_EQ(log.Count("I can not find the level controller"), 1);
    EXPECT_EQ(VnRifleLevelLogic::instance->State(), VnRifleLevelLogic::GameState::normal);
}

}  // namespace
