// Two mission hunts one after the other in one process, each with a skin, the back door, the exit door
// and a bite: the second plays exactly like the first, so nothing of the first hunt still listens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scenes/camp_backpack.h"
#include "content/scenes/hunt_scenes.h"
#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "game/animals/animal_trigger.h"
#include "game/animals/animals_logic.h"
#include "game/animals/vn_damage.h"
#include "game/backpack/vn_bag_controll.h"
#include "game/core/text_table.h"
#include "game/core/vn_game_setting.h"
#include "game/level/vn_game_logics.h"
#include "game/menus/n_game_menu.h"
#include "tests/support/harness.h"

namespace {

// What one hunt leaves behind, sampled at each stage. The defaulted comparison covers every field,
// so a field added here is compared between the rounds without further work.
struct Round {
    float itemsAfterSkin = 0, itemsAfterUnload = 0, delivered = 0;
    int skinGoal = 0;
    std::string missing;
    NGameMenuState end = NGameMenuState::Normal;
    int money = 0;

    bool operator==(const Round&) const = default;
};

// Progress of the first "skin" task in the running mission. -1 means there is no such task, which
// differs from 0, a task with nothing done yet.
int SkinGoal() {
    for (const Task& t : VnGameLogics::instance->mission.task)
        if (t.key == "skin") return t.value;
    return -1;
}

// Plays one hunt and records its numbers. Map, level and money are set first, because they are
// kept outside the scene and the first round would otherwise leak into the second. The order
// matters: kill, skin, unload, exit door, then death.
Round PlayOnce(support::Harness& h) {
    Round r;
    VnGameSetting::SetMap(1);
    VnGameSetting::SetThisLevel(2);  // two Pachycephalosaurus, three skins
    VnGameSetting::SetMoney(100);
    EXPECT_TRUE(h.LoadScene(content::kMissionSceneNames[1]));
    h.Step(3);
    pe::Object* animal = h.Find("Pachycephalosaurus");
    auto* bag = h.Find(content::names::kBackpack)->GetComponent<VnBagControll>();
    // Without an animal or a bag the Round keeps its defaults, which fail the expected values
    // below.
    if (!animal || !bag) return r;
    auto* logic = animal->GetComponent<VnAnimalsLogic>();
    logic->OnHit(pe::RaycastHit{}, pe::Vec3(0, 0, 1), 100000, false);
    h.Step();
    animal->GetComponentInChildren<VnAnimalTrigger>(true)->PickUp();
    h.Step();
    r.itemsAfterSkin = bag->items;
    r.skinGoal = SkinGoal();
    h.StepSeconds(5);
    h.Find(content::names::kBackDoor)->CallOperation("Enter", "");
    h.Step();
    // Read after the back door is entered: the one item should have moved from items to doneItem.
    r.itemsAfterUnload = bag->items;
    r.delivered = bag->doneItem;
    h.StepSeconds(5);
    h.Find(content::names::kBackDoor)->CallOperation("Leave", "");
    h.Find(content::names::kExitDoor)->CallOperation("Enter", "");
    h.Step();
    // Read before the death, while the exit door's message is up.
    r.missing = h.Text(content::names::kMissingGoals).value_or("");
    VnDamage::instance->OnDeath();
    h.StepSeconds(3);
    r.end = NGameMenu::Instance->State();
    r.money = VnGameSetting::Money();
    return r;
}

TEST(TwoMissionHunts, TheSecondWithASkinTheDoorsAndABitePlaysLikeTheFirst) {
    // One harness serves both rounds, so whatever the first leaves registered is still there for
    // the second.
    support::Harness h;
    TextTable::instance->Load();  // the loading screen's work, for the exit door's words
    const Round first = PlayOnce(h);
    EXPECT_FLOAT_EQ(first.itemsAfterSkin, 1);
    EXPECT_EQ(first.skinGoal, 1);
    EXPECT_FLOAT_EQ(first.itemsAfterUnload, 0);
    EXPECT_FLOAT_EQ(first.delivered, 1);
    EXPECT_EQ(first.missing, "Still missing: Kill Pachycephalosaurus 1/2, Skin animals 1/3");
    EXPECT_EQ(first.end, NGameMenuState::Loss);
    // A lost hunt leaves the starting 100 unchanged.
    EXPECT_EQ(first.money, 100);
    const Round second = PlayOnce(h);
    // The end state and the money are compared as well, though the message does not print them.
    EXPECT_TRUE(second == first) << "second: items " << second.itemsAfterSkin << ", skin goal "
                                 << second.skinGoal << ", delivered " << second.delivered << ", \""
                                 << second.missing << "\"";
}

}  // namespace
