#pragma once
// The developer console's command hub: a typed line is matched against the configured command words in
// order; the first word sets the player's movement speed, the second raises the show-switch-button event.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "game/core/state/world_static.h"

namespace pe {
class CharacterMotor;
}
class Console;

using ConsoleEventString = pe::Signal<const std::string&>;
using ConsoleEventBool = pe::Signal<bool>;
using ConsoleEventInt = pe::Signal<int32_t>;

class ConsoleEventAggregator : public pe::Component {
  public:
    struct EventKeys {
        std::string key;
    };

    // A typed command line.
    static inline WorldStatic<ConsoleEventString> consoleEvents;
    static inline WorldStatic<ConsoleEventBool> showSwichButtonEvent;
    static inline WorldStatic<ConsoleEventInt> playerSpeedEventInt;

    // --- configuration
    std::vector<EventKeys> eventKeys;  // position 0: speed, 1: show switch button
    // The speeds the player's body can be given (metres per second); a value outside is refused.
    int32_t MinPlayerSpeed = 1;
    int32_t MaxPlayerSpeed = 20;
    pe::Ref<pe::CharacterMotor> characterMotor;  // found in the scene when not set
    pe::Ref<Console> console;                    // found in the scene when not set

    void IncomingEvent(const std::string& id);
    void PublicherPlayerSpeedEventInt(int32_t value) { playerSpeedEventInt->Raise(value); }
    void PublicherShowSwichButtonEvent(bool value) { showSwichButtonEvent->Raise(value); }

    void OnStart() override;
    void OnDestroy() override;

    std::string TypeName() const override { return "ConsoleEventAggregator"; }

  private:
    void SetPlayerSpeed(int32_t speed);
    bool subscribed_ = false;
};
