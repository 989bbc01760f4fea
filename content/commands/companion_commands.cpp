#include "content/commands/companion_commands.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/animals/animals_logic.h"

namespace commands {
namespace {

// Copies of a template share its name; a script that hunts two of them names the one it means.
int NameLiving(Call& call) {
    if (!call.Has(2)) return call.Usage();
    for (VnAnimalsLogic* animal : call.host.world().FindObjectsOfType<VnAnimalsLogic>()) {
        if (animal->IsDead() || animal->object().name != call.words[1]) continue;
        animal->object().name = call.words[2];
        return 0;
    }
    return call.Fail(1, call.name() + " " + call.words[1] + ": no living animal by that name");
}

}  // namespace

void AddCompanionCommands(CommandTable& table) {
    table.Add({"name-living", "name-living NAME NEWNAME",
               "rename the first living animal called NAME (copies of a template share its name)",
               NameLiving});
}

}  // namespace commands
