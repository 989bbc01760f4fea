#pragma once
// What the zombies and the player's damage need of the zombie survival controller, and what the
// controller needs of a zombie. The controller (VnGameLogic) and the zombie (ZombieControl) are the one
// implementations; they reach each other through these without knowing each other's folders.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/core/state/world_static.h"

namespace pe {
class Object;
}

class SurvivalPlay : public pe::Component {
  public:
    // The survival controller of the current scene; empty when the scene has none.
    static inline WorldStatic<pe::Ref<SurvivalPlay>> Instance;

    // True once play has ended.
    virtual bool Ended() const = 0;
    // The player was killed; ignored once play has ended.
    virtual void GameLoss() = 0;
    // A zombie was killed: counted, and its body cleared away a little later.
    virtual void RemoveEnemy(pe::Object& enemy) = 0;
    // A zombie left play without being killed: not counted.
    virtual void AutoRemoveEnemy(pe::Object& enemy) = 0;
    // The player the zombies walk at; empty when the scene has none.
    virtual pe::Object* Player() const = 0;
};

// A zombie as the survival controller drives it.
class SurvivalEnemy : public pe::Component {
  public:
    enum class Chase { Always, WithinSight };

    // Set by the controller when it spawns the enemy: whom to walk at and when.
    virtual void Hunt(pe::Object* player, Chase rule) = 0;
    // Play has been won: stop attacking and fall.
    virtual void OnWon() = 0;
    // Still walking and striking.
    virtual bool Alive() const = 0;
};
