#pragma once
// What the menus read of the level folder's kept tables: the rifle hunts' level list (Levels) and the
// location and mission table (VnLevelInfo). Each table registers its kept copy; the briefing and the
// interface loader reach them without knowing the level folder.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/core/mission.h"
#include "game/core/state/world_static.h"

// The part of a mission the briefing shows.
struct MissionBrief {
    const Mission* goals = nullptr;  // never null in a brief the table gives
    int32_t skins = 0;               // skins asked for
    int32_t reward = 0;              // gold paid on success
    bool trophy = false;             // the mission has a trophy animal
    int32_t minutes = 0;             // the time limit
};

class MissionTable : public pe::Component {
  public:
    // The kept location and mission table; empty until the first one is created.
    static inline WorldStatic<pe::Ref<MissionTable>> Instance;

    // The mission of the progress store's current map and level; nothing when the table has none there.
    virtual std::optional<MissionBrief> CurrentBrief() const = 0;
};

class LevelList : public pe::Component {
  public:
    // The kept level list; empty until the first one is created.
    static inline WorldStatic<pe::Ref<LevelList>> Instance;

    static constexpr int kLevelsPerMap = 5;  // map m owns levels 5m to 5m + 4

    // The interface resource of level `index`, or nullptr when the list has none there.
    virtual const std::string* LogicInterfaceName(int index) const = 0;

    // How many levels the list holds.
    virtual int32_t LevelCount() const = 0;
    // The scene level `index` plays in, or nullptr when the list has none there.
    virtual const std::string* SceneOf(int index) const = 0;
};
