// Script commands for the development tools: typing into the focused text field, and reading the player
// body's walking speed that the console sets.
#include "content/commands/script_commands.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/character_motor.h"

namespace commands {

namespace {

int TypeText(Call& call) {
    if (!call.Has(1)) return call.Usage();
    call.host.input().InjectText(call.RestAfter(1));
    call.host.Step(1);
    return 0;
}

int ExpectSpeed(Call& call) {
    float want = 0;
    if (!call.Has(1) || !ParseNumber(call.words[1], want)) return call.Usage();
    auto* motor = call.host.world().FindObjectOfType<pe::CharacterMotor>();
    if (!motor) return call.Fail(1, "expect-speed: the scene has no walking body");
    if (std::abs(motor->forwardSpeed - want) > 1e-3f)
        return call.Fail(
            1, "expect-speed: expected " + call.words[1] + ", found " + std::to_string(motor->forwardSpeed));
    return 0;
}

}  // namespace

void AddConsoleCommands(CommandTable& table) {
    table.Add({"type", "type TEXT", "type the text into the text field that has the focus", TypeText});
    table.Add({"expect-speed", "expect-speed VALUE", "the player's forward walking speed (metres per second)",
               ExpectSpeed});
}

}  // namespace commands
