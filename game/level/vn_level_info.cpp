/*
 * Looks missions up by two zero-based indices. The current-mission queries take the indices from
 * the progress settings and pass them through the range checks in Find, so an index outside the
 * table gives an empty answer instead of a bad access.
 */
#include "game/level/vn_level_info.h"

#include "game/core/keep_first.h"
#include "game/core/vn_game_setting.h"

const VnLevelInfo::Missions* VnLevelInfo::Find(int locationIndex, int missionIndex) const {
    if (locationIndex < 0 || locationIndex >= static_cast<int>(location.size())) return nullptr;
    const auto& missions = location[static_cast<std::size_t>(locationIndex)].mission;
    if (missionIndex < 0 || missionIndex >= static_cast<int>(missions.size())) return nullptr;
    return &missions[static_cast<std::size_t>(missionIndex)];
}

const VnLevelInfo::Missions* VnLevelInfo::Current() const {
    return Find(VnGameSetting::Map(), VnGameSetting::ThisLevel());
}

const VnLevelInfo::Missions* VnLevelInfo::CurrentMission() {
    return instance ? instance->Current() : nullptr;
}

std::optional<MissionBrief> VnLevelInfo::CurrentBrief() const {
    const Missions* m = Current();
    if (!m) return std::nullopt;
    // The brief is given the address of the mission inside the table, so that pointer must not
    // outlive the table or a change to its vectors.
    return MissionBrief{&m->mission, m->parametersLevel.skin, m->parametersLevel.money,
                        static_cast<bool>(m->trophyObject.trophyObject), m->parametersLevel.time};
}

void VnLevelInfo::OnCreate() {
    KeepFirstInstance(instance.get(), *this);
    MissionTable::Instance = instance.Get();
}
