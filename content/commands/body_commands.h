#pragma once
// Script commands about bodies: the hunter's and the animals' keeping apart, and the eye kept out of
// solid things.
namespace commands {
class CommandTable;
void AddBodyCommands(CommandTable& table);
}  // namespace commands
