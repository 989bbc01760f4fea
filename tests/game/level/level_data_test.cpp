/*
 * Checks how the level and mission tables are read from JSON, mended where their values cannot be
 * played, and kept from one scene to the next. Tests of the shipped tables register empty animal
 * templates before parsing, because the parser resolves each animal path against the world's
 * resources. Tests of faulty input give the same parsers short literals and compare both the
 * reported problems and the values left behind. The last two tests build scenes and go through the
 * static instances, which must survive a scene change. Each harness starts without installed
 * content, so a test has to register the resources it relies on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "content/level/level_data.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/core/vn_game_setting.h"
#include "tests/game/level/hunt_fixture.h"
#include "tests/support/harness.h"

namespace {

using support::Harness;
using ::testing::HasSubstr;

// A file that cannot be opened gives an empty string and no error here; the failure only shows in
// the checks on the parsed result.
std::string ShippedText(const std::string& name) {
    std::ifstream in(std::string(PRIMEVAL_SOURCE_DIR) + "/content/data/" + name);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Registers a stand-in template under every animal path the shipped tables name.
void AddAnimalTemplates(pe::World& world) {
    // The list has to cover every animal the shipped tables name. A path without a template is
    // reported as a problem, so a new animal in the tables but not here fails the checks that
    // expect no problems. The resource key is the full path, while the template itself carries the
    // bare name.
    for (const char* n :
         {"Triceratops", "Diplodocus", "Pachycephalosaurus", "Concavenator", "Giganotosaurus", "Deer", "Fox"})
        world.resources().Add<pe::Template>(std::string("Prefabs/Animals/") + n,
                                            hunt_test::AnimalResource(n));
}

TEST(LevelData, ShippedLevelListGivesEachMapItsFiveLevelsAndTheTutorialLast) {
    Harness h({.installContent = false});
    hunt_test::LogCapture log;
    AddAnimalTemplates(h.world());
    content::DataProblems problems;
    auto list =
        content::ParseLevels(ShippedText("levels.json"), "levels.json", h.world().resources(), &problems);
    EXPECT_THAT(problems, ::testing::IsEmpty());
    ASSERT_EQ(list.level.size(), 16u);
    // Levels lie in one flat list, five to a map: m = 1 covers indices 5 to 9, which must name
    // Location2_Hunt. Three maps take 15 entries and the tutorial is the sixteenth, at index 15.
    for (int m = 0; m < 3; ++m)
        for (int i = 5 * m; i < 5 * m + 5; ++i) {
            const auto& L = list.level[static_cast<std::size_t>(i)];
            EXPECT_EQ(L.map, "Location" + std::to_string(m + 1) + "_Hunt") << "level " << i;
            ASSERT_FALSE(L.infoAnimals.animals.empty());
            ASSERT_TRUE(L.infoAnimals.animals[0]) << "level " << i;
            // The table gives the species twice, as a template path and as a name, and the two
            // must agree.
            EXPECT_EQ(L.infoAnimals.animals[0]->name, L.infoAnimals.Name) << "level " << i;
            EXPECT_GT(L.infoAnimals.size, 0);
            EXPECT_GT(L.TimeLevel, 0);
            ASSERT_TRUE(L.infoAnimals.icon);
        }
    EXPECT_EQ(list.level[15].map, "Tutorial");
}

TEST(LevelData, ShippedMissionTableUsesEveryKindOfGoal) {
    Harness h({.installContent = false});
    hunt_test::LogCapture log;
    AddAnimalTemplates(h.world());
    content::DataProblems problems;
    auto locations = content::ParseLocations(ShippedText("missions.json"), "missions.json",
                                             h.world().resources(), &problems);
    EXPECT_THAT(problems, ::testing::IsEmpty());
    // Three hunting locations, then the zombie levels.
    ASSERT_EQ(locations.size(), 4u);
    std::set<std::string> kinds;
    int untimed = 0, withTrophy = 0, withOptional = 0;
    for (const auto& location : locations) {
        // The first mission decides for the whole location: zombie levels follow survival rules
        // instead of goals, so the counts below cover hunting missions only.
        if (location.mission.front().survival.present) continue;
        ASSERT_EQ(location.mission.size(), 5u) << location.name;
        for (const auto& m : location.mission) {
            ASSERT_EQ(m.mission.task.size(), static_cast<std::size_t>(content::kTaskSlots));
            EXPECT_GT(m.parametersLevel.money, 0);
            EXPECT_FALSE(m.objectSpawn.empty());
            for (const auto& s : m.objectSpawn) EXPECT_TRUE(s.spawnObject);
            untimed += m.parametersLevel.isInfinite;
            withTrophy += m.trophyObject.trophyObject != nullptr;
            bool optional = false;
            // A goal's kind follows from its slot as well as its key. The first seven slots hold
            // species goals, recorded under one label whatever the animal, and the weapon slots
            // add their key, so key 0 becomes "weapon 0". Skin and trophy goals are known by key
            // alone, in whichever slot they stand.
            for (int slot = 0; slot < content::kTaskSlots; ++slot) {
                const Task& t = m.mission.task[static_cast<std::size_t>(slot)];
                // A count of 0 marks an unused slot, since the task list has its full length even
                // for a mission with few goals.
                if (t.count == 0) continue;
                if (slot < 7) kinds.insert("species");
                if (slot == kHeadshotTaskSlot) kinds.insert(t.key);
                if (slot == kMissTaskSlot) kinds.insert(t.key);
                if (slot >= kFirstWeaponTaskSlot) kinds.insert("weapon " + t.key);
                if (t.key.rfind("skin", 0) == 0) kinds.insert("skin");
                if (t.key == "trophy") kinds.insert("trophy");
                // An optional goal counts only if it also pays stars.
                if (t.additionally && t.additionallyStars > 0) optional = true;
            }
            // Adds at most 1 per mission, however many optional goals it has.
            withOptional += optional;
        }
    }
    EXPECT_THAT(kinds,
                ::testing::IsSupersetOf({"species", "skin", "Headshot", "miss", "trophy", "weapon 0"}));
    EXPECT_EQ(untimed, 1);
    EXPECT_GE(withTrophy, 1);
    EXPECT_GE(withOptional, 3);
}

// Every zombie level plays in the survival scene with a mode, a target, a reward and a bound, and both
// ways to win are there.
TEST(LevelData, ShippedZombieLevelsHaveCompleteRules) {
    Harness h({.installContent = false});
    AddAnimalTemplates(h.world());
    auto locations =
        content::ParseLocations(ShippedText("missions.json"), "missions.json", h.world().resources());
    ASSERT_FALSE(locations.empty());
    // The zombie levels are found by position, so they must stay the last location in the file.
    const auto& zombies = locations.back();
    EXPECT_EQ(zombies.scene, "Zombie_Survival");
    std::set<int> modes;
    for (const auto& m : zombies.mission) {
        ASSERT_TRUE(m.survival.present);
        modes.insert(m.survival.mode);
        EXPECT_GT(m.survival.parameter, 0);
        EXPECT_GT(m.survival.reward, 0);
        EXPECT_GT(m.survival.maxEnemies, 0);
    }
    // An exact match: the shipped levels use time (0) and kills (1), and a level in waves mode (2)
    // would fail here until the set is extended.
    EXPECT_EQ(modes, (std::set<int>{0, 1}));
}

TEST(LevelData, ZombieRulesThatCannotBePlayedAreMended) {
    // survival is the JSON under test, problem a part of the expected report or empty for none,
    // and rules the result in the order present, mode, parameter, reward, maxEnemies.
    struct Case {
        const char* survival;
        const char* problem;
        SurvivalRules rules;
    };
    // A refused or absent value falls back to its default: mode 0, parameter 90, reward 0,
    // maxEnemies 12. For example, mode 7 with parameter 12 becomes mode 0, keeps the 12 and gets 0
    // and 12 for the rest. An absent value is filled in without a report. Waves mode accepts a
    // parameter of 0, which the kills mode refuses and replaces with 90.
    const Case cases[] = {
        {R"({"mode": 1, "parameter": 12, "reward": 90, "maxEnemies": 6})", "", {true, 1, 12, 90, 6}},
        {R"({"mode": 7, "parameter": 12})",
         "\"mode\" must be 0 (time), 1 (kills) or 2 (waves)",
         {true, 0, 12, 0, 12}},
        {R"({"mode": 1, "parameter": 0, "reward": 5})",
         "\"parameter\" must be above 0",
         {true, 1, 90, 5, 12}},
        {R"({"maxEnemies": 0})", "\"maxEnemies\" must be above 0", {true, 0, 90, 0, 12}},
        {R"({"mode": 2, "parameter": 0})", "", {true, 2, 0, 0, 12}},
    };
    for (const Case& c : cases) {
        Harness h({.installContent = false});
        hunt_test::LogCapture log;
        content::DataProblems problems;
        // The mission is marked isInfinite because one without a time limit is reported as well,
        // and that would upset the count of exactly one problem below.
        const std::string text = std::string(R"({"location": [{"name": "x", "scene": "s", "mission": [)") +
                                 R"({"parametersLevel": {"isInfinite": true}, "survival": )" + c.survival +
                                 "}]}]}";
        auto locations = content::ParseLocations(text, "missions.json", h.world().resources(), &problems);
        ASSERT_EQ(locations.size(), 1u) << c.survival;
        const SurvivalRules& got = locations[0].mission[0].survival;
        EXPECT_EQ(got.present, c.rules.present) << c.survival;
        EXPECT_EQ(got.mode, c.rules.mode) << c.survival;
        EXPECT_EQ(got.parameter, c.rules.parameter) << c.survival;
        EXPECT_EQ(got.reward, c.rules.reward) << c.survival;
        EXPECT_EQ(got.maxEnemies, c.rules.maxEnemies) << c.survival;
        if (*c.problem) {
            ASSERT_EQ(problems.size(), 1u) << c.survival;
            EXPECT_THAT(problems[0], ::testing::HasSubstr(c.problem));
        } else {
            EXPECT_THAT(problems, ::testing::IsEmpty()) << c.survival;
        }
    }
}

TEST(LevelData, BadInputIsReportedWithFilePlaceAndWhatHappensNext) {
    struct Case {
        const char* text;
        const char* problem;  // part of the one reported line
        std::size_t levels;   // entries still read
    };
    // Each text holds a single fault, so exactly one line is expected. Only a fault in the outer
    // structure empties the table. A faulty entry keeps its place, as in the list of 7 and a valid
    // level, which still gives two levels, and a bad field leaves just that field at its default.
    const Case cases[] = {
        {"{ \"levels\": [", "levels.json: the file: is not valid JSON; the table is left empty", 0},
        {"[1, 2]", "must be an object with a list \"levels\"; the table is left empty", 0},
        {R"({"levels": [{"TimeLevel": "two minutes"}, {"TimeLevel": 90}]})",
         "levels.json: level 0: \"TimeLevel\" must be a whole number, not \"two minutes\"; it stays 0", 2},
        {R"({"levels": [{"TimeLevel": -5}]})", "level 0: \"TimeLevel\" must not be negative (-5); it stays 0",
         1},
        {R"({"levels": [7, {"map": "A"}]})", "level 0: must be an object, not 7; the level stays empty", 2},
        {R"({"levels": [{"target": {"animals": ["Prefabs/Animals/Nothing"]}}]})",
         "levels.json: level 0: no template \"Prefabs/Animals/Nothing\" yet; its slots stay empty", 1},
        {R"({"levels": [{"target": {"size": 3}}]})",
         "level 0 target: asks for 3 targets but names no target animal; the hunt places no targets", 1},
        {R"({"levels": [{"additional": {"animals": "Fox"}}]})",
         "level 0 additional: \"animals\" must be a list", 1},
    };
    for (const Case& c : cases) {
        Harness h({.installContent = false});
        hunt_test::LogCapture log;
        content::DataProblems problems;
        auto list = content::ParseLevels(c.text, "levels.json", h.world().resources(), &problems);
        ASSERT_EQ(problems.size(), 1u) << c.text;
        EXPECT_THAT(problems[0], HasSubstr(c.problem)) << c.text;
        EXPECT_TRUE(log.Contains(c.problem)) << "the problem is logged too";
        EXPECT_EQ(list.level.size(), c.levels) << c.text;
    }
}

TEST(LevelData, AMissingTemplateKeepsItsSlotSoIndicesDoNotShift) {
    Harness h({.installContent = false});
    hunt_test::LogCapture log;
    // Only Fox is registered, so Gone stays unresolved in both lists that name it.
    h.world().resources().Add<pe::Template>("Prefabs/Animals/Fox", hunt_test::AnimalResource("Fox"));
    auto list = content::ParseLevels(
        R"({"levels": [{"target": {"animals": ["Prefabs/Animals/Gone"], "size": 1},
                        "additional": {"animals": ["Prefabs/Animals/Gone", "Prefabs/Animals/Fox"]}}, {"map": "B"}]})",
        "levels.json", h.world().resources());
    ASSERT_EQ(list.level.size(), 2u);
    EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                            [](const std::string& l) { return l.find("Animals/Gone") != std::string::npos; }),
              1)
        << "one warning for the level, however many slots name the template";
    // The missing target leaves an empty reference at index 0. Dropping it would shorten the list
    // and move later entries: in the additional list Fox would slide from index 1 to 0.
    EXPECT_FALSE(list.level[0].infoAnimals.animals.at(0)) << "the target must not become some other species";
    ASSERT_EQ(list.level[0].additionalAnimals.animals.size(), 2u);
    EXPECT_EQ(list.level[0].additionalAnimals.animals[1]->name, "Fox");
    EXPECT_EQ(list.level[1].map, "B");
}

TEST(LevelData, GoalsGoToTheirSlotsAndBadGoalsAreLeftOut) {
    Harness h({.installContent = false});
    hunt_test::LogCapture log;
    content::DataProblems problems;
    // Goals 0 and 1 are good and fill slots 0 and 9. Goal 2 wants slot 9 again, goal 3 names slot
    // 16 where 15 is the last, and goal 4 has no key. The second mission has neither goals nor a
    // time, which adds one more report.
    auto locations = content::ParseLocations(R"({"location": [{"name": "L", "mission": [{
        "parametersLevel": {"time": 4, "money": 300},
        "goals": [{"slot": 0, "key": "Triceratops", "count": 2},
                  {"slot": 9, "key": "miss", "count": 1, "additionally": true, "additionallyStars": 1, "toggleType": true},
                  {"slot": 9, "key": "miss", "count": 3},
                  {"slot": 16, "key": "x", "count": 1},
                  {"slot": 2, "count": 1}]},
        {"parametersLevel": {"money": 10}}]}]})",
                                             "missions.json", h.world().resources(), &problems);
    ASSERT_EQ(locations.size(), 1u);
    ASSERT_EQ(locations[0].mission.size(), 2u);
    const Mission& m = locations[0].mission[0].mission;
    ASSERT_EQ(m.task.size(), 16u);
    EXPECT_EQ(m.task[0].key, "Triceratops");
    EXPECT_EQ(m.task[0].count, 2);
    EXPECT_TRUE(m.task[9].additionally);
    EXPECT_TRUE(m.task[9].toggleType);
    EXPECT_EQ(m.task[9].count, 1) << "a second goal for a taken slot is refused";
    // The goal without a key leaves its slot at count 0, the same as a slot that was never used.
    EXPECT_EQ(m.task[2].count, 0);
    // ElementsAre also fixes the order, so problems must be reported in the order in which they
    // stand in the file.
    EXPECT_THAT(
        problems,
        ::testing::ElementsAre(
            HasSubstr("location 0 mission 0 goal 2: slot 9 is already used by an earlier goal"),
            HasSubstr("location 0 mission 0 goal 3: needs a \"slot\" from 0 to 15; the goal is left out"),
            HasSubstr("location 0 mission 0 goal 4: has a count but no \"key\""),
            HasSubstr("location 0 mission 1: has neither a time limit above 0 minutes nor "
                      "\"isInfinite\"; the clock runs out at once")));
}

// The tables are kept across scenes; a scene that brings its own copies ends up with only the kept ones.
TEST(LevelData, KeptCopiesSurviveAndLaterCopiesRemoveThemselves) {
    Harness h({.installContent = false});
    hunt_test::LogCapture log;
    auto build = [](pe::Scene& s) {
        s.Create("Levels").AddComponent<Levels>().level.resize(3);
        s.Create("LevelInfo").AddComponent<VnLevelInfo>().location.resize(2);
    };
    h.Build("first", build);
    h.Step();
    // Taken after the first frame, these pointers identify the copies that the second scene must
    // not replace.
    Levels* kept = Levels::instance.Get();
    VnLevelInfo* keptInfo = VnLevelInfo::instance.Get();
    ASSERT_TRUE(kept && keptInfo);
    h.Build("second", [&](pe::Scene& s) {
        build(s);
        s.Create("Probe");
    });
    // Checked before the next step: the second scene has just created its own object of the same
    // name, yet the lookup must already pass over it.
    EXPECT_EQ(h.world().Find("Levels")->GetComponent<Levels>(), kept) << "lookups see the kept copy at once";
    // The duplicates are counted only after this frame, by which time they must be gone.
    h.Step();
    EXPECT_EQ(Levels::instance.Get(), kept);
    EXPECT_EQ(VnLevelInfo::instance.Get(), keptInfo);
    EXPECT_EQ(h.world().FindObjectsOfType<Levels>(true).size(), 1u);
    EXPECT_EQ(h.world().FindObjectsOfType<VnLevelInfo>(true).size(), 1u);
}

TEST(LevelData, BuilderFillsTheKeptObjectsFromTheRegisteredFiles) {
    Harness h({.installContent = false});
    hunt_test::LogCapture log;
    AddAnimalTemplates(h.world());
    // Registration comes before the build, which fills the kept objects from the registered files.
    // The animal templates are added earlier still, so that the paths can be resolved.
    content::RegisterLevelData(h.world());
    h.Build("hunt", [](pe::Scene& s) { content::BuildLevelData(s); });
    h.Step();
    ASSERT_TRUE(Levels::instance);
    ASSERT_TRUE(VnLevelInfo::instance);
    EXPECT_EQ(Levels::instance->level.size(), 16u);
    // This pair selects the one untimed hunting mission of the shipped table, so picking a
    // neighbouring mission by mistake would fail the isInfinite check.
    VnGameSetting::SetMap(1);
    VnGameSetting::SetThisLevel(3);
    const auto* current = VnLevelInfo::CurrentMission();
    ASSERT_TRUE(current);
    EXPECT_TRUE(current->parametersLevel.isInfinite);
    // The five missions are numbered 0 to 4, so 5 is the first number past the end. It must give
    // nullptr rather than the last mission, and callers have to allow for that.
    VnGameSetting::SetThisLevel(5);
    EXPECT_EQ(VnLevelInfo::CurrentMission(), nullptr) << "a mission number past the table finds nothing";
    EXPECT_EQ(h.world().Find(content::kLevelsObject)->GetComponent<Levels>(), Levels::instance.Get());
}

}  // namespace
