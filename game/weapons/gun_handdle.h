#pragma once
// The weapon holder on the player: creates the selected weapon from "Prefabs/Weapon/<name>" and relays
// the player's commands to the weapon in hand. Each command does nothing while no weapon is in hand.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/template.h"
#include "game/core/gun_holder.h"
#include "game/core/state/world_static.h"

class Weapon;
class WeaponController;

class GunHanddle : public GunHolder {
  public:
    static constexpr const char* kWeaponFolder = "Prefabs/Weapon/";

    // The most recently created holder.
    static inline WorldStatic<pe::Ref<GunHanddle>> instance;
    // The weapon in that holder's hands when it is a firearm; nullptr without a holder, a weapon or a gun.
    static WeaponController* HeldFirearm();

    std::vector<std::string> guns;  // template names by weapon number
    // The unlock mark of each weapon number: the weapon is the player's when the progress store holds
    // "unlock" under it. A number without a mark (or an empty one) is everybody's.
    std::vector<std::string> ownershipMarks;
    int32_t GunIndex = 0;

    // Whether the player owns weapon `index` (see ownershipMarks).
    bool Owns(int32_t index) const;
    pe::Ref<Weapon> CurrentGun;
    pe::TemplateRef resource;  // the template the weapon in hand was made from

    GunHanddle();

    void Shoot();
    void Zoom();
    void Reload();
    void Run();
    void Walk();
    void ZoomAdjust(int32_t delta) override;
    // The next weapon number (after the last, the first).
    void SwitchGun();
    // Puts weapon `index` in the player's hands, replacing the one held. An index without a template
    // leaves the hands empty and says so in the log.
    void GetWeapons(int32_t index);

    void OnCreate() override;
    void OnStart() override;

    std::string TypeName() const override { return "GunHanddle"; }
};
