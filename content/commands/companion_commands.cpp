#include "content/commands/companion_commands.h"

#include <cctype>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/animals/animals_logic.h"
#include "game/animals/dog/vn_dog_controll.h"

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

// The dog's state and, while it points, the animal it points at (by the animal's name).
int ExpectDog(Call& call) {
    if (!call.Has(1)) return call.Usage();
    VnDogControll* dog = VnDogControll::instance.Get();
    if (!dog) return call.Fail(1, "expect-dog: the scene has no dog");
    std::string found = VnDogStateName(dog->state);
    for (char& c : found) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (dog->state == VnDogControll::State::Attack && dog->attackAnimalsTarget) {
        const auto* animal = dog->attackAnimalsTarget->GetComponentInParent<VnAnimalsLogic>(true);
        found += " " + (animal ? animal->object().name : dog->attackAnimalsTarget->name);
    }
    const std::string expected = call.RestAfter(1);
    const bool match = call.Has(2) ? found == expected : found.substr(0, found.find(' ')) == expected;
    if (!match) return call.Fail(1, "expect-dog: expected " + expected + ", found " + found);
    return 0;
}

// Where the dog is, what it does and whom it leads to or points at.
int PrintDog(Call& call) {
    VnDogControll* dog = VnDogControll::instance.Get();
    if (!dog) return call.Fail(1, "print-dog: the scene has no dog");
    const pe::Vec3 at = dog->Position();
    auto name = [](const pe::Ref<pe::Object>& node) { return node ? node->name : std::string("none"); };
    call.out << "dog " << VnDogStateName(dog->state) << " at " << at.x << " " << at.y << " " << at.z
             << ", leading to " << name(dog->animalsTarget) << ", pointing at "
             << name(dog->attackAnimalsTarget) << "\n";
    return 0;
}

}  // namespace

void AddCompanionCommands(CommandTable& table) {
    table.Add({"name-living", "name-living NAME NEWNAME",
               "rename the first living animal called NAME (copies of a template share its name)",
               NameLiving});
    table.Add({"expect-dog", "expect-dog normal|search|attack|end [ANIMAL]",
               "the dog's state (and the animal it points at)", ExpectDog});
    table.Add({"print-dog", "print-dog", "the dog's state, position, prey and pointed animal", PrintDog});
}

}  // namespace commands
