/*
 * Pays a gold bonus once per waiting period and shows the countdown to the next one. The due time
 * is stored as UTC text; Restart loads it into `newBonusTime`, Ready compares that with the clock,
 * and ShowState turns the difference into label text and button state. GetPrize reloads the time,
 * pays, stores the next one and redraws.
 */
#include "game/rewards/free_bonus.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/object.h"
#include "engine/core/prefs.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/widget.h"
#include "game/core/money_transaction.h"
#include "game/core/sounds.h"
#include "game/core/text_table.h"

namespace {

constexpr pe::Color kGrey{141 / 255.0f, 141 / 255.0f, 141 / 255.0f, 1};
constexpr pe::Color kWhite{1, 1, 1, 1};

pe::Label* CaptionOf(pe::Button& button) {
    for (const auto& child : button.object().children())
        if (auto* label = child->GetComponent<pe::Label>()) return label;
    return nullptr;
}

}  // namespace

FreeBonus::FreeBonus() {
    ExposeOperation("GetPrize", [this](std::string_view) { GetPrize(); });
    ExposeOperation("OpenPanel", [this](std::string_view) { OpenPanel(); });
    ExposeOperation("ClosePanel", [this](std::string_view) { ClosePanel(); });
}

// With nothing stored the due time is now, so the first bonus can be collected at once.
std::string FreeBonus::GetNewBonusDate() const {
    return pe::Prefs::Main().GetString(kNextKey, world().clock().Now().ToUtcText());
}

void FreeBonus::SetNewBonusDate(int32_t minutes) {
    pe::Prefs::Main().SetString(kNextKey,
                                world().clock().Now().PlusSeconds(int64_t{minutes} * 60).ToUtcText());
}

bool FreeBonus::Ready() const { return world().clock().Now().unixSeconds >= newBonusTime.unixSeconds; }

void FreeBonus::OnStart() {
    Restart();
    ShowState(openWhenReady);
}

void FreeBonus::Restart() {
    auto stored = pe::DateTime::Parse(GetNewBonusDate());
    // Unreadable text also counts as due now. The -1 matches no countdown value, since those are
    // zero or more, so the next ShowState redraws.
    newBonusTime = stored ? *stored : world().clock().Now();
    shownSeconds_ = -1;
}

void FreeBonus::OnUpdate() { ShowState(false); }

// Only OnStart can pass true, so the panel does not pop up when a countdown runs out during play.
void FreeBonus::ShowState(bool openWhenReady) {
    // With a `waitingTime` of 60 and the clock set back a day, the display stays at 3600 seconds,
    // 01:00:00.
    const int64_t period = int64_t{std::max(waitingTime, 0)} * 60;
    // A clock set back shows at most one period; the stored time stays, so the bonus does not open early.
    const int64_t left =
        Ready() ? 0 : std::min(newBonusTime.unixSeconds - world().clock().Now().unixSeconds, period);
    // Called every frame, but the widgets are touched only when the shown second changes.
    if (left == shownSeconds_) return;
    shownSeconds_ = left;
    std::string text;
    if (left <= 0) {
        text = TextTable::instance->GetString("Get a prize");
        if (openWhenReady)
            if (pe::Object* panel = bonusPanel.Get()) panel->SetActive(true);
    } else {
        // 3725 seconds give 01:02:05. Hours do not wrap into days: 90000 seconds give 25:00:00.
        char clock[32];
        std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", static_cast<int>(left / 3600),
                      static_cast<int>(left / 60 % 60), static_cast<int>(left % 60));
        text = clock;
    }
    if (pe::Label* t = TimerText.Get()) t->text = text;
    if (pe::Label* t = ButtonTimerText.Get()) t->text = text;
    if (pe::Button* button = prizeButton.Get()) {
        button->interactable = left <= 0;
        if (pe::Label* caption = CaptionOf(*button)) caption->color = left <= 0 ? kWhite : kGrey;
    }
}

void FreeBonus::GetPrize() {
    Restart();
    // A second tap, or a tap on a stale button, finds the next period already stored.
    if (!Ready()) return;
    // Counted from the moment of collecting, not from the old due time, so bonuses missed while
    // away do not pile up.
    const pe::DateTime next = world().clock().Now().PlusSeconds(int64_t{waitingTime} * 60);
    // The next due time is written within the payment's transaction, so that the gold and the new
    // wait belong together.
    const bool paid = ChangeMoneyWith(value, [&] {
        pe::Prefs::Main().SetString(kNextKey, next.ToUtcText());
        return true;
    });
    if (paid) {
        if (pe::Label* added = addedText.Get()) {
            added->text = TextTable::instance->GetString("bonus_collected") + " " + std::to_string(value);
            added->object().SetActive(true);
        }
        if (Sounds::Current) Sounds::Current->Play("bonus", 1);
    }
    // Loads the time just stored and forces a redraw, so the button goes grey right away.
    Restart();
    ShowState(false);
}

void FreeBonus::OpenPanel() {
    if (pe::Object* panel = bonusPanel.Get()) panel->SetActive(true);
}

void FreeBonus::ClosePanel() {
    if (pe::Object* panel = bonusPanel.Get()) panel->SetActive(false);
    // Hidden here so that the collected message does not greet the player when the panel opens
    // again.
    if (pe::Label* added = addedText.Get()) added->object().SetActive(false);
}
