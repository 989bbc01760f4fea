/*
 * Runs the level components in small scenes: grid points on the ground, player start points,
 * waypoints, the mission panel and the star reveal. A scene is created in the Build callback,
 * which also keeps raw pointers to its objects; the harness is then stepped where a component
 * needs frames to act, and the results are read through those pointers. They do not own anything
 * and are usable only while the harness and the object live, so an object that is expected to
 * vanish is watched through a pe::Ref.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/physics.h"
#include "engine/ui/image.h"
#include "engine/ui/tween.h"
#include "engine/ui/widget.h"
#include "game/core/vn_game_setting.h"
#include "game/level/mission_info.h"
#include "game/level/stars_level.h"
#include "game/level/start_point.h"
#include "game/level/vn_creater_points.h"
#include "game/level/vn_level_info.h"
#include "game/level/vn_points.h"
#include "tests/game/level/hunt_fixture.h"
#include "tests/support/harness.h"

namespace {

using support::Harness;

// The size is the full extent around the center: a center at y = -0.5 with height 1 puts the top
// face at y = 0, the height the grid points are expected to have.
pe::Object& Box(pe::Scene& s, const char* name, const char* tag, pe::Vec3 center, pe::Vec3 size) {
    auto& o = s.Create(name);
    o.tag = tag;
    o.SetPosition(center);
    o.AddComponent<pe::BoxCollider>().SetSize(size);
    return o;
}

// With scale 10 and step 5 the grid has nodes at -5, 0 and 5 on both axes, so nine in all. They
// start from height 10 and must end on the ground at 0.
TEST(GroundPoints, OnePointPerGridNodeWithGroundBelowAtGroundHeight) {
    struct Case {
        const char* what;
        std::function<void(pe::Scene&)> ground;
        std::size_t points;
    };
    // The second box is 24 wide around x = -10 and so reaches from -22 to 2. The columns at x = -5
    // and 0 have ground below them and the one at 5 has none, which leaves 2 * 3 = 6 points. The
    // third case shows that a collider alone is not enough; the tag decides.
    const Case cases[] = {
        {"flat ground",
         [](pe::Scene& s) {
             Box(s, "Terrain", "ground", {0, -0.5f, 0}, {100, 1, 100});
         },
         9},
        {"ground under x < 2 only",
         [](pe::Scene& s) {
             Box(s, "Terrain", "ground", {-10, -0.5f, 0}, {24, 1, 100});
         },
         6},
        {"a rock not tagged ground",
         [](pe::Scene& s) {
             Box(s, "Rock", "Untagged", {0, -0.5f, 0}, {100, 1, 100});
         },
         0},
    };
    for (const Case& c : cases) {
        Harness h({.installContent = false});
        hunt_test::LogCapture log;
        VnCreaterPoints* grid = nullptr;
        pe::Object* parent = nullptr;
        h.Build("grid", [&](pe::Scene& s) {
            c.ground(s);
            parent = &s.Create("Points");
            grid = &s.Create("Grid").AddComponent<VnCreaterPoints>();
            grid->objToSpawn = parent;
            grid->scale = 10;
            grid->step = 5;
            grid->y = 10;
        });
        h.Step(2);
        ASSERT_EQ(grid->points.size(), c.points) << c.what;
        std::set<std::pair<int, int>> nodes;
        for (auto& p : grid->points) {
            // A removed point must leave the list as well; a dead entry would fail here before it
            // is dereferenced.
            ASSERT_TRUE(p) << c.what;
            EXPECT_NEAR(p->position().y, 0, 1e-3) << c.what;
            EXPECT_EQ(p->parent(), parent);
            // The nodes lie on whole numbers, so the cast gives exact keys for the set. Two points
            // on one node would collapse into one key and fail the comparison with the nine
            // expected nodes.
            nodes.insert({static_cast<int>(p->position().x), static_cast<int>(p->position().z)});
        }
        // Only the full grid is compared node by node; the other cases are checked by their number
        // of points.
        if (c.points == 9) {
            std::set<std::pair<int, int>> expected;
            for (int x : {-5, 0, 5})
                for (int z : {-5, 0, 5}) expected.insert({x, z});
            EXPECT_EQ(nodes, expected);
        }
        EXPECT_EQ(parent->childCount(), static_cast<int>(c.points)) << "points without ground are removed";
    }
}

TEST(StartPoints, TheFirstPlayerMovesToTheStartAndFurtherOnesAreRemoved) {
    Harness h({.installContent = false});
    hunt_test::LogCapture log;
    pe::Object *first = nullptr, *second = nullptr;
    h.Build("hunt", [&](pe::Scene& s) {
        first = &s.Create("Hunter");
        first->tag = "Player";
        second = &s.Create("Hunter2");
        second->tag = "Player";
        auto& start = s.Create("Start");
        // The rotation is built from Euler angles in radians, here a turn of 1.2 about the y axis,
        // so the test covers the facing as well as the position.
        start.SetPose({12, 1, -4}, pe::Quat(pe::Vec3(0, 1.2f, 0)));
        start.AddComponent<VnStartPoint>();
    });
    // The second player is destroyed during the step. The reference then turns false, whereas the
    // raw pointer would dangle.
    pe::Ref<pe::Object> secondRef(second);
    h.Step();
    EXPECT_NEAR(glm::distance(first->position(), pe::Vec3(12, 1, -4)), 0, 1e-4);
    // A quaternion and its negative describe the same rotation, so the absolute value of the dot
    // product is compared with 1.
    EXPECT_NEAR(std::abs(glm::dot(first->rotation(), pe::Quat(pe::Vec3(0, 1.2f, 0)))), 1, 1e-4);
    EXPECT_FALSE(secondRef);
}

TEST(StartPoints, WithoutAPlayerTheStartCreatesOneOnlyWhenAsked) {
    for (bool spawn : {true, false}) {
        Harness h({.installContent = false});
        hunt_test::LogCapture log;
        // The template is registered in both runs, so spawnPlayerToStart alone decides whether a
        // hunter appears. The start names it just "Hunter", without the path it is registered
        // under.
        h.world().resources().Add<pe::Template>("Prefabs/Player/Hunter", hunt_test::AnimalResource("Hunter"));
        h.Build("hunt", [&](pe::Scene& s) {
            auto& start = s.Create("Start");
            start.SetPosition({3, 0, 3});
            auto& point = start.AddComponent<VnStartPoint>();
            point.spawnPlayerToStart = spawn;
            point.spawnObject = "Hunter";
        });
        h.Step();
        pe::Object* hunter = h.Find("Hunter");
        EXPECT_EQ(hunter != nullptr, spawn);
        if (hunter) {
            EXPECT_NEAR(hunter->position().x, 3, 1e-4);
        }
    }
}

// The player has no tag here: StartPoint moves the object assigned to it, while the VnStartPoint
// test above relies on objects tagged "Player".
TEST(StartPoints, StartPointMovesTheConfiguredPlayerOnItsFirstFrame) {
    Harness h({.installContent = false});
    pe::Object* player = nullptr;
    h.Build("hunt", [&](pe::Scene& s) {
        player = &s.Create("Hunter");
        auto& start = s.Create("Start");
        start.SetPosition({-7, 2, 9});
        start.AddComponent<StartPoint>().player = player;
    });
    h.Step();
    EXPECT_NEAR(glm::distance(player->position(), pe::Vec3(-7, 2, 9)), 0, 1e-4);
}

TEST(Waypoints, RandomPointDrawsEveryWaypoint) {
    Harness h({.installContent = false});
    hunt_test::LogCapture log;
    VnPoints* points = nullptr;
    h.Build("hunt", [&](pe::Scene& s) {
        points = &s.Create("Points").AddComponent<VnPoints>();
        points->points = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    });
    std::set<float> seen;
    // No frame is stepped, so instance must already be set once the scene is built. With even
    // draws, the chance that 200 of them miss a given one of the three points is (2/3)^200, far
    // too small to make the test flaky.
    for (int i = 0; i < 200; ++i) seen.insert(VnPoints::instance->GetRandomPoint().x);
    EXPECT_EQ(seen, (std::set<float>{1, 2, 3}));
    // An emptied list must give the zero vector and a log line instead of indexing into nothing.
    points->points.clear();
    EXPECT_EQ(points->GetRandomPoint(), pe::Vec3(0));
    EXPECT_TRUE(log.Contains("has no waypoints"));
}

// Pointers into the built panel, owned by the scene. Several have no default value and are
// meaningful only after BuildPanel has filled them.
struct Panel {
    MissionInfo* info = nullptr;
    std::vector<pe::Object*> species;
    pe::Object *skin, *headshot, *miss, *trophy;
    pe::Image* gun;
    pe::Label* money;
};

// Puts the mission in the table, wires a complete panel to it and runs one frame, so callers read
// rows that are already filled in.
Panel BuildPanel(Harness& h, VnLevelInfo::Missions mission) {
    Panel p;
    h.Build("Selection", [&](pe::Scene& s) {
        auto& table = s.Create("LevelInfo").AddComponent<VnLevelInfo>();
        // The table is just large enough for location 1, mission 3, the same pair that levelNum
        // and missionNum name below. The other entries stay empty, so a panel that reads the wrong
        // one shows none of the expected goals.
        table.location.resize(2);
        table.location[1].mission.resize(4);
        table.location[1].mission[3] = std::move(mission);
        auto& panel = s.Create("MissionPanel");
        p.info = &panel.AddComponent<MissionInfo>();
        p.info->levelNum = 1;
        p.info->missionNum = 3;
        // Seven rows for the task slots 0 to 6; the row index is the slot index.
        for (int i = 0; i < 7; ++i) {
            auto& row = s.Create("Species" + std::to_string(i), &panel);
            p.species.push_back(&row);
            p.info->animalsQuest.emplace_back(&row);
            p.info->animalsText.emplace_back(&s.Create("Count", &row).AddComponent<pe::Label>());
        }
        p.skin = &s.Create("Skin", &panel);
        p.info->skinQuest = p.skin;
        p.info->skinText = &s.Create("Count", p.skin).AddComponent<pe::Label>();
        p.headshot = &s.Create("Headshot", &panel);
        p.info->headshotQuest = p.headshot;
        p.info->headshotText = &s.Create("Count", p.headshot).AddComponent<pe::Label>();
        p.miss = &s.Create("Miss", &panel);
        p.info->missQuest = p.miss;
        p.trophy = &s.Create("Trophy", &panel);
        p.info->trophyQuest = p.trophy;
        p.gun = &s.Create("Gun", &panel).AddComponent<pe::Image>();
        p.info->gunQuest = p.gun;
        // The position in the list is the weapon number, so a goal with key "2" must show the
        // sprite "gun2".
        for (int w = 0; w < 5; ++w)
            p.info->gunSprite.push_back(
                std::make_shared<const pe::Sprite>(pe::Sprite{"gun" + std::to_string(w), "guns"}));
        p.money = &s.Create("Money", &panel).AddComponent<pe::Label>();
        p.info->money = p.money;
    });
    h.Step();
    return p;
}

TEST(MissionDescription, ShowsOneRowPerGoalOfTheMission) {
    Harness h({.installContent = false});
    hunt_test::LogCapture log;
    VnLevelInfo::Missions m;
    m.mission.task.resize(16);
    // Slots 0 and 4 are species, 8 is the headshot goal, and 11 and 13 are weapons, whose keys are
    // numbers. The skin row has no task here; it follows parametersLevel.skin.
    m.mission.task[0] = {"Triceratops", 2};
    m.mission.task[4] = {"Giganotosaurus", 1};
    m.mission.task[8] = {"Headshot", 3};
    m.mission.task[11] = {"0", 1};
    m.mission.task[13] = {"2", 1};
    m.parametersLevel.skin = 2;
    m.parametersLevel.money = 650;
    Panel p = BuildPanel(h, m);
    std::vector<bool> shown;
    for (auto* row : p.species) shown.push_back(row->activeSelf());
    EXPECT_THAT(shown, ::testing::ElementsAre(true, false, false, false, true, false, false));
    EXPECT_EQ(p.info->animalsText[0]->text, "2");
    EXPECT_TRUE(p.skin->activeSelf());
    EXPECT_EQ(p.info->skinText->text, "2");
    EXPECT_TRUE(p.headshot->activeSelf());
    EXPECT_EQ(p.info->headshotText->text, "3");
    EXPECT_FALSE(p.miss->activeSelf()) << "slot 9 has count 0";
    EXPECT_FALSE(p.trophy->activeSelf());
    EXPECT_TRUE(p.gun->object().activeSelf());
    EXPECT_EQ(p.gun->sprite->name, "gun2") << "a later weapon replaces an earlier one";
    EXPECT_EQ(p.money->text, "650");
}

TEST(MissionDescription, NoMissAndTrophyRowsAndShortGoalLists) {
    Harness h({.installContent = false});
    hunt_test::LogCapture log;
    VnLevelInfo::Missions m;
    m.mission.task.resize(10);  // shorter than the panel's slots: the missing ones are unused
    m.mission.task[9] = {"miss", 1};
    // No task has the key "trophy", so the trophy row must follow from the mission's trophy object
    // alone.
    m.trophyObject.trophyObject = hunt_test::Animal("Giganotosaurus");
    Panel p = BuildPanel(h, m);
    EXPECT_TRUE(p.miss->activeSelf());
    EXPECT_TRUE(p.trophy->activeSelf());
    EXPECT_FALSE(p.gun->object().activeSelf());
    EXPECT_FALSE(p.skin->activeSelf());
}

TEST(StarReveal, OneStarEveryQuarterSecondUpToTheStoredCount) {
    for (int stored : {3, 0}) {
        Harness h({.installContent = false});
        VnGameSetting::SetStarsName("loc1_m3");
        // The count is stored before the scene is built, so it is in place whenever the component
        // reads it.
        VnGameSetting::SetStars("loc1_m3", stored);
        std::vector<pe::Object*> stars;
        StarsLevel* reveal = nullptr;
        h.Build("Selection", [&](pe::Scene& s) {
            reveal = &s.Create("Stars").AddComponent<StarsLevel>();
            for (int i = 0; i < 5; ++i) {
                auto& star = s.Create("Star" + std::to_string(i), &reveal->object());
                star.AddComponent<pe::TweenScale>();
                stars.push_back(&star);
                reveal->stars.emplace_back(&star);
            }
        });
        auto visible = [&] {
            int n = 0;
            for (auto* s : stars) n += s->activeSelf();
            return n;
        };
        h.Step();
        EXPECT_EQ(visible(), 0);
        for (int k = 1; k <= 5; ++k) {
            h.StepSeconds(0.25);
            // With 3 stored the five checks expect 1, 2, 3, 3, 3, and with 0 stored they expect no
            // star at any time.
            EXPECT_EQ(visible(), std::min(k, stored))
                << "after " << 0.25 * k << " s, " << stored << " stored";
        }
        if (stored > 0) {
            auto* grow = stars[0]->GetComponent<pe::TweenScale>();
            // The first star appears about a second before this check, so its animation may have
            // ended by now; a factor above 0 accepts that case too.
            EXPECT_TRUE(grow->playing() || grow->factor() > 0) << "a revealed star plays its scale animation";
        }
        // The iterator ends at the stored count, not at the five stars available.
        EXPECT_EQ(reveal->iterator, stored);
        EXPECT_FALSE(reveal->IsInvoking("RevealNext")) << "the reveal stops";
    }
}

}  // namespace
