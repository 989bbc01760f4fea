#pragma once
// The gold and experience a hunt collects before its end pays them, each with the pop-up that shows a gain
// ("25!" for gold, "+5!" for experience) rising from its place.
#include <cstdint>

#include "engine/core/ref.h"

namespace pe {
class Label;
class TweenPosition;
}  // namespace pe

struct HuntCoins {
    int32_t coins = 0;  // gold collected in this hunt
    pe::Ref<pe::TweenPosition> CoinsAnim;
    pe::Ref<pe::Label> CoinLabel;

    // Counts `value` and plays its pop-up.
    void Add(int32_t value);
};

struct HuntExperience {
    int32_t experience = 0;
    pe::Ref<pe::TweenPosition> ExperienceAnim;
    pe::Ref<pe::Label> ExpLabel;

    void Add(int32_t value);
};

// Pays a won hunt's gains: they become the level's gains (MoneyLevel, ExpirienceLevel) and are added to
// the player's balance and experience.
void PayHuntGains(const HuntCoins& coin, const HuntExperience& experience);
