/*
 * Matches reported event ids against the achievement list, adds to the stored progress and queues
 * a message for a goal just reached. OnCreate has to load values and flags before events arrive,
 * since Event works on the copies in memory and writes them over the stored ones. Messages run as
 * a chain: ShowNext takes one from the queue and starts its timer, and HideMessage ends it and
 * calls ShowNext again. OnUpdate brings the message object in line with the flag.
 */
#include "game/achievements/achivements_controll.h"

#include <sstream>

#include "engine/core/object.h"
#include "engine/core/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "game/core/keep_first.h"
#include "game/core/prefs_helper.h"
#include "game/core/sounds.h"
#include "game/core/text_table.h"

AchivementsControll::AchivementsControll() {
    ExposeOperation("Timer", [this](std::string_view) { Timer(); });
    ExposeOperation("HideMessage", [this](std::string_view) { HideMessage(); });
}

std::string AchivementsControll::FormatCount(float count) {
    std::ostringstream out;
    out << count;
    return out.str();
}

// The goal is part of the key, so entries sharing an event id keep separate flags: "wolf" with
// goal 10 gives "wolf10".
std::string AchivementsControll::DoneKey(const Achivements& a) { return a.key + FormatCount(a.count); }

void AchivementsControll::OnCreate() {
    if (!KeepFirstInstance<AchievementEvents>(instance.get(), *this)) return;
    for (auto& a : achivements) {
        a.value = pe::Prefs::Main().GetFloat(ProgressKey(a), 0);
        a.Done = PrefsHelper::GetBool(DoneKey(a));
    }
}

void AchivementsControll::OnUpdate() {
    if (massageObject && massageObject->activeSelf() != massage) massageObject->SetActive(massage);
}

void AchivementsControll::Event(const std::string& id, float valu) {
    for (std::size_t index = 0; index < achivements.size(); ++index) {
        Achivements& a = achivements[index];
        if (a.key != id) continue;
        // A reached goal stops adding, so progress stays where it crossed: goal 10, value 9 and
        // valu 3 end at 12.
        if (a.value < a.count && !a.Done) {
            a.value += valu;
            pe::Prefs::Main().SetFloat(ProgressKey(a), a.value);
        }
        // Tested apart from the addition, so an entry loaded with enough progress but no flag is
        // marked done on its next event.
        if (a.value >= a.count && !a.Done) {
            a.Done = true;
            PrefsHelper::SetBool(DoneKey(a), true);
            ShowMessage(index);
        }
    }
}

void AchivementsControll::CleraAchivement(const std::string& id) {
    for (auto& a : achivements) {
        if (a.key != id || a.value >= a.count || a.Done) continue;
        a.value = 0;
        pe::Prefs::Main().SetFloat(ProgressKey(a), 0);
    }
}

void AchivementsControll::ShowMessage(std::size_t index) {
    // Goals reached close together (a kill that also ends a streak) each get their full time, in turn.
    waiting_.push_back(index);
    if (!massage) ShowNext();
}

void AchivementsControll::ShowNext() {
    if (waiting_.empty()) return;
    const Achivements& a = achivements[waiting_.front()];
    waiting_.pop_front();
    if (title) title->text = TextTable::instance->GetString(a.title);
    if (disctiption) disctiption->text = TextTable::instance->GetString(a.description);
    if (icon) icon->sprite = a.icon;
    massage = true;
    // Real time: a message reached in a paused or slowed hunt still goes away.
    InvokeRealtime("HideMessage", kMessageSeconds, [this] { HideMessage(); });
    if (Sounds::Current) Sounds::Current->Play("win", 1);
}

void AchivementsControll::HideMessage() {
    // Without this, a message closed early would leave its timer running to cut the next one
    // short.
    CancelInvoke("HideMessage");
    massage = false;
    ShowNext();
}
