#pragma once
// The location and mission table: location[map].mission[n] is mission n of that location. The current
// mission is location[VnGameSetting::Map].mission[VnGameSetting::ThisLevel]. One copy lives for the run.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/template.h"
#include "game/core/level_tables.h"
#include "game/core/mission.h"
#include "game/core/state/world_static.h"
#include "game/level/survival_rules.h"

class VnLevelInfo : public MissionTable {
  public:
    struct ParametersLevel {
        int32_t time = 0;         // minutes
        int32_t money = 0;        // gold paid on success
        int32_t skin = 0;         // skins asked for (shown in the mission descriptions)
        bool isInfinite = false;  // no time limit
    };
    struct ObjectSpawn {
        pe::TemplateRef spawnObject;
        int32_t count = 0;
    };
    struct TrophyObject {
        pe::TemplateRef trophyObject;  // none: the mission has no trophy animal
    };
    struct Missions {
        Mission mission;
        ParametersLevel parametersLevel;
        std::vector<ObjectSpawn> objectSpawn;
        TrophyObject trophyObject;
        SurvivalRules survival;  // zombie levels only
    };
    struct Location {
        std::string name;
        std::string scene;  // the location's mission scene
        std::vector<Missions> mission;
    };

    static inline WorldStatic<pe::Ref<VnLevelInfo>> instance;

    std::vector<Location> location;

    // Mission `missionIndex` of location `locationIndex`, or nullptr when the table has none there.
    const Missions* Find(int locationIndex, int missionIndex) const;
    // The mission of the progress store's current map and level, or nullptr.
    const Missions* Current() const;
    // The same through the kept table; nullptr when there is none.
    static const Missions* CurrentMission();
    std::optional<MissionBrief> CurrentBrief() const override;

    void OnCreate() override;
};
