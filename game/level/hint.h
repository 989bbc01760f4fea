#pragma once
// A hint panel that slides in at the start of a hunt until the player has closed it once; from then on it
// stays away for good ("openHint").
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace pe {
class Tween;
}

class Hint : public pe::Component {
  public:
    static constexpr const char* kClosedKey = "openHint";

    // The slide, on the panel itself (not on this object): forward brings it in, backward takes it away.
    // The panel is switched off while it is away.
    pe::Ref<pe::Tween> tweenP;
    float showDelay = 0;  // seconds of game time before it slides in (a briefing holds it back)

    Hint();
    void OnCreate() override;
    void OnStart() override;
    void CloseHintPanel();

    std::string TypeName() const override { return "Hint"; }

  private:
    void SlideFinished();
};
