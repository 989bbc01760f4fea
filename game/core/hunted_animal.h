#pragma once
// What the rest of the game needs of a huntable animal: its goal key and trophy settings, whether it is
// dead, and the hooks its model, the danger indicator and the mission controller call. VnAnimalsLogic
// (with its species) is the one implementation; the hunter's side finds it as a HuntedAnimal component.
#include <memory>
#include <string>

#include "engine/core/component.h"

namespace pe {
struct Sprite;
}  // namespace pe

class HuntedAnimal : public pe::Component {
  public:
    struct Trophy {
        std::string SetPrefs;  // handed to the in-game menu with `key` when the trophy is skinned
        std::string key;
        std::shared_ptr<const pe::Sprite> icon;   // marker icon of a trophy animal
        std::shared_ptr<const pe::Sprite> arrow;  // its off-screen arrow icon
    };

    std::string key;      // mission goal key, reported once at death
    bool trophy = false;  // set by the mission controller on its trophy specimen
    Trophy trophySetting;

    // The animal has died (and stays dead).
    virtual bool IsDead() const = 0;
    // The predator gives up its attack and runs off.
    virtual void OnEscape() = 0;
    // A footstep (animation event): its sound and the camera shake of heavy animals.
    virtual void StepSound() = 0;
    // The attack roar (animation event).
    virtual void AttackSound() = 0;
};
