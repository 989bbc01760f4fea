/*
 * Reveals the earned stars one by one with a repeating call that stops itself.
 */
#include "game/level/stars_level.h"

#include "engine/core/object.h"
#include "engine/ui/tween.h"
#include "game/core/vn_game_setting.h"

void StarsLevel::OnStart() { Show(); }

void StarsLevel::Show() {
    // Stops a reveal still running, so a second Show does not leave two.
    CancelInvoke("RevealNext");
    iterator = 0;
    star = VnGameSetting::GetStars(VnGameSetting::GetStarsName());
    // Stars not earned stay hidden whatever the scene left visible.
    for (auto& s : stars)
        if (s) s->SetActive(false);
    InvokeRepeating("RevealNext", kRevealIntervalSeconds, kRevealIntervalSeconds, [this] { RevealNext(); });
}

void StarsLevel::RevealNext() {
    // Three stars appear at 0.25, 0.5 and 0.75 s; the call at 1 s ends the repeat.
    if (iterator >= star || iterator >= static_cast<int32_t>(stars.size())) {
        CancelInvoke("RevealNext");
        return;
    }
    if (pe::Object* s = stars[static_cast<std::size_t>(iterator)].Get()) {
        s->SetActive(true);
        if (auto* tween = s->GetComponent<pe::TweenScale>()) tween->PlayForward();
    }
    // An empty slot still uses up its turn.
    ++iterator;
}
