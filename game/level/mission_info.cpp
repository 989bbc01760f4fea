/*
 * Fills the mission panel from the mission table. ShowMission first hides the goal rows, then
 * looks up the mission by levelNum and missionNum and shows the rows whose goal is set. Goals come
 * from numbered task slots, read through CountAt, and from the mission's level parameters. Scene
 * references may be empty; the helpers skip those.
 */
#include "game/level/mission_info.h"

#include <string>

#include "engine/core/check.h"
#include "engine/core/object.h"
#include "game/level/vn_level_info.h"

namespace {
void SetShown(const pe::Ref<pe::Object>& o, bool shown) {
    if (o) o->SetActive(shown);
}
// For widgets, whose visibility is that of the object they sit on; plain object references take
// the overload above.
template <typename W>
void SetShown(const pe::Ref<W>& w, bool shown) {
    if (w) w->object().SetActive(shown);
}
void SetText(const pe::Ref<pe::Label>& label, int32_t value) {
    if (label) label->text = std::to_string(value);
}
// A slot past the end of the mission's goals counts as unused.
int32_t CountAt(const Mission& m, int slot) {
    // With three tasks, slots 0 to 2 give their counts and slot 3 gives 0, so callers need no
    // length check.
    return slot >= 0 && slot < static_cast<int>(m.task.size()) ? m.task[static_cast<std::size_t>(slot)].count
                                                               : 0;
}
}  // namespace

MissionInfo::MissionInfo() {
    ExposeOperation("OnInfoButton_Click", [this](std::string_view) { OnInfoButton_Click(); });
}

void MissionInfo::OnStart() { ShowMission(); }

void MissionInfo::ShowMission() {
    // Hiding comes before the lookups, so an early return leaves no row of a previously shown
    // mission.
    for (auto& row : animalsQuest) SetShown(row, false);
    SetShown(skinQuest, false);
    SetShown(headshotQuest, false);
    SetShown(missQuest, false);
    SetShown(trophyQuest, false);
    SetShown(gunQuest, false);

    if (!PE_REQUIRE(VnLevelInfo::instance, "MissionInfo: no mission table in the scene")) return;
    const VnLevelInfo::Missions* missions = VnLevelInfo::instance->Find(levelNum, missionNum);
    if (!missions) return;  // a mission the table does not list: the rows stay hidden
    const Mission& m = missions->mission;
    for (std::size_t i = 0; i < animalsQuest.size(); ++i) {
        int32_t count = CountAt(m, static_cast<int>(i));
        if (count <= 0) continue;
        SetShown(animalsQuest[i], true);
        // A species row without a matching label is still shown, just without its number.
        if (i < animalsText.size()) SetText(animalsText[i], count);
    }
    if (missions->parametersLevel.skin > 0) {
        SetShown(skinQuest, true);
        SetText(skinText, missions->parametersLevel.skin);
    }
    if (int32_t headshots = CountAt(m, kHeadshotTaskSlot); headshots > 0) {
        SetShown(headshotQuest, true);
        SetText(headshotText, headshots);
    }
    if (CountAt(m, kMissTaskSlot) > 0) SetShown(missQuest, true);
    if (missions->trophyObject.trophyObject) SetShown(trophyQuest, true);
    // The weapon goals share one row, so the last one with a count sets the picture: goals for
    // weapons 1 and 3 show the sprite of 3.
    for (int w = 0; w < kWeaponTaskSlots; ++w) {
        if (CountAt(m, kFirstWeaponTaskSlot + w) <= 0) continue;
        SetShown(gunQuest, true);
        if (gunQuest && w < static_cast<int>(gunSprite.size()))
            gunQuest->sprite = gunSprite[static_cast<std::size_t>(w)];
    }
    if (money) money->text = std::to_string(missions->parametersLevel.money);
}
