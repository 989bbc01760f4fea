#pragma once
// What a won mission tells the shop. VnStoreManager is the one implementation; the mission controllers
// reach it through MissionRewards::instance without knowing the shop.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/core/state/world_static.h"

class MissionRewards : public pe::Component {
  public:
    // The shop kept for the run; empty when the run has none.
    static inline WorldStatic<pe::Ref<MissionRewards>> instance;

    // Brings the shop's level marks up to date with the stored completions.
    virtual void MissionCompleted() = 0;
};
