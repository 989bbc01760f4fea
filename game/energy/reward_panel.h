#pragma once
// The reward panel and the rewarded video that leads to it. RewardControllerGold's button asks the bridge
// for a video (it shows only where adverts show); a video watched to the end opens NotificationReward with
// the gold or the energy it offers, and the player's tap pays it, once. When no video can be had the
// button's line says so, and a video not watched to the end says that nothing was added.
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "game/core/platform/sdk.h"
#include "game/core/state/world_static.h"

namespace pe {
class Button;
class CanvasGroup;
class Label;
class Object;
class TweenPosition;
class TweenScale;
}  // namespace pe
class EnergyControll;
class RewardControllerGold;

class NotificationReward : public pe::Component {
  public:
    // Units an energy reward adds (never beyond the most).
    static constexpr int32_t kEnergyReward = 2;

    pe::Ref<EnergyControll> energyControll;
    pe::Ref<RewardControllerGold> RCG;
    pe::Ref<pe::CanvasGroup> panel;
    pe::Ref<pe::TweenPosition> goldTween, energyTween;
    pe::Ref<pe::TweenScale> goldTweenS, energyTweenS;
    pe::Ref<pe::Object> goldG, evergyG;  // the gold and the energy content of the panel
    pe::Ref<pe::Label> addedText;        // what the last payout added
    pe::Ref<pe::Button> rewardButton;
    int32_t RewatdGoldCount = 100;
    bool show = false;
    bool gold = false, energy = false;

    NotificationReward();

    void StartGold();
    void StartEnergy();
    void SetGold();
    void SetEnergy();
    // Pays what the panel shows, once per offer; nothing when it shows neither.
    void GetReward();

    void OnUpdate() override;

  private:
    void Offer(pe::Object* shown, pe::Object* hidden, pe::TweenPosition* rise, pe::TweenScale* swell);
    void Paid(const std::string& what);

    bool offered_ = false;  // an offer is open and not paid yet
};

class RewardControllerGold : public pe::Component {
  public:
    pe::Ref<NotificationReward> NR;
    pe::Ref<pe::Button> btnReward;  // shown only where adverts show
    pe::Ref<pe::Label> statusText;  // "no video now", "nothing was added"
    // Who pays for the video: the screen (eventDone opens the reward panel), or the bridge's own gold, in
    // which case the line says what the bridge added.
    SDK::VideoReward reward = SDK::VideoReward::Screen;
    float pauseShow = 0;
    pe::SceneEvent<> eventReady, eventStartShow, eventDone, eventClose, eventNoConnect, eventPauseEnd;
    bool isPause = false;

    RewardControllerGold();

    // Bound to btnReward: asks for the video, or says that none can be had.
    void ShowVideo();
    void PauseEnd();
    void Dekete(const std::string& s);
    bool waiting() const { return asking.Get() == this; }

    // The button whose video runs now: one video at a time, and its answer is that button's alone.
    static inline WorldStatic<pe::Ref<RewardControllerGold>> asking;

    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnVideoAnswered(bool watched);
    void Say(const std::string& text);

    bool subscribed_ = false;
};
