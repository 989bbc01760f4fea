/*
 * Looks up the level number once, at start, and either shows that level's picture or hides the
 * image's whole object.
 */
#include "game/animals/bear_icons.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "game/core/vn_game_setting.h"

void BearIcons::OnStart() {
    if (!capMap) return;  // a screen without the picture's place shows nothing
    // A number outside the list and an empty slot count alike: with three pictures, levels -1 and
    // 3 both hide the image.
    const int32_t level = VnGameSetting::ThisLevel();
    const bool known = level >= 0 && level < static_cast<int32_t>(capMaps.size()) &&
                       capMaps[static_cast<std::size_t>(level)];
    if (known) capMap->sprite = capMaps[static_cast<std::size_t>(level)];
    capMap->object().SetActive(known);
}
