#pragma once
// The script commands over the engine alone: frames and time, keys and the mouse, the stores, scenes and
// objects, the interface, the application's events, the camera.
#include "content/commands/script_commands.h"

namespace runtime {

void AddEngineCommands(commands::CommandTable& table);
// set-clock, advance-clock and print-clock (clock_commands.cpp).
void AddClockCommands(commands::CommandTable& table);

}  // namespace runtime
