#pragma once
// The base of everything the player holds: the four-state cycle (idle, shot, bolt, reload) and the
// commands the weapon holder relays. Writing the state runs the new state's entry operation.
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "game/core/held_weapon.h"

class Weapon : public HeldWeapon {
  public:
    enum class GunState : int32_t { idle = 0, shot = 1, bolt = 2, reload = 3 };

    bool Zooming = false;   // aimed through the sight or the scope
    std::string ammoLabel;  // the ammunition text last published
    GunState st = GunState::idle;

    GunState state() const { return st; }
    GunState State() const { return st; }
    // Stores the value and runs its entry operation: shot -> Shot(), bolt -> Bolt(), reload -> Reload(),
    // idle -> Idle(). A value outside the four is only stored.
    void SetState(GunState value);

    // Commands, in the order the holder and the animation events know them; all empty here.
    virtual void SetActive(bool /*active*/) {}
    virtual void ZoomDelta(int32_t /*plus*/) {}
    virtual void Zoom() {}
    virtual void OnShot() {}
    virtual void OnReload() {}
    virtual void OnRun() {}
    virtual void OnWalk() {}
    virtual void Idle() {}
    virtual void Bolt() {}
    virtual void Reload() {}
    virtual void Shot() {}
    virtual void RetutnAmmo() {}

    std::string TypeName() const override { return "Weapon"; }
};
