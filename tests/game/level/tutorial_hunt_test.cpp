// The tutorial hunt as it ships: the first harvest wins and pays once, a bite loses it and nothing is paid
// after, and a second tutorial in the same process plays exactly like the first.
#include <gtest/gtest.h>

#include "content/scenes/hunt_scenes.h"
#include "content/scenes/tutorial_scene.h"
#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "game/animals/animal_trigger.h"
#include "game/animals/animals_logic.h"
#include "game/animals/vn_damage.h"
#include "game/core/vn_game_setting.h"
#include "game/level/vn_tutorial_level_logic.h"
#include "game/menus/n_game_menu.h"
#include "tests/support/harness.h"

namespace {

struct Tutorial {
    support::Harness& h;
    VnAnimalsLogic* triceratops = nullptr;

    explicit Tutorial(support::Harness& harness) : h(harness) {
        VnGameSetting::SetMoney(100);
        VnGameSetting::Tutorial(false);
        EXPECT_TRUE(h.LoadScene(content::kTutorialScene));
        h.Step(3);
        if (pe::Object* animal = h.Find("Triceratops")) triceratops = animal->GetComponent<VnAnimalsLogic>();
    }

    // Kills the Triceratops and uses its carcass marker, as the player's tap does.
    void KillAndHarvest() {
        triceratops->OnHit(pe::RaycastHit{}, pe::Vec3(0, 0, 1), 100000, false);
        h.Step();
        triceratops->object().GetComponentInChildren<VnAnimalTrigger>(true)->PickUp();
    }

    NGameMenuState Menu() const { return NGameMenu::Instance->State(); }
};

TEST(TutorialHunt, TheFirstHarvestWinsOncePaysOnceAndMarksTheTutorialDone) {
    support::Harness h;
    // Twice in one process: the second tutorial plays like the first (no listener of the first is left).
    for (int round = 0; round < 2; ++round) {
        Tutorial t(h);
        ASSERT_TRUE(t.triceratops) << "round " << round;
        t.KillAndHarvest();
        t.KillAndHarvest();  // the same carcass again, during the delay
        h.StepSeconds(VnTutorialLevelLogic::kWinDelaySeconds - 0.2);
        EXPECT_EQ(VnGameSetting::Money(), 100) << "paid only when the win screen comes";
        h.StepSeconds(0.4);
        EXPECT_EQ(t.Menu(), NGameMenuState::Win) << "round " << round;
        // The carcass brought its gold once; the win pays what was collected, once.
        EXPECT_EQ(VnGameSetting::MoneyLevel(), content::kTutorialHarvestGold);
        EXPECT_EQ(VnGameSetting::Money(), 100 + content::kTutorialHarvestGold) << "round " << round;
        EXPECT_TRUE(VnGameSetting::TutorialComplite());
        t.KillAndHarvest();
        h.StepSeconds(3);
        EXPECT_EQ(VnGameSetting::Money(), 100 + content::kTutorialHarvestGold) << "nothing after the win";
    }
}

TEST(TutorialHunt, ABiteLosesItAndAHarvestDuringTheDelayPaysNothing) {
    support::Harness h;
    Tutorial t(h);
    ASSERT_TRUE(t.triceratops);
    t.KillAndHarvest();
    h.Step();
    ASSERT_TRUE(VnDamage::instance);
    VnDamage::instance->OnDeath();
    h.StepSeconds(VnTutorialLevelLogic::kWinDelaySeconds + 1);
    EXPECT_EQ(t.Menu(), NGameMenuState::Loss);
    EXPECT_EQ(VnGameSetting::Money(), 100);
    EXPECT_FALSE(VnGameSetting::TutorialComplite()) << "a lost tutorial can be played again";
}

}  // namespace
