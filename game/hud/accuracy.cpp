/*
 * Turns the stored shot and hit counts into one whole percentage that drives both the label and
 * the fill.
 */
#include "game/hud/accuracy.h"

#include "engine/core/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"

int32_t accuracy::Percent(int32_t hits, int32_t shots) {
    // Guards the division when nothing has been fired yet.
    if (shots <= 0) return 0;
    // In 64 bits: a long career's hit count times 100 need not fit in 32.
    return static_cast<int32_t>(static_cast<int64_t>(hits) * 100 / shots);
}

void accuracy::OnStart() {
    const auto& prefs = pe::Prefs::Main();
    shot = prefs.GetInt("shot", 0);
    onhit = prefs.GetInt("onhit", 0);
    const int32_t p = Percent(onhit, shot);
    if (auto* label = text.Get()) label->text = std::to_string(p) + "%";
    // Uses the rounded percentage, so bar and text agree: 2 hits in 3 shots give "66%" and 0.66.
    if (auto* image = fill.Get()) image->SetFillAmount(static_cast<float>(p) / 100.0f);
}
