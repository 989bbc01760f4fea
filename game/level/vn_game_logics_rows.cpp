// The mission controller's goal rows and the two animations it plays: a done goal's row filling and
// fading out, and the reward counting into the balance.
#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/tween.h"
#include "engine/ui/widget.h"
#include "game/core/sounds.h"
#include "game/core/text_table.h"
#include "game/level/flag.h"
#include "game/level/vn_game_logics.h"

namespace {
// Money labels show whole numbers, halves rounded to the even neighbour.
std::string Whole(double amount) { return std::to_string(static_cast<long long>(std::nearbyint(amount))); }

void SetText(const pe::Ref<pe::Label>& label, const std::string& text) {
    if (label) label->text = text;
}

void ClickWith(const pe::Ref<pe::Label>& label) {
    if (Sounds::Current) Sounds::Current->Play("click", 0.1f);
    if (label)
        if (auto* scale = label->object().GetComponent<pe::TweenScale>()) scale->PlayForward();
}

std::string Progress(const Task& t) { return std::to_string(t.value) + "/" + std::to_string(t.count); }
}  // namespace

// Needs missionSpecimen to be set, since it is dereferenced unchecked; both callers test it first.
pe::Object& VnGameLogics::AddRow() {
    pe::Object& row = scene().Instantiate(*missionSpecimen, missionSlot.Get());
    row.SetLocalScale(pe::Vec3(1));
    return row;
}

void VnGameLogics::ExplainExitRow(pe::Object& row) const {
    // The door's icon and a line that says where the exit is, in place of a row with neither.
    if (pe::Object* icon = row.child(0))
        if (auto* image = icon->GetComponent<pe::Image>(); image && exitSprite) image->sprite = exitSprite;
    if (pe::Object* text = row.child(1))
        if (auto* label = text->GetComponent<pe::Label>()) {
            const TextTable* table = TextTable::instance;
            if (table && !table->IsLoaded()) table->Load();
            // Without a text table the row shows the key itself.
            label->text = table ? table->GetString(exitTextKey) : exitTextKey;
        }
}

void VnGameLogics::BuildRows() {
    for (std::size_t i = 0; i < mission.task.size(); ++i) {
        Task& task = mission.task[i];
        task.value = 0;
        task.done = false;
        if (!missionSpecimen) {
            // Empty entries keep both lists in step with mission.task, because PointsCount uses
            // the task index for all three.
            missionPanels.emplace_back();
            missionText.emplace_back();
            continue;
        }
        pe::Object& row = AddRow();
        missionPanels.emplace_back(&row);
        if (task.count != 0) {
            row.SetActive(true);
            if (pe::Object* icon = row.child(0))
                if (auto* image = icon->GetComponent<pe::Image>(); image && i < missionSprite.size())
                    image->sprite = missionSprite[i];
        } else {
            // An unused goal keeps its place in the lists but its row is hidden.
            row.SetActive(false);
        }
        pe::Object* textObject = row.child(1);
        missionText.emplace_back(textObject ? textObject->GetComponent<pe::Label>() : nullptr);
        if (task.toggleType) {
            if (textObject) textObject->SetActive(false);
        } else {
            SetText(missionText.back(), Progress(task));
        }
    }
}

// Returns null for a missing row or one without a marked image, so callers test the result.
pe::Image* VnGameLogics::CompletionImage(std::size_t row) const {
    if (row >= missionPanels.size() || !missionPanels[row]) return nullptr;
    for (auto* mark : missionPanels[row]->GetComponentsInChildren<flag>(true))
        if (auto* image = mark->object().GetComponent<pe::Image>()) return image;
    return nullptr;
}

// Applies a score, which may be negative, and settles the goal's state. A no-miss goal at 1/1 that
// loses 10 drops to -9, is no longer done and has its image emptied. A toggle goal that reaches
// its count is checked against the mission at once; a counted goal leaves that check to
// CompletionAnimation, after its row has filled.
void VnGameLogics::PointsCount(std::size_t i, int32_t amount) {
    Task& task = mission.task[i];
    task.value += amount;
    pe::Image* fill = CompletionImage(i);
    if (task.value < task.count) {
        task.done = false;
        if (fill) fill->SetFillAmount(0);
        CheckComplitedMission();
    } else {
        task.done = true;
        if (task.toggleType) {
            if (fill) fill->SetFillAmount(1);
            CheckComplitedMission();
        }
        if (standingConditions_ && task.toggleType) {
            if (fill) fill->SetFillAmount(1);
        } else if (i < missionPanels.size() && missionPanels[i]) {
            StartRoutine(CompletionAnimation(missionPanels[i], pe::Ref<pe::Image>(fill)));
        }
    }
    // Progress is not capped, so a fifth hit on a goal of four reads "5/4". Toggle goals have
    // their text hidden by BuildRows.
    if (!task.toggleType && i < missionText.size()) SetText(missionText[i], Progress(task));
}

// Takes its references by value because it outlives the call and missionPanels may grow meanwhile.
// The row holds for 3 seconds, fills in 1 and fades in 2, about 6 in all. A row already hidden,
// such as one that has faded out, ends the routine at once.
pe::Routine VnGameLogics::CompletionAnimation(pe::Ref<pe::Object> row, pe::Ref<pe::Image> fill) {
    if (!row || !row->activeSelf()) co_return;
    pe::CanvasGroup* group = row->GetComponent<pe::CanvasGroup>();
    if (!group) group = &row->AddComponent<pe::CanvasGroup>();
    pe::Ref<pe::CanvasGroup> fade(group);
    co_await pe::Wait(kRowHoldSeconds);
    float elapsed = 0;
    float amount = 0;
    while (amount < 1) {
        // The fill equals the elapsed seconds, capped at 1 so that the last pass draws a full
        // image and ends the loop.
        amount = std::min(elapsed, 1.0f);
        if (fill) fill->SetFillAmount(amount);
        elapsed += time().deltaTime;
        if (amount < 1) co_await pe::NextFrame();
    }
    // Checked between fill and fade, so the exit row can appear while this row is still fading.
    CheckComplitedMission();
    float t = 0;
    while (true) {
        float alpha = 1 - t / 2;
        // The references are tested again after each wait, as the row may have been destroyed in
        // between.
        if (fade) fade->alpha = std::max(alpha, 0.0f);
        if (alpha <= 0) break;
        t += time().deltaTime;
        co_await pe::NextFrame();
    }
    if (row) row->SetActive(false);
}

// Counts the reward up from 0, holds it, then moves it into the balance. With a balance of 1000
// and a reward of 200, halfway through the second count the labels read 1100 and 100. It changes
// labels only; SetMoney stores the amount.
pe::Routine VnGameLogics::RewardAnimation(int32_t balance) {
    SetText(parameters.TotalMoneyWin, std::to_string(balance));
    co_await pe::Wait(kRewardPauseSeconds);
    const pe::Ref<pe::Label> reward = parameters.Tmoney.empty() ? pe::Ref<pe::Label>() : parameters.Tmoney[0];
    const double money = parameters.money;
    for (double elapsed = 0; elapsed < kRewardCountSeconds; elapsed += time().deltaTime) {
        SetText(reward, Whole(money * (elapsed / kRewardCountSeconds)));
        ClickWith(reward);
        co_await pe::NextFrame();
    }
    // The loop stops before drawing the full fraction, so the exact amount is written here; the
    // last two lines do the same for the second count.
    SetText(reward, std::to_string(parameters.money));
    co_await pe::Wait(kRewardHoldSeconds);
    for (double elapsed = 0; elapsed < kRewardCountSeconds; elapsed += time().deltaTime) {
        const double f = elapsed / kRewardCountSeconds;
        SetText(parameters.TotalMoneyWin, Whole(balance + money * f));
        SetText(reward, Whole(money * (1 - f)));
        ClickWith(parameters.TotalMoneyWin);
        co_await pe::NextFrame();
    }
    SetText(parameters.TotalMoneyWin, std::to_string(balance + parameters.money));
    SetText(reward, "0");
}
