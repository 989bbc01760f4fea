#pragma once
// The survival levels' pick-ups. A bonus (tagged "Ammo" or "Med") vanishes when the player walks into it
// and comes back ActiveTime seconds later; the player's BonusSelection takes it: ammunition refills the
// weapon in hand, medicine brings health back to full. Nothing is taken once play has ended.
#include <string>

#include "engine/core/component.h"
#include "engine/core/signal.h"

namespace pe {
class Collider;
}

class HBBonus : public pe::Component {
  public:
    float ActiveTime = 20;     // seconds until a taken bonus is back
    pe::SceneEvent<> onTaken;  // the scene's flourish when it is taken

    HBBonus();
    // Hides the bonus, plays "bonus" and brings it back after ActiveTime. False (and nothing happens)
    // while it is already taken.
    bool DisableBonus();
    void EnabledBonus();
    bool taken() const { return taken_; }

    std::string TypeName() const override { return "HBBonus"; }

  private:
    bool taken_ = false;
};

class BonusSelection : public pe::Component {
  public:
    static constexpr const char* kAmmoTag = "Ammo";
    static constexpr const char* kMedTag = "Med";
    static constexpr float kFullHealth = 100;

    pe::SceneEvent<> takeAmmo;        // refills the weapon in hand
    pe::SceneEvent<float> setHealth;  // the player's health becomes the value

    void OnTriggerEnter(pe::Collider& other) override;
    // Takes the bonus on `bonus` (or its parents) if it is one and is there; true when taken.
    bool Take(pe::Object& bonus);

    std::string TypeName() const override { return "BonusSelection"; }
};
