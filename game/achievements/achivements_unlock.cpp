/*
 * Each row redraws its bar, label and prize button from the preference store, under the keys
 * AchivementsControll writes, and leaves 1 or 0 in `i` for a prize ready to collect. GetPrize
 * tests the goal again, pays through CollectPrize, then redraws the row and asks the badge for a
 * recount. The badge calls Check on a row before adding its `i`, so the sum does not rest on an
 * old drawing.
 */
#include "game/achievements/achivements_unlock.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/object.h"
#include "engine/core/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "game/achievements/achivements_controll.h"
#include "game/core/money_transaction.h"
#include "game/core/prefs_helper.h"
#include "game/core/sounds.h"
#include "game/core/text_table.h"

namespace {

// Must spell the key as AchivementsControll::TakenKey does: "wolf" with goal 10 gives
// "wolf10istaken".
std::string TakenKey(const std::string& key, float count) {
    return key + AchivementsControll::FormatCount(count) + "istaken";
}

// "37.5%", "40%": the share with at most one decimal.
std::string Percent(float share) {
    char text[32];
    // Rounding comes before the choice of format, so 39.97 becomes 40 and prints as "40%", not
    // "40.0%".
    const float tenths = std::round(share * 10) / 10;
    if (tenths == std::floor(tenths))
        std::snprintf(text, sizeof text, "%.0f%%", static_cast<double>(tenths));
    else
        std::snprintf(text, sizeof text, "%.1f%%", static_cast<double>(tenths));
    return text;
}

void SetShown(pe::Object* o, bool shown) {
    if (o && o->activeSelf() != shown) o->SetActive(shown);
}

pe::Label* PrizeLabel(pe::Button& button) {
    pe::Object& o = button.object();
    // The amount is looked for on the second child; a button with fewer children has no label to
    // fill.
    if (o.children().size() < 2) return nullptr;
    return o.children()[1]->GetComponent<pe::Label>();
}

}  // namespace

AchivementsUnlock::AchivementsUnlock() {
    ExposeOperation("Check", [this](std::string_view) { Check(); });
    ExposeOperation("GetPrize", [this](std::string_view) { GetPrize(); });
}

bool AchivementsUnlock::CollectPrize(const std::string& key, float count, int32_t gold) {
    const std::string taken = TakenKey(key, count);
    // The flag is tested and set inside the money change, so payment and flag belong to one
    // transaction; false means the prize was taken before.
    return ChangeMoneyWith(gold, [&] {
        if (PrefsHelper::GetBool(taken)) return false;
        PrefsHelper::SetBool(taken, true);
        return true;
    });
}

void AchivementsUnlock::Check() {
    const float progress = pe::Prefs::Main().GetFloat(key, 0);
    const bool taken = PrefsHelper::GetBool(TakenKey(key, count));
    pe::Button* prize = getPrize.Get();
    if (prize) {
        SetShown(&prize->object(), !taken);
        if (!taken)
            if (pe::Label* amount = PrizeLabel(*prize)) amount->text = std::to_string(value);
    }
    // Cleared first, so both ways out leave 0 unless a prize is ready.
    i = 0;
    // A goal of zero or less counts as reached, which also keeps it away from the divisions below.
    const bool reached = count <= 0 || progress >= count;
    if (reached) {
        SetShown(DesableObject.Get(), false);
        if (pe::Image* bar = ProgressBar.Get()) bar->SetFillAmount(1);
        if (pe::Label* label = Progress.Get()) {
            label->text = TextTable::instance->IsLoaded() ? TextTable::instance->GetString("done") : "Done";
            label->color = DoneColor;
        }
        if (prize && !taken) {
            prize->interactable = true;
            i = 1;
        }
        return;
    }
    // With 3 of 8 the bar gets 0.375 and the label "37.5%".
    const float share = std::clamp(progress / count, 0.0f, 1.0f);
    SetShown(DesableObject.Get(), true);
    if (pe::Image* bar = ProgressBar.Get()) bar->SetFillAmount(share);
    if (pe::Label* label = Progress.Get()) label->text = Percent(progress * 100 / count);
    if (prize) prize->interactable = false;
}

void AchivementsUnlock::GetPrize() {
    // Only a reached goal pays, once; a second tap or a stale button finds the flag set.
    const bool reached = count <= 0 || pe::Prefs::Main().GetFloat(key, 0) >= count;
    const bool paid = reached && CollectPrize(key, count, value);
    if (paid) {
        if (pe::Label* added = addedText.Get()) {
            added->text = std::to_string(value);
            added->text.insert(added->text.begin(), '+');
            SetShown(&added->object(), true);
            // The label is looked up again when the two seconds are over, as it may have been
            // destroyed meanwhile.
            InvokeRealtime("HideAdded", 2, [this] {
                if (pe::Label* shown = addedText.Get()) SetShown(&shown->object(), false);
            });
        }
        if (Sounds::Current) Sounds::Current->Play("bonus", 1);
    }
    // Runs even when nothing was paid, so a stale button is brought up to date.
    Check();
    if (AchievementsBadge* badge = AchievementsBadge::instance.Get()) badge->CheckActiveAchievments();
}

void AchievementsBadge::CheckActiveAchievments() {
    int32_t ready = 0;
    if (pe::Object* list = rows.Get())
        for (AchivementsUnlock* row : list->GetComponentsInChildren<AchivementsUnlock>(true)) {
            row->Check();
            ready += row->i;
        }
    if (pe::Label* label = numberText.Get()) label->text = std::to_string(ready);
    SetShown(numberImage.Get(), ready > 0);
}
