/*
 * Assembles a runnable mission in one call. Goal and MissionOf make the mission data; BuildMission
 * selects a map and level in the game settings, stores the mission under the same indices, creates
 * the objects, wires them into VnGameLogics and runs one frame. The returned MissionScene holds
 * plain pointers that the scene owns, so it must not outlive the harness.
 */
#pragma once
// A mission scene of the tests' own: the mission table with one mission, the goal-row template, the
// clock and reward labels, spawn points, the in-game menu, the result screen and the sound player.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "game/core/vn_game_setting.h"
#include "game/level/flag.h"
#include "game/level/vn_game_logics.h"
#include "game/level/vn_level_info.h"
#include "game/menus/vn_template_ui.h"
#include "tests/game/level/hunt_fixture.h"
#include "tests/support/harness.h"

namespace hunt_test {

// The count comes before the key here, the reverse of Task's own brace form: Goal(2, "Deer")
// equals Task{"Deer", 2}. A positive bonus is meant to go with optional set to true.
inline Task Goal(int32_t count, std::string key, bool optional = false, int32_t bonus = 0,
                 bool toggle = false) {
    Task t;
    t.key = std::move(key);
    t.count = count;
    t.additionally = optional;
    t.additionallyStars = bonus;
    t.toggleType = toggle;
    return t;
}

// A goal's position in the list is its task slot, and slots have fixed meanings. To set slot 9,
// nine entries have to come before it, with count 0 where they are unused.
inline VnLevelInfo::Missions MissionOf(std::vector<Task> goals, int32_t minutes = 4, int32_t money = 300) {
    VnLevelInfo::Missions m;
    m.mission.task = std::move(goals);
    m.parametersLevel.time = minutes;
    m.parametersLevel.money = money;
    return m;
}

// A goal row: child 0 the icon, child 1 the progress text, child 2 the completion image.
inline pe::TemplateRef GoalRow() {
    // The creation order decides the child indices, so a new child belongs at the end. The
    // completion image starts with fill 0, that is, not yet done.
    return pe::MakeTemplate("GoalRow", [](pe::Object& row) {
        pe::Scene& s = row.scene();
        s.Create("Icon", &row).AddComponent<pe::Image>();
        s.Create("Progress", &row).AddComponent<pe::Label>();
        auto& done = s.Create("Done", &row);
        done.AddComponent<flag>();
        done.AddComponent<pe::Image>().SetFillAmount(0);
    });
}

struct MissionScene {
    VnGameLogics* logic = nullptr;
    MenuObjects menu;
    pe::Label* clock = nullptr;
    pe::Label* lastSeconds = nullptr;
    pe::Label* reward = nullptr;
    pe::Label* total = nullptr;
    pe::CanvasGroup* goalList = nullptr;
    pe::Object* slot = nullptr;
    pe::Object* animals = nullptr;
    int doorMarkers = 0;  // ShowLeftDoorHUD(true) raised
};

// BuildMission sets this as the current stars name, so a test can use it to read or preset the
// stars of the mission.
inline constexpr const char* kStarKey = "loc0_m2";

// Builds the scene and runs its first frame.
inline MissionScene BuildMission(support::Harness& h, VnLevelInfo::Missions mission, int respawnPoints = 3) {
    // Map 0 and level 2 must match location[0].mission[2] filled below; change one and the other
    // has to follow.
    VnGameSetting::SetMap(0);
    VnGameSetting::SetThisLevel(2);
    VnGameSetting::SetStarsName(kStarKey);
    MissionScene m;
    h.Build("Location1_Mission", [&](pe::Scene& s) {
        auto& info = s.Create("LevelInfo").AddComponent<VnLevelInfo>();
        info.location.resize(1);
        info.location[0].mission.resize(3);
        info.location[0].mission[2] = mission;
        AddSoundPlayer(s);
        m.menu = AddMenu(s);
        s.Create("HuntUI").AddComponent<VnTemplateUI>();
        // The points stand 20 apart along x: the default three are at 0, 20 and 40. With 0 no
        // point is created, for tests of a scene without any.
        for (int i = 0; i < respawnPoints; ++i) {
            auto& p = s.Create("Respawn" + std::to_string(i));
            p.tag = "Respawn";
            p.SetPosition(pe::Vec3(20.0f * static_cast<float>(i), 0, 0));
        }
        auto& ui = s.Create("MissionUI");
        m.slot = &s.Create("Goals", &ui);
        m.goalList = &m.slot->AddComponent<pe::CanvasGroup>();
        m.animals = &s.Create("Animals");
        m.clock = &s.Create("Clock", &ui).AddComponent<pe::Label>();
        m.lastSeconds = &s.Create("LastSeconds", &ui).AddComponent<pe::Label>();
        m.lastSeconds->object().SetActive(false);
        m.reward = &s.Create("Reward", &ui).AddComponent<pe::Label>();
        m.total = &s.Create("Total", &ui).AddComponent<pe::Label>();
        // Built last: it reads the table when it is created.
        auto& logic = s.Create("Mission").AddComponent<VnGameLogics>();
        // The references are assigned after the component is created but still inside the
        // callback, so they are complete before the first frame below.
        logic.missionSpecimen = GoalRow();
        logic.missionSlot = m.slot;
        logic.spawnSlot = m.animals;
        logic.timerWork.Label = m.clock;
        logic.timerWork.Label2 = m.lastSeconds;
        logic.parameters.Tmoney = {m.reward};
        logic.parameters.TotalMoneyWin = m.total;
        logic.panels.missionPanel = m.goalList;
        m.logic = &logic;
    });
    h.Step();
    return m;
}

}  // namespace hunt_test
