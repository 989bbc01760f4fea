#pragma once
// Removes a short-lived object (a pop-up, an impact mark) a set time after it was made.
#include "engine/core/component.h"

class Cleanup : public pe::Component {
  public:
    float TimeBeforeCleanup = 1;  // seconds of game time

    void OnCreate() override;
    std::string TypeName() const override { return "Cleanup"; }
};
