#pragma once
// The script commands for the small game, the dog and the bow.
#include "content/commands/script_commands.h"

namespace commands {

void AddCompanionCommands(CommandTable& table);

}  // namespace commands
