/*
 * Polls both preference stores every frame and switches a banner to match, refreshing its text
 * from the text table only while changes are being lost.
 */
#include "game/menus/save_warning.h"

#include "engine/core/object.h"
#include "engine/core/prefs.h"
#include "engine/ui/widget.h"
#include "game/core/text_table.h"

bool SaveWarning::ChangesAreLost() {
    // Neither store is asked anything until Prefs reports itself installed.
    if (!pe::Prefs::Installed()) return false;
    return !pe::Prefs::Main().keepsChanges() || !pe::Prefs::File().keepsChanges();
}

void SaveWarning::OnUpdate() {
    const bool lost = ChangesAreLost();
    if (banner && banner->activeSelf() != lost) banner->SetActive(lost);
    if (!lost || !text) return;
    const TextTable* table = TextTable::instance;
    // Until the table is loaded the built-in English text stands.
    if (table && table->IsLoaded()) {
        std::string localized = table->GetString(kTextKey);
        if (text->text != localized) text->text = std::move(localized);
    }
}
