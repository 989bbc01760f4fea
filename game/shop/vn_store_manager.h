#pragma once
// The shop. One copy lives for the whole run.
#include <vector>

#include "engine/core/ref.h"
#include "game/core/events/channels.h"
#include "game/core/mission_rewards.h"
#include "game/core/state/world_static.h"

namespace pe {
class Object;
}

class VnStoreManager : public MissionRewards {
  public:
    struct Animal {
        // The completed marks of the level icons, by global level index.
        std::vector<pe::Ref<pe::Object>> complete;
    };

    static inline WorldStatic<BuyGameCurrencyEvent> buyEvent;
    static inline WorldStatic<BuyGameCurrencyEvent> nextEvent;

    Animal animal;

    // A second shop removes its object; the first survives scene loads.
    void OnCreate() override;
    // Shows the mark of every level whose completion mark (the string under its decimal index) is "unlock".
    void MissionCompleted() override;
};
