#pragma once
// What the hunt reports to the achievements: counted events by id. The achievements controller
// (AchivementsControll) is the one implementation; hunters, weapons and animals reach it through
// AchievementEvents::instance without knowing the achievement table.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/core/state/world_static.h"

class AchievementEvents : public pe::Component {
  public:
    // The controller kept for the run; empty when the run has none.
    static inline WorldStatic<pe::Ref<AchievementEvents>> instance;

    // Advances every achievement with this key by `valu`.
    virtual void Event(const std::string& id, float valu) = 0;
    // Resets the progress of every unreached achievement with this key.
    virtual void CleraAchivement(const std::string& id) = 0;
};
