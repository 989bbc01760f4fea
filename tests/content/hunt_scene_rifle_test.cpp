// A rifle-hunt scene played to its end: the level record's targets are placed on the scene's markers,
// harvesting them wins and pays the hunt's gold; pausing stops the clock.

// Before anything that brings in the interface's rectangles: both declare a pe::Bounds.
#include "engine/physics/physics.h"

#include <gtest/gtest.h>

#include "content/animals/animal_templates.h"
#include "content/level/level_data.h"
#include "content/scenes/hunt_scenes.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/input/keys.h"
#include "game/core/events/vn_event_aggregator.h"
#include "game/core/vn_game_setting.h"
#include "game/level/pointer.h"
#include "game/level/vn_rifle_level_logic.h"
#include "game/menus/n_game_menu.h"
#include "tests/support/harness.h"

namespace {

void InstallHunts(pe::World& world) {
    if (!world.resources().Exists(content::kLevelsResource)) content::RegisterLevelData(world);
    if (!world.resources().Exists(std::string(content::kAnimalPrefabFolder) + "Triceratops"))
        content::RegisterAnimals(world);
    content::RegisterHuntScenes(world);
}

TEST(RifleHuntScene, TargetsOnMarkersPauseHoldsTheClockAndTheHarvestWins) {
    support::Harness h;
    InstallHunts(h.world());
    VnGameSetting::SetMap(0);
    VnGameSetting::SetThisLevel(0);  // two Triceratops in two minutes
    VnGameSetting::SetMoney(50);
    ASSERT_TRUE(h.LoadScene("Location1_Hunt"));
    h.Step(2);
    ASSERT_TRUE(VnRifleLevelLogic::instance);
    VnRifleLevelLogic& hunt = *VnRifleLevelLogic::instance;
    ASSERT_EQ(hunt.TargetsHanting.size(), 2u);
    EXPECT_EQ(h.Text(content::names::kHarvested), "0/2");

    // Every target starts on a marker (its agent may have settled onto the navigation mesh since).
    std::vector<pe::Vec3> markers;
    for (Pointer* p : h.world().activeScene().FindObjectsOfType<Pointer>())
        markers.push_back(p->object().position());
    for (auto& target : hunt.TargetsHanting) {
        ASSERT_TRUE(target);
        bool onMarker = false;
        for (const pe::Vec3& m : markers) onMarker |= pe::SqrDistance(m, target->position()) < 1.0f;
        EXPECT_TRUE(onMarker) << target->name;
    }
    EXPECT_EQ(hunt.pointer.size(), markers.size() - 2 - 2);  // two targets and two others placed

    // Escape pauses: no game time passes and the clock stands.
    h.StepSeconds(1);
    h.PressKey(pe::Key::Escape);
    h.Step(2);
    EXPECT_EQ(NGameMenu::Instance->State(), NGameMenuState::Pause);
    EXPECT_FLOAT_EQ(h.world().time().timeScale, 0);
    const float left = hunt.timeInSecondsP;
    h.StepSeconds(2);
    EXPECT_FLOAT_EQ(hunt.timeInSecondsP, left);
    h.PressKey(pe::Key::Escape);
    h.Step(2);
    EXPECT_FLOAT_EQ(h.world().time().timeScale, 1);
    EXPECT_LT(hunt.timeInSecondsP, left);

    // Both targets harvested: the hunt is won after its delay and its gold is paid.
    VnEventAggregator::coin.Raise(120);
    for (auto target : std::vector<pe::Ref<pe::Object>>(hunt.TargetsHanting))
        VnEventAggregator::resourceHarvested.Raise(target.Get());
    EXPECT_EQ(h.Text(content::names::kHarvested), "2/2");
    h.StepSeconds(5);
    EXPECT_EQ(NGameMenu::Instance->State(), NGameMenuState::Win);
    EXPECT_TRUE(h.Find(content::names::kWinPanel) && h.Find(content::names::kWinPanel)->activeInHierarchy());
    EXPECT_EQ(VnGameSetting::Money(), 170);
}

}  // namespace
