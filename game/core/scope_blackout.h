#pragma once
// What the level hub needs of the scope display: the black-out played when the view enters or leaves the
// zoom. The scope display (VnScope) is the one implementation.
#include "engine/core/component.h"

class ScopeBlackout : public pe::Component {
  public:
    // `zoom` is the previous zoom flag: false when the view has just entered the zoom.
    virtual void PlayOscuramento(bool zoom) = 0;
};
