#pragma once
// Two more ways for short-lived objects to go. LifetimeDestroyer counts the object's age in game time and
// removes it in the first frame after the age passes LifeTime. Destroyer removes its object on its first
// frame half of the time, so that a scattering of decorations comes out different in each hunt.
#include <string>

#include "engine/core/component.h"

class LifetimeDestroyer : public pe::Component {
  public:
    float LifeTime = 1;  // seconds of game time
    float timer = 0;

    void OnUpdate() override;
    std::string TypeName() const override { return "LifetimeDestroyer"; }

  private:
    bool asked_ = false;
};

class Destroyer : public pe::Component {
  public:
    void OnStart() override;
    std::string TypeName() const override { return "Destroyer"; }
};
