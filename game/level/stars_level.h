#pragma once
// Reveals the stars earned in the mission last chosen, one every 0.25 s.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace pe {
class Object;
}

class StarsLevel : public pe::Component {
  public:
    static constexpr double kRevealIntervalSeconds = 0.25;

    // Star objects, each with a scale animation (pe::TweenScale) played when it appears.
    std::vector<pe::Ref<pe::Object>> stars;
    int32_t star = 0;      // stars to show
    int32_t iterator = 0;  // next star to reveal

    void OnStart() override;
    // Starts the reveal again for the mission chosen now (a chooser that changes the choice calls it).
    void Show();

  private:
    void RevealNext();
};
