#pragma once
// The level event hub: class-level channels that decouple the level controllers from the components that
// report gains, harvests, game-state texts and the player's death. The scene binds the hub's operations
// to events of other components.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/core/events/channels.h"
#include "game/core/state/world_static.h"

class HeldWeapon;
class ScopeBlackout;

class VnEventAggregator : public pe::Component {
  public:
    // Created once, shared by every scene: listeners remove themselves when disabled.
    static inline WorldStatic<ContainerInt> exp;                        // experience gained
    static inline WorldStatic<ContainerInt> coin;                       // gold gained
    static inline WorldStatic<ContainerSceneObject> resourceHarvested;  // the harvested animal
    static inline WorldStatic<ContainerStateGame> gameState;
    static inline WorldStatic<ContainerTransform> death;  // what killed the player, or where the player died

    static inline WorldStatic<pe::Ref<VnEventAggregator>> instance;

    std::vector<pe::Ref<HeldWeapon>> weaponControllers;  // every weapon in the scene
    pe::Ref<ScopeBlackout> vnScope;

    VnEventAggregator();
    void OnCreate() override;

    void Exp(int32_t value) { exp.Raise(value); }
    void Coin(int32_t value) { coin.Raise(value); }
    void ResourceHarvested(pe::Object* value) { resourceHarvested.Raise(value); }
    void GameState(const std::string& value) { gameState.Raise(value); }
    // Raises `death`, then the rifle hunt is lost and the blood overlay starts.
    void Death(pe::Object* target);
    // Forwards to the scope's black-out transition.
    void Zoom(bool zoom);
};
