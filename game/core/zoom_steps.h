#pragma once
// The magnification steps between the zoom slider on screen and the player's input: the wheel steps the
// slider (ZoomSteps, implemented by VnZoomSlider), and the slider hands the chosen step to the weapon
// holder the touch controls drive (GunHolder::TouchControlled).
#include <cstdint>

#include "engine/core/component.h"

class ZoomSteps : public pe::Component {
  public:
    // One step up (plus > 0) or down, within the steps of the weapon in hand; at either end nothing
    // changes.
    virtual void ZoomDelta(int32_t plus) = 0;
};
