#pragma once
// The game's typed event channels. Each is a subscriber list with one payload type (or none): listeners
// are an object and a member, added and removed by identity; a raise calls them in subscription order over
// the list as it stood when the raise began.
#include <cstdint>
#include <string>

#include "engine/core/object.h"
#include "engine/core/signal.h"

// The weapon hub's states; the hub itself names this type VnWeaponEventAggregator::State.
enum class WeaponHubState : int32_t {
    normal = 0,
    action = 1,
    addToBackpack = 2,
    freeBackpack = 3,
    death = 4
};

class ContainerInt : public pe::Signal<int32_t> {};
// The payload is the harvested animal's object; it may be destroyed later, so listeners must not keep it.
class ContainerSceneObject : public pe::Signal<pe::Object*> {};
class ContainerStateGame : public pe::Signal<const std::string&> {};
// The transform of what killed the player, or where the player died.
class ContainerTransform : public pe::Signal<pe::Object*> {};
class ContainerFloat : public pe::Signal<float> {};
class DamageEvent : public pe::Signal<int32_t> {};
class EnergyIntEvent : public pe::Signal<int32_t> {};
class EnergyEvent : public pe::Signal<> {};
class GunEvent : public pe::Signal<bool> {};
class WeaponEventBool : public pe::Signal<bool> {};
class ChooseWeaponEvent : public pe::Signal<int32_t> {};
class AmmoWeaponEvent : public pe::Signal<const std::string&> {};
class StateEvents : public pe::Signal<WeaponHubState> {};
class StateEvent : public pe::Signal<> {};
class Backpack : public pe::Signal<> {};
class BackpackEvent : public pe::Signal<> {};
class DoorEvents : public pe::Signal<bool> {};
class BuyGameCurrencyEvent : public pe::Signal<> {};
class ScrollBagEvent : public pe::Signal<int32_t> {};
class ScrollTropheyEvent : public pe::Signal<int32_t> {};
class ScrollWeaponEvent : public pe::Signal<int32_t> {};
