/*
 * Fills in a mission briefing once, at start, from the progress store and the mission table.
 * OnCreate reloads the store first, because OnStart takes the location and level from it. OnStart
 * hides all goal rows and then shows those the mission asks for, so a row left visible in the
 * scene does not appear by mistake.
 */
#include "game/menus/vn_loading_info_control.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/core/level_tables.h"
#include "game/core/mission.h"
#include "game/core/text_table.h"
#include "game/core/vn_game_setting.h"

namespace {

void SetShown(const pe::Ref<pe::Object>& o, bool shown) {
    if (o) o->SetActive(shown);
}

void SetText(const pe::Ref<pe::Label>& label, const std::string& text) {
    if (label) label->text = text;
}

// A slot past the end of the mission's goals counts as unused.
int32_t CountAt(const Mission& m, int slot) {
    // An unused slot reads as 0, which the callers treat as "no such goal", so a short task list
    // needs no checks of its own.
    return slot >= 0 && slot < static_cast<int>(m.task.size()) ? m.task[static_cast<std::size_t>(slot)].count
                                                               : 0;
}

}  // namespace

void VnLoadingInfoControl::OnCreate() { VnGameSetting::ReadPrefs(); }

void VnLoadingInfoControl::OnStart() {
    const int32_t map = VnGameSetting::Map();
    const int32_t level = VnGameSetting::ThisLevel();
    // Levels count from 0 in the store and from 1 on screen, so level 4 is shown as 5.
    SetText(capTitle, TextTable::instance->GetString("Mission") + " " + std::to_string(level + 1));
    for (auto& row : animalsQuest) SetShown(row, false);
    SetShown(skinQuest, false);
    SetShown(headshotQuest, false);
    SetShown(missQuest, false);
    SetShown(trophyQuest, false);
    if (gunQuest) gunQuest->object().SetActive(false);

    // A missing table and a missing brief both end up as an empty optional. The goals and award
    // are then skipped, while the picture and the start hint are still set.
    const std::optional<MissionBrief> missions =
        MissionTable::Instance ? MissionTable::Instance->CurrentBrief() : std::nullopt;
    if (!missions) {
        pe::Log::Error(pe::Fmt(
            "VnLoadingInfoControl: no mission {} in location {}; the briefing shows no goals", level, map));
    } else {
        const Mission& m = *missions->goals;
        for (std::size_t i = 0; i < animalsQuest.size(); ++i) {
            // Row i shows task slot i, so the order of the rows has to match the order of the
            // species slots.
            const int32_t count = CountAt(m, static_cast<int>(i));
            if (count <= 0) continue;
            SetShown(animalsQuest[i], true);
            if (i < animalsText.size()) SetText(animalsText[i], std::to_string(count));
        }
        if (missions->skins > 0) {
            SetShown(skinQuest, true);
            SetText(skinText, std::to_string(missions->skins));
        }
        if (const int32_t headshots = CountAt(m, kHeadshotTaskSlot); headshots > 0) {
            SetShown(headshotQuest, true);
            SetText(headshotText, std::to_string(headshots));
        }
        // This goal has no number on screen; any count above zero just shows the row.
        if (CountAt(m, kMissTaskSlot) > 0) SetShown(missQuest, true);
        if (missions->trophy) SetShown(trophyQuest, true);
        // The last weapon goal in use decides the picture.
        for (int w = 0; w < kWeaponTaskSlots; ++w) {
            if (CountAt(m, kFirstWeaponTaskSlot + w) <= 0 || !gunQuest) continue;
            gunQuest->object().SetActive(true);
            // With goals for weapons 1 and 3, the sprite of 3 is assigned last and stays. A weapon
            // past the end of the list leaves the earlier sprite in place.
            if (w < static_cast<int>(gunSprite.size()))
                gunQuest->sprite = gunSprite[static_cast<std::size_t>(w)];
        }
        SetText(award, std::to_string(missions->reward));
    }
    // The location's view. A location the pictures leave out switches the background off (what lies under
    // it shows) rather than leaving it an empty frame.
    if (background && !locSprite.empty()) {
        // An empty entry counts as no picture, just like an index outside the list: with three
        // sprites, location 3 disables the background.
        const bool pictured = map >= 0 && map < static_cast<int32_t>(locSprite.size()) &&
                              locSprite[static_cast<std::size_t>(map)];
        if (pictured) background->sprite = locSprite[static_cast<std::size_t>(map)];
        background->SetEnabled(pictured);
    }
    SetText(nextButtonText, TextTable::instance->GetString("Press Enter to start the game"));
}
