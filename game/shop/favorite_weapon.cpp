/*
 * Keeps a running best over the stored hunt counts and redraws at each new leader, so the last
 * redraw stands.
 */
#include "game/shop/favorite_weapon.h"

#include "engine/core/prefs.h"
#include "game/core/text_table.h"

void FavoriteWeapon::OnStart() {
    pe::PreferenceStore& store = pe::Prefs::Main();
    for (std::size_t i = 0; i < names.size(); ++i) {
        const int32_t count = store.GetInt(UsageKey(static_cast<int32_t>(i)), 0);
        // Counts 3, 5, 5 redraw for weapons 0 and 1; the equal third is skipped.
        if (count <= s) continue;
        s = count;
        const TextTable* table = TextTable::instance;
        if (pe::Label* label = text.Get())
            label->text = table && table->IsLoaded() ? table->GetString(names[i]) : "???";
        if (pe::Image* picture = image.Get(); picture && i < sprites.size()) picture->sprite = sprites[i];
    }
}
