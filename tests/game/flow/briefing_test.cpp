// The mission briefing shows exactly the goals the current mission has.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "game/core/vn_game_setting.h"
#include "game/level/vn_level_info.h"
#include "game/menus/vn_loading_info_control.h"
#include "tests/game/flow/flow_fixture.h"

namespace {

using flow_test::FlowRun;

// `slot` is an index into the mission's task list, and it decides which row of the briefing the
// goal belongs to.
struct Goal {
    int slot;
    int count;
};

// Makes a mission with 16 task slots and fills in the counts only for the goals given. A slot must
// therefore lie between 0 and 15. Without a trophy the template reference is left unset.
VnLevelInfo::Missions MakeMission(const std::vector<Goal>& goals, int money, int skins, bool trophy) {
    VnLevelInfo::Missions m;
    m.mission.task.resize(16);
    for (Goal g : goals) m.mission.task[static_cast<std::size_t>(g.slot)].count = g.count;
    m.parametersLevel.money = money;
    m.parametersLevel.skin = skins;
    if (trophy) m.trophyObject.trophyObject = pe::MakeTemplate("BigRex", [](pe::Object&) {});
    return m;
}

// The name goes into the sprite, so a test can tell which picture was chosen by comparing names.
std::shared_ptr<const pe::Sprite> Picture(const std::string& name) {
    return std::make_shared<const pe::Sprite>(pe::Sprite{name, name, {8, 8}});
}

// Builds the whole briefing screen by hand, with one mission in the level table, and steps a frame
// so the control fills it in. The tests then look only at which rows are active and what they say.
struct Briefing {
    VnLoadingInfoControl* info = nullptr;
    std::vector<pe::Object*> animalRows;
    pe::Object *skin, *headshot, *miss, *trophy;

    // Shows mission `mission` of location `location` of a table of two locations.
    Briefing(FlowRun& run, int location, int mission, const VnLevelInfo::Missions& shown) {
        // Location and mission are chosen before the scene is built, since the control looks them
        // up when it starts.
        VnGameSetting::SetMap(location);
        VnGameSetting::SetThisLevel(mission);
        Localizator::Init();
        run.h.Build("loadingInfo", [&](pe::Scene& s) {
            auto& table = s.Create("LevelInfo").AddComponent<VnLevelInfo>();
            table.location.resize(2);
            // The list ends with the mission shown, so for mission 2 it has three entries, the
            // first two left at their defaults. Any higher index is missing from the table.
            table.location[static_cast<std::size_t>(location)].mission.resize(
                static_cast<std::size_t>(mission) + 1);
            table.location[static_cast<std::size_t>(location)].mission[static_cast<std::size_t>(mission)] =
                shown;

            pe::Object& root = s.Create("Briefing");
            info = &root.AddComponent<VnLoadingInfoControl>();
            // Labels hang from the briefing root unless another parent is given.
            auto label = [&](const char* name, pe::Object* parent = nullptr) {
                return &s.Create(name, parent ? parent : &root).AddComponent<pe::Label>();
            };
            info->capTitle = label("Title");
            info->award = label("Award");
            info->nextButtonText = label("NextText");
            info->background = &s.Create("Background", &root).AddComponent<pe::Image>();
            // Indexed by location: 0 is Valley, 1 is Canyon.
            info->locSprite = {Picture("Valley"), Picture("Canyon")};
            // Row and count label are added to their lists together, so the same index in both
            // means the same animal.
            for (int i = 0; i < 7; ++i) {
                pe::Object& row = s.Create("Animal" + std::to_string(i), &root);
                animalRows.push_back(&row);
                info->animalsQuest.push_back(&row);
                info->animalsText.push_back(label("Count", &row));
            }
            skin = &s.Create("Skin", &root);
            info->skinQuest = skin;
            info->skinText = label("Count", skin);
            headshot = &s.Create("Headshot", &root);
            info->headshotQuest = headshot;
            info->headshotText = label("Count", headshot);
            miss = &s.Create("Miss", &root);
            info->missQuest = miss;
            trophy = &s.Create("Trophy", &root);
            info->trophyQuest = trophy;
            info->gunQuest = &s.Create("Gun", &root).AddComponent<pe::Image>();
            for (int w = 0; w < 5; ++w) info->gunSprite.push_back(Picture("Weapon" + std::to_string(w)));
        });
        run.h.Step();
    }
    // For rows that were given a child named Count: the animals, the skin and the headshot. The
    // miss and trophy rows have none.
    std::string Count(pe::Object* row) { return row->FindChild("Count")->GetComponent<pe::Label>()->text; }
};

TEST(VnLoadingInfoControl, ShowsTheRowsOfTheMissionsGoalsOnly) {
    FlowRun run;
    Briefing b(run, 1, 2,
               MakeMission({{0, 2}, {3, 1}, {8, 3}, {9, 1}, {11, 1}, {13, 4}}, /*money*/ 450, /*skins*/ 2,
                           /*trophy*/ true));
    std::vector<bool> shown;
    for (pe::Object* row : b.animalRows) shown.push_back(row->activeSelf());
    // Slots 0 and 3 carry counts, so just those two of the seven animal rows are on.
    EXPECT_EQ(shown, (std::vector<bool>{true, false, false, true, false, false, false}));
    EXPECT_EQ(b.Count(b.animalRows[0]), "2");
    EXPECT_EQ(b.Count(b.animalRows[3]), "1");
    EXPECT_TRUE(b.skin->activeSelf());
    EXPECT_EQ(b.Count(b.skin), "2");
    EXPECT_TRUE(b.headshot->activeSelf());
    EXPECT_EQ(b.Count(b.headshot), "3");
    EXPECT_TRUE(b.miss->activeSelf());
    EXPECT_TRUE(b.trophy->activeSelf());
    ASSERT_TRUE(b.info->gunQuest->object().activeSelf());
    // Slots 11 and 13 both hold a weapon goal; the later one wins and gives the picture at index
    // 2.
    EXPECT_EQ(b.info->gunQuest->sprite->name, "Weapon2") << "the last weapon goal in use decides the picture";
    EXPECT_EQ(b.info->award->text, "450");
    // The mission index counts from 0 and the title from 1, so mission 2 is shown as Mission 3.
    EXPECT_EQ(b.info->capTitle->text, "Mission 3");
    EXPECT_EQ(b.info->background->sprite->name, "Canyon");
    EXPECT_EQ(b.info->nextButtonText->text, "Press Enter to start the game");
}

TEST(VnLoadingInfoControl, AMissionWithoutOptionalGoalsHidesTheirRows) {
    FlowRun run;
    // One animal goal in slot 5, with no skins, trophy, headshot, miss or weapon goal.
    Briefing b(run, 0, 0, MakeMission({{5, 3}}, 100, 0, false));
    EXPECT_TRUE(b.animalRows[5]->activeSelf());
    for (pe::Object* row : {b.skin, b.headshot, b.miss, b.trophy})
        EXPECT_FALSE(row->activeSelf()) << row->name;
    EXPECT_FALSE(b.info->gunQuest->object().activeSelf());
    EXPECT_EQ(b.info->capTitle->text, "Mission 1");
}

TEST(VnLoadingInfoControl, WithoutTheMissionItShowsNoGoalsAndSaysWhy) {
    FlowRun run;
    VnLevelInfo::Missions none;
    Briefing b(run, 0, 0, none);
    VnGameSetting::SetThisLevel(4);  // a mission the table does not have
    // The control has already started once with mission 0, so it is started again by hand to look
    // up the new number. Location 0 holds one mission here, which leaves index 4 outside the list.
    b.info->OnStart();
    for (pe::Object* row : b.animalRows) EXPECT_FALSE(row->activeSelf());
    EXPECT_TRUE(run.log.Contains("VnLoadingInfoControl: no mission 4 in location 0"));
}

}  // namespace
