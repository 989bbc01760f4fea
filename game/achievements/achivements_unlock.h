#pragma once
// One row of the achievements screen: the achievement's progress as a bar and a percentage, and once it
// is reached, a button that pays its gold prize. The prize and its collected flag are written in one store
// transaction, so that a crash can neither pay it twice nor lose it once paid.
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "game/core/state/world_static.h"

namespace pe {
class Button;
class Image;
class Label;
class Object;
}  // namespace pe

class AchivementsUnlock : public pe::Component {
  public:
    pe::Ref<pe::Object> DesableObject;  // hidden once the goal is reached
    pe::Ref<pe::Label> Progress;
    pe::Ref<pe::Image> ProgressBar;  // filled with the progress
    std::string key;                 // the achievement's event id
    float count = 1;                 // its goal
    pe::Color DoneColor{0.45f, 0.9f, 0.35f, 1};
    pe::Ref<pe::Button> getPrize;  // its child 1 holds the prize's amount
    pe::Ref<pe::Label> addedText;  // shows what a collection added, for a moment
    int32_t value = 100;           // gold prize
    int32_t i = 0;                 // 1 while a prize is ready to collect

    AchivementsUnlock();

    // Pays `gold` for the achievement (key, goal) unless its prize was collected before: the balance and
    // the collected flag in one transaction. True when it paid.
    static bool CollectPrize(const std::string& key, float count, int32_t gold);

    void Check();
    void GetPrize();
    void OnEnable() override { Check(); }
};

// The menu's count of prizes ready to collect: refreshes every row below `rows` and shows their sum on
// its label, hidden while there is none.
class AchievementsBadge : public pe::Component {
  public:
    // The menu's badge, which a collected prize recounts.
    static inline WorldStatic<pe::Ref<AchievementsBadge>> instance;

    pe::Ref<pe::Object> rows;
    pe::Ref<pe::Object> numberImage;
    pe::Ref<pe::Label> numberText;

    void CheckActiveAchievments();
    void OnEnable() override { instance = this; }
    void OnStart() override { CheckActiveAchievments(); }
};
