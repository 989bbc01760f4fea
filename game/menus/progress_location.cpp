/*
 * Adds up the stars of the hunt menu's mission keys and their paired keys and writes the sum and
 * its percentage to two optional labels.
 */
#include "game/menus/progress_location.h"

#include "engine/ui/widget.h"
#include "game/core/vn_game_setting.h"
#include "game/menus/vn_template_ui.h"

ProgressLocation::ProgressLocation() {
    ExposeOperation("Invoke", [this](std::string_view) { Invoke(); });
}

std::string ProgressLocation::GetChangedName(const std::string& locName) {
    std::string changed = locName;
    // For shorter names size() - 2 would wrap round.
    if (changed.size() < 2) return changed;
    char& c = changed[changed.size() - 2];
    c = c == '0' ? '1' : '0';
    return changed;
}

// A recount, not an addition: a second call shows the same stars.
void ProgressLocation::Invoke() {
    stars = 0;
    if (VnTemplateUI::instance)
        for (const std::string& key : VnTemplateUI::instance->playerPref)
            stars += VnGameSetting::GetStars(key) + VnGameSetting::GetStars(GetChangedName(key));
    if (progressStars) progressStars->text = std::to_string(stars);
    // Multiplying first keeps the integer division useful: 7 * 100 / 25 is 28, while 7 / 25 would
    // be 0.
    if (progressText) progressText->text = std::to_string(stars * 100 / kStarsPerLocation) + "%";
}
