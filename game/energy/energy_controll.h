#pragma once
// Energy, the play token: starting a hunt from the chooser costs one unit, and units come back one at a
// time after a charging time, also while the game is not running. The count is the world's; each
// EnergyControll shows it with a countdown, recharges it in real time and keeps it in the preference store
// with the wall-clock time up to which charging has been counted, so that time away is credited on return.
//
// The wall clock is not trusted further than it can be: time away is never negative (a clock set back
// gains nothing and the countdown never grows beyond one charging time), and the stored time never moves
// back, so setting the clock back and then forward again gains nothing either. Charging while the game
// runs counts frames, not the clock.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/core/events/channels.h"
#include "game/core/state/world_static.h"

namespace pe {
class Label;
class Object;
}  // namespace pe

class EnergyControll : public pe::Component {
  public:
    // Preference keys.
    static constexpr const char* kEnergyKey = "Energy";
    static constexpr const char* kGameTimeKey = "GameTime";
    static constexpr const char* kRealDateKey = "RealDate";
    static constexpr const char* kFirstStartKey = "FirstStart";

    // --- the world's count and its channels
    static inline WorldStatic<int32_t> energy{0};
    static inline WorldStatic<EnergyIntEvent> energyEvent;      // units were added: the new count
    static inline WorldStatic<EnergyEvent> energySuccessEvent;  // a unit was spent
    static inline WorldStatic<EnergyEvent> energyEailEvent;     // spending failed: no energy left
    // The controller enabled last, which keeps the store up to date when a unit is spent.
    static inline WorldStatic<pe::Ref<EnergyControll>> current;

    // --- configuration
    int32_t energyCount = 10;               // the most units
    float chargingTime = 600;               // seconds per unit
    pe::Ref<pe::Label> energyText;          // the count
    pe::Ref<pe::Label> energyTimerText;     // the countdown to the next unit
    pe::Ref<pe::Object> tweenEnergyObject;  // the minus-one marker, with a position tween

    float gameTime = 0;  // seconds counted towards the next unit

    EnergyControll();

    // Spends one unit: false (and the fail channel) when there is none. The new count is stored at once,
    // so a crash after a hunt started does not give the unit back.
    static bool Energy();
    // Adds `value` units, never beyond energyCount, and announces the new count.
    void SetEnergy(int32_t value);
    void MinusEnergy() { energy = energy - 1; }
    void ShowMinus();
    void HideMinus();
    void EnergyFail();

    // Writes the count, the counted time and the wall-clock time up to which it was counted, in one
    // transaction. Nothing is written by a controller that never read the count.
    void Save();

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

  private:
    void Initialization();
    void Calculation(float realDeltaSeconds);
    void UpdateLabels();
    void OnOut();
    void OnUnlimitedEnergy();

    bool loaded_ = false;  // this controller read the count from the store
    bool subscribed_ = false;
    bool paused_ = false;
};
