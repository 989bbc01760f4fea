/*
 * Carries a rewarded video from the button's tap to the payout. RewardControllerGold claims the
 * shared asking reference while its video runs, hears the answer through the SDK's signal and
 * reports each stage through its scene events. NotificationReward needs its calls in order: a
 * Start call picks gold or energy, the matching Set call opens the offer, and GetReward pays and
 * closes it. These calls touch only the show flag and the contents; OnUpdate does the fading from
 * that flag.
 */
#include "game/energy/reward_panel.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/tween.h"
#include "engine/ui/widget.h"
#include "game/core/platform/sdk.h"
#include "game/core/text_table.h"
#include "game/core/vn_game_setting.h"
#include "game/energy/energy_controll.h"

namespace {

// A tween that has already played stands at its end, so it is rewound first. Null is accepted: a
// reward without an animation still pays.
void Replay(pe::Tween* tween) {
    if (!tween) return;
    tween->ResetToBeginning();
    tween->PlayForward();
}

}  // namespace

NotificationReward::NotificationReward() {
    ExposeOperation("StartGold", [this](std::string_view) { StartGold(); });
    ExposeOperation("StartEnergy", [this](std::string_view) { StartEnergy(); });
    ExposeOperation("SetGold", [this](std::string_view) { SetGold(); });
    ExposeOperation("SetEnergy", [this](std::string_view) { SetEnergy(); });
    ExposeOperation("GetReward", [this](std::string_view) { GetReward(); });
}

void NotificationReward::StartGold() {
    gold = true;
    energy = false;
}

void NotificationReward::StartEnergy() {
    gold = false;
    energy = true;
}

// The Start calls leave one flag true and the other false, so when both Set operations are run,
// just the chosen one opens an offer.
void NotificationReward::SetGold() {
    if (gold) Offer(goldG.Get(), evergyG.Get(), goldTween.Get(), goldTweenS.Get());
}

void NotificationReward::SetEnergy() {
    if (energy) Offer(evergyG.Get(), goldG.Get(), energyTween.Get(), energyTweenS.Get());
}

// Leaves one content active and the other not, which GetReward relies on to decide what to pay.
// The tweens are only rewound or switched off here; they play at the tap.
void NotificationReward::Offer(pe::Object* shown, pe::Object* hidden, pe::TweenPosition* rise,
                               pe::TweenScale* swell) {
    show = true;
    offered_ = true;
    if (shown) shown->SetActive(true);
    if (hidden) hidden->SetActive(false);
    if (rise) rise->ResetToBeginning();
    if (swell) swell->SetEnabled(false);
    if (pe::Label* added = addedText.Get()) added->object().SetActive(false);
}

void NotificationReward::GetReward() {
    // One payout per offer: a second tap while the panel fades out pays nothing.
    if (!offered_) return;
    // The payout follows the content on the panel, not the gold and energy flags, which a later
    // Start call may have changed since the offer opened.
    const bool goldShown = goldG && goldG->activeSelf();
    const bool energyShown = evergyG && evergyG->activeSelf();
    if (!goldShown && !energyShown) return;
    // Cleared only after the check above, so a tap while neither content is active leaves the
    // offer open.
    offered_ = false;
    // Paid at the tap, before the animation: leaving the screen while it plays loses nothing.
    if (goldShown) {
        VnGameSetting::SetMoney(VnGameSetting::Money() + RewatdGoldCount);
        // Offer switched this tween off, so it is enabled again before Replay restarts it.
        if (pe::TweenScale* s = goldTweenS.Get()) s->SetEnabled(true);
        Replay(goldTween.Get());
        Replay(goldTweenS.Get());
        Paid(pe::Fmt("+{} {}", RewatdGoldCount, TextTable::instance->GetString("gold")));
    } else {
        EnergyControll* counter = energyControll.Get();
        // Kept so that the label tells what was really added: if the most allows only 4 to become
        // 5, it says +1 although the reward is 2.
        const int32_t before = EnergyControll::energy;
        if (counter) {
            counter->SetEnergy(kEnergyReward);
            counter->Save();  // the units are kept at once, not when the counter next closes
        }
        if (pe::TweenScale* s = energyTweenS.Get()) s->SetEnabled(true);
        Replay(energyTween.Get());
        Replay(energyTweenS.Get());
        Paid(pe::Fmt("+{} {}", EnergyControll::energy - before, TextTable::instance->GetString("energy")));
    }
}

void NotificationReward::Paid(const std::string& what) {
    if (pe::Label* added = addedText.Get()) {
        added->text = pe::Fmt("{} {}", TextTable::instance->GetString("reward_added"), what);
        added->object().SetActive(true);
    }
    // Only lowers the flag; OnUpdate then fades the panel and switches its object off once the
    // alpha reaches 0.
    InvokeRealtime("HidePanel", 0.1, [this] { show = false; });
}

// The step is 0.1 a frame whatever the frame time, so a full fade takes about ten frames, roughly
// a sixth of a second at 60 frames a second.
void NotificationReward::OnUpdate() {
    pe::CanvasGroup* group = panel.Get();
    if (!group) return;
    if (show) {
        if (!group->object().activeSelf()) group->object().SetActive(true);
        group->alpha = std::min(1.0f, group->alpha + 0.1f);
    } else if (group->object().activeSelf()) {
        group->alpha = std::max(0.0f, group->alpha - 0.1f);
        if (group->alpha <= 0) group->object().SetActive(false);
    }
    // Follows the flag, not the alpha, so the panel stops taking input as soon as it starts to
    // fade out.
    group->interactable = show;
}

RewardControllerGold::RewardControllerGold() {
    ExposeOperation("ShowVideo", [this](std::string_view) { ShowVideo(); });
    ExposeOperation("PauseEnd", [this](std::string_view) { PauseEnd(); });
    ExposeOperation("Dekete", [this](std::string_view s) { Dekete(std::string(s)); });
}

void RewardControllerGold::OnEnable() {
    const bool ads = SDK::isAds();
    if (pe::Button* b = btnReward.Get()) b->object().SetActive(ads);
    if (pe::Label* s = statusText.Get()) s->object().SetActive(false);
    if (!subscribed_) {
        SDK::videoAnswered->Add(this, &RewardControllerGold::OnVideoAnswered);
        subscribed_ = true;
    }
    if (ads) eventReady.Invoke();
}

// Gives up the claim only when this button holds it. Left in place, it would make ShowVideo return
// early for the other buttons; cleared without the check, it would drop another button's wait.
void RewardControllerGold::OnDisable() {
    if (subscribed_) SDK::videoAnswered->Remove(this, &RewardControllerGold::OnVideoAnswered);
    subscribed_ = false;
    if (waiting()) asking = nullptr;
}

void RewardControllerGold::ShowVideo() {
    if (asking.Get()) return;  // one video at a time
    if (!SDK::RequestRewardVideo(reward)) {
        // Nothing is marked pending, so nothing can be paid later for this tap.
        Say(TextTable::instance->GetString("no_video"));
        eventNoConnect.Invoke();
        return;
    }
    // Claimed only after the bridge has accepted the request. Until the answer or OnDisable clears
    // it, ShowVideo does nothing on any button.
    asking = this;
    isPause = true;
    if (pe::Label* s = statusText.Get()) s->object().SetActive(false);
    eventStartShow.Invoke();
}

void RewardControllerGold::OnVideoAnswered(bool watched) {
    if (!waiting()) return;  // another button's video
    // Cleared before the events run, so a listener can already ask for the next video.
    asking = nullptr;
    if (!watched) {
        // The request stays with the bridge, but this button no longer waits: the next tap asks again.
        Say(TextTable::instance->GetString("video_cancelled"));
        eventClose.Invoke();
        return;
    }
    if (reward == SDK::VideoReward::BridgeGold)
        Say(pe::Fmt("{} +{} {}", TextTable::instance->GetString("reward_added"), SDK::kVideoReward,
                    TextTable::instance->GetString("gold")));
    eventDone.Invoke();
    // With 0 the pause ends within this call, after the listeners of eventDone; with 1.5 it ends
    // 1.5 seconds later.
    if (pauseShow <= 0)
        PauseEnd();
    else
        InvokeRealtime("PauseEnd", pauseShow, [this] { PauseEnd(); });
}

void RewardControllerGold::PauseEnd() {
    eventPauseEnd.Invoke();
    isPause = false;
}

void RewardControllerGold::Dekete(const std::string& s) { pe::Log::DevInfo(s); }

// The line stays up until the next accepted request or the next OnEnable hides it.
void RewardControllerGold::Say(const std::string& text) {
    pe::Label* s = statusText.Get();
    if (!s) return;
    s->text = text;
    s->object().SetActive(true);
}
