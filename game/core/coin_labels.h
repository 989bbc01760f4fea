#pragma once
// The labels that show the gold balance and experience, and the gold reward component.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/tween.h"
#include "engine/ui/widget.h"
#include "game/core/state/world_static.h"

// Writes the balance into its labels (owned by the shop).
class GameCurrency {
  public:
    std::vector<pe::Ref<pe::Label>> moneyLabel;
    int32_t SetPrefsMoney = 0;  // starting-gold override, normally 0
    int32_t money() const;
    void MoneyLabels();
};

class GameExpirience {
  public:
    std::vector<pe::Ref<pe::Label>> ExpirienceLabel;
    int32_t SetPrefsExpirience = 0;
    int32_t Expirience() const;
    void ExpirienceLabels();
};

// Shows the gold balance in the menus and the hunt.
class VnCoinLabel : public pe::Component {
  public:
    static inline WorldStatic<pe::Ref<VnCoinLabel>> instance;

    std::vector<pe::Ref<pe::Label>> moneyLabel;
    pe::Ref<pe::TweenScale> scale;
    int32_t SetPrefsMoney = 0;

    VnCoinLabel();
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    void MoneyLabels();
    void PlayTween();
    // Marks a pending video reward ("guanKa" = 1) and asks the platform for a rewarded video; where no
    // adverts show, nothing is marked.
    void watchAds();
};

class AddGoldToRewatd : public pe::Component {
  public:
    int32_t RewatdGoldCount = 0;
    AddGoldToRewatd();
    void CoinsAccrued();
};
