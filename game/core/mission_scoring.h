#pragma once
// What the hunt's other subsystems need of the running mission: its goals counted by key and the stars it
// earns. The mission controller (VnGameLogics) is the one implementation; the others reach it through
// MissionScoring::Instance without knowing the level folder.
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/core/state/world_static.h"

class MissionScoring : public pe::Component {
  public:
    // The mission controller of the current scene; empty (or destroyed) when the scene has none.
    static inline WorldStatic<pe::Ref<MissionScoring>> Instance;

    // Adds `value` to every goal with a positive count whose key is exactly `key`.
    virtual void Scoring(const std::string& key, int32_t value) = 0;
    // The stars the mission earns now (at most 5).
    virtual int32_t EarnedStars() const = 0;
};
