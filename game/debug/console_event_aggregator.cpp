/*
 * Turns a typed console line into an action: the line arrives on consoleEvents, is matched by
 * prefix against eventKeys, and what follows the key is parsed as its argument. A speed goes out
 * again on playerSpeedEventInt, which this component also listens to, so raising that channel from
 * elsewhere changes the motor too. Results are reported through Console::ShowActions.
 */
#include "game/debug/console_event_aggregator.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/character_motor.h"
#include "game/debug/console.h"

namespace {
// Works on a copy, so lowercasing leaves the caller's text alone; "TRUE" passes, while "1" fails
// and leaves value untouched.
bool ReadBool(std::string text, bool& value) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    if (text != "true" && text != "false") return false;
    value = text == "true";
    return true;
}

// The whole text must be a number: "12" passes, while "12x", " 12", "+12" and anything beyond
// int32_t fail.
bool ReadInt(const std::string& text, int32_t& value) {
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && at == end && !text.empty();
}
}  // namespace

void ConsoleEventAggregator::OnStart() {
    if (!characterMotor) characterMotor = world().FindObjectOfType<pe::CharacterMotor>();
    if (!console) console = world().FindObjectOfType<Console>();
    consoleEvents->Add(this, &ConsoleEventAggregator::IncomingEvent);
    playerSpeedEventInt->Add(this, &ConsoleEventAggregator::SetPlayerSpeed);
    subscribed_ = true;
}

void ConsoleEventAggregator::OnDestroy() {
    if (!subscribed_) return;
    consoleEvents->Remove(this, &ConsoleEventAggregator::IncomingEvent);
    playerSpeedEventInt->Remove(this, &ConsoleEventAggregator::SetPlayerSpeed);
    subscribed_ = false;
}

void ConsoleEventAggregator::IncomingEvent(const std::string& id) {
    for (std::size_t i = 0; i < eventKeys.size(); ++i) {
        const std::string& key = eventKeys[i].key;
        // An empty key would be a prefix of every line. A separating space must belong to the key:
        // "speed " leaves "5" of "speed 5", but "speed" leaves " 5", which ReadInt rejects.
        if (key.empty() || id.rfind(key, 0) != 0) continue;
        const std::string argument = id.substr(key.size());
        std::string confirmation = id + " successful operation";
        if (i == 0) {
            int32_t speed = 0;
            // An unreadable argument prints nothing, and the later keys are still tried.
            if (!ReadInt(argument, speed)) continue;
            // The body's motion is only tried within these speeds; anything else is refused, with the
            // reason on the console rather than a player flung across the valley.
            if (speed < MinPlayerSpeed || speed > MaxPlayerSpeed) {
                if (console)
                    console->ShowActions(id + " refused: the speed must be from " +
                                         std::to_string(MinPlayerSpeed) + " to " +
                                         std::to_string(MaxPlayerSpeed));
                continue;
            }
            PublicherPlayerSpeedEventInt(speed);
        } else if (i == 1) {
            bool show = false;
            if (!ReadBool(argument, show)) continue;
            PublicherShowSwichButtonEvent(show);
        }
        if (console) console->ShowActions(confirmation);
    }
}

// Applies whatever the channel carries; the range is checked in IncomingEvent only.
void ConsoleEventAggregator::SetPlayerSpeed(int32_t speed) {
    if (!characterMotor) return;  // a scene without a walking player has nothing to speed up
    const auto value = static_cast<float>(speed);
    characterMotor->forwardSpeed = characterMotor->sidewaysSpeed = characterMotor->backwardSpeed = value;
    characterMotor->groundAcceleration = value;
}
