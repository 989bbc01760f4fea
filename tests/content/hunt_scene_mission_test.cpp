// The hunting scenes as a player meets them: the real valleys, truck, interface and tables, driven frame
// by frame and through the scripts under content/scripts that a person can run with --script.
#include <gtest/gtest.h>

// Before anything that brings in the interface's rectangles: both declare a pe::Bounds.
#include "engine/physics/physics.h"

#include <filesystem>
#include <sstream>

#include "content/animals/animal_templates.h"
#include "content/level/level_data.h"
#include "content/scenes/hunt_scenes.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/nav/nav_geometry.h"
#include "engine/nav/navigation_world.h"
#include "engine/ui/canvas.h"
#include "game/core/vn_game_setting.h"
#include "game/level/levels.h"
#include "game/level/pointer.h"
#include "game/level/vn_level_info.h"
#include "game/level/vn_points.h"
#include "game/menus/n_game_menu.h"
#include "tests/support/harness.h"
#include "tests/support/script.h"

namespace {

namespace fs = std::filesystem;

// The hunt content, whether or not the game's build list carries it yet.
void InstallHunts(pe::World& world) {
    if (!world.resources().Exists(content::kLevelsResource)) content::RegisterLevelData(world);
    if (!world.resources().Exists(std::string(content::kAnimalPrefabFolder) + "Triceratops"))
        content::RegisterAnimals(world);
    content::RegisterHuntScenes(world);
}

struct SceneCase {
    const char* scene;
    int level;        // the level record (rifle hunts) or mission (mission scenes) to play
    int map;          // the location
    bool mission;     // a mission scene: spawn points tagged "Respawn"; else `Pointer` markers
    int spawnPoints;  // at least this many
};

const SceneCase kScenes[] = {
    {"Location1_Mission", 0, 0, true, 3}, {"Location2_Mission", 0, 1, true, 3},
    {"Location3_Mission", 0, 2, true, 3}, {"Location1_Hunt", 0, 0, false, 6},
    {"Location2_Hunt", 5, 1, false, 8},   {"Location3_Hunt", 10, 2, false, 10},
    {"Tutorial", 15, 0, false, 1},
};

TEST(HuntScenes, EveryNameTheTablesUseIsInTheBuildList) {
    support::Harness h;
    InstallHunts(h.world());
    auto text = h.world().resources().LoadText(content::kLevelsResource);
    ASSERT_TRUE(text);
    for (const auto& level : content::ParseLevels(*text, "levels", h.world().resources()).level)
        EXPECT_TRUE(h.world().CanLoad(level.map)) << level.Name << ": " << level.map;
    text = h.world().resources().LoadText(content::kMissionsResource);
    ASSERT_TRUE(text);
    for (const auto& location : content::ParseLocations(*text, "missions", h.world().resources()))
        EXPECT_TRUE(h.world().CanLoad(location.scene)) << location.name << ": " << location.scene;
}

TEST(HuntScenes, EachSceneHasGroundNavigationSpawnsPlayerTruckAndAPlayingMenu) {
    for (const SceneCase& c : kScenes) {
        SCOPED_TRACE(c.scene);
        support::Harness h;
        InstallHunts(h.world());
        VnGameSetting::SetMap(c.map);
        VnGameSetting::SetThisLevel(c.level);
        ASSERT_TRUE(h.LoadScene(c.scene));
        h.Step(3);
        pe::Scene& s = h.world().activeScene();

        // Ground: tagged, with a collider and a navigation source; a mesh was built on it, and the trees
        // and rocks are baked into it.
        std::vector<pe::Object*> ground = s.FindAllWithTag("ground");
        ASSERT_EQ(ground.size(), 1u);
        EXPECT_TRUE(ground[0]->GetComponent<pe::TerrainCollider>());
        EXPECT_TRUE(ground[0]->GetComponent<pe::NavMeshSource>());
        auto* nav = h.world().Service<pe::NavigationWorld>();
        ASSERT_TRUE(nav);
        EXPECT_TRUE(nav->hasMesh());
        int baked = 0;
        for (auto* o : s.FindObjectsOfType<pe::NavMeshObstacle>()) baked += o->bakeIntoMesh ? 1 : 0;
        EXPECT_GT(baked, 20);

        // Where animals come from and where they walk.
        if (c.mission)
            EXPECT_GE(static_cast<int>(s.FindAllWithTag("Respawn").size()), c.spawnPoints);
        else
            EXPECT_GE(static_cast<int>(s.FindObjectsOfType<Pointer>().size()), c.spawnPoints);
        ASSERT_TRUE(VnPoints::instance);
        EXPECT_GE(VnPoints::instance->points.size(), 8u);

        // The player stands at the start, on the ground, and the truck's exit door is there.
        std::vector<pe::Object*> players = s.FindAllWithTag("Player");
        ASSERT_EQ(players.size(), 1u);
        pe::Object* start = h.Find(content::names::kStart);
        ASSERT_TRUE(start);
        EXPECT_LT(pe::SqrDistance(players[0]->position(), start->position()), 1e-4f);
        EXPECT_TRUE(h.Find(content::names::kExitDoor));

        // The hunt interface and the touch controls, the menu playing, the clock running and animals placed.
        EXPECT_EQ(s.FindObjectsOfType<pe::UIRoot>(true).size(), 2u);
        ASSERT_TRUE(NGameMenu::Instance);
        EXPECT_EQ(NGameMenu::Instance->State(), NGameMenuState::Normal);
        EXPECT_FLOAT_EQ(h.world().time().timeScale, 1.0f);
        const bool tutorial = std::string(c.scene) == content::kTutorialScene;
        if (tutorial) {
            // No clock in the tutorial: the first harvest ends it.
            EXPECT_FALSE(h.Text(content::names::kTimeLabel));
            EXPECT_GT(h.Find("Animals")->childCount(), 0);
            continue;
        }
        const std::string before = h.Text(content::names::kTimeLabel).value_or("");
        h.StepSeconds(1.5);
        EXPECT_NE(h.Text(content::names::kTimeLabel).value_or(""), before);
        if (c.mission)
            EXPECT_GT(h.Find("Animals")->childCount(), 0);
        else
            EXPECT_NE(h.Text(content::names::kHarvested).value_or("0/0"), "0/0");
    }
}

// Runs a script from content/scripts against a fresh harness; returns its status and what it printed.
int RunScript(const char* name, std::string& output) {
    support::Harness h;
    InstallHunts(h.world());
    std::ostringstream out, err;
    support::ScriptRunner runner(h, out, err);
    int status = runner.RunFile(fs::path(PRIMEVAL_SOURCE_DIR) / "content" / "scripts" / name);
    output = out.str() + err.str();
    return status;
}

TEST(HuntScenes, MissionScriptPausesKillsReachesTheExitAndIsPaid) {
    std::string output;
    EXPECT_EQ(RunScript("mission_win.txt", output), 0) << output;
}

TEST(HuntScenes, MissionScriptRunsOutOfTimeAndLoses) {
    std::string output;
    EXPECT_EQ(RunScript("mission_timeout.txt", output), 0) << output;
}

}  // namespace
