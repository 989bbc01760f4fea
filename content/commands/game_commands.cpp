// The script commands that read the game's classes.
#include <cmath>

#include "content/commands/body_commands.h"
#include "content/commands/companion_commands.h"
#include "content/commands/player_look.h"
#include "content/commands/script_commands.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/kits/first_person_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "game/animals/animals_logic.h"
#include "game/core/events/vn_weapon_event_aggregator.h"
#include "game/core/user_settings.h"
#include "game/core/vn_game_setting.h"
#include "game/weapons/gun_handdle.h"
#include "game/weapons/weapon.h"
#include "game/weapons/weapon_controller.h"

namespace commands {
namespace {

// Scripts compare these words letter for letter, so they must match the ones in the usage text of
// expect-hub-state. The switch has no default, which lets compilers warn about an enumerator left
// out; "?" covers a value outside the enumeration.
const char* HubStateName(WeaponHubState s) {
    switch (s) {
        case WeaponHubState::normal:
            return "normal";
        case WeaponHubState::action:
            return "action";
        case WeaponHubState::addToBackpack:
            return "addToBackpack";
        case WeaponHubState::freeBackpack:
            return "freeBackpack";
        case WeaponHubState::death:
            return "death";
    }
    return "?";
}

// The words scripts give to expect-gun-state, kept in step with its usage text in the same way.
const char* GunStateName(Weapon::GunState s) {
    switch (s) {
        case Weapon::GunState::idle:
            return "idle";
        case Weapon::GunState::shot:
            return "shot";
        case Weapon::GunState::bolt:
            return "bolt";
        case Weapon::GunState::reload:
            return "reload";
    }
    return "?";
}

// Where a shot at `o` should go: a point of its first solid collider that the view at `eye` sees (the
// middle when nothing stands in front of it, else the first point of a grid across the shape that the
// first thing struck is `o` itself), or its position when it has no collider. `mask` is the aim's layers.
pe::Vec3 AimPoint(pe::World& world, pe::Object& o, const pe::Vec3& eye, uint32_t mask) {
    pe::Collider* shape = nullptr;
    // Triggers are passed over because the rays below ignore them, and a collider being destroyed
    // may be gone by the next frame.
    for (const auto& c : o.components()) {
        auto* collider = dynamic_cast<pe::Collider*>(c.get());
        if (collider && !c->destroying() && !collider->isTrigger()) {
            shape = collider;
            break;
        }
    }
    if (!shape) return o.position();
    const pe::Vec3 middle = o.TransformPoint(shape->center());
    auto* physics = world.Service<pe::PhysicsWorld>();
    if (!physics) return middle;
    // The ray runs a metre past the point, so a surface at or just behind it is still reached. The
    // first hit must belong to `o` itself: a collider on a child object counts as being in the
    // way. A point at the eye has no direction and is refused before the division.
    auto seen = [&](const pe::Vec3& point) {
        const pe::Vec3 to = point - eye;
        const float length = glm::length(to);
        if (length < 1e-4f) return false;
        auto first = physics->Raycast(eye, to / length, length + 1, mask, pe::QueryTriggers::Ignore);
        return first && first->object() == &o;
    };
    if (seen(middle)) return middle;
    const auto box = shape->bounds();
    constexpr int kSteps = 5;
    for (int i = 0; i < kSteps; ++i)
        for (int j = 0; j < kSteps; ++j)
            for (int k = 0; k < kSteps; ++k) {
                // Inside the box by a margin, so the point lies on the shape rather than on its corners.
                const pe::Vec3 f((i + 0.5f) / kSteps, (j + 0.5f) / kSteps, (k + 0.5f) / kSteps);
                // f runs from 0.1 to 0.9, so the points lie between 0.3 and 0.7 of the box on each
                // axis: for a box 2 m wide, 0.6 m to 1.4 m from its lower side. At worst 125 rays
                // are cast.
                const pe::Vec3 point = box.min + (box.max - box.min) * (0.25f + 0.5f * f);
                if (seen(point)) return point;
            }
    // With no visible point the middle still serves, so a hidden target does not make the aim
    // command fail; print-aim shows what stands in between.
    return middle;
}

// The active descendant of `root` named `name` (a path below it, or a name anywhere beneath it).
pe::Object* FindBelow(pe::Object& root, const std::string& name) {
    // An inactive match here does not end the search: an active object of the same name may lie
    // elsewhere below.
    if (pe::Object* o = root.FindChild(name); o && o->activeInHierarchy()) return o;
    pe::Object* found = nullptr;
    root.ForEachInHierarchy(
        [&](pe::Object& o) {
            // The root is left out, so an object is not taken for its own part. The first match in
            // the walk is kept when several share the name.
            if (!found && &o != &root && o.name == name) found = &o;
        },
        false);
    return found;
}

// Climbs to the top, putting each parent's name in front, as in "Truck/Body/LeftDoor".
std::string PathOf(const pe::Object& o) {
    std::string path = o.name;
    for (const pe::Object* p = o.parent(); p; p = p->parent()) path = p->name + "/" + path;
    return path;
}

// Resolves the target, picks a point on it that the eye can see, converts the direction into yaw
// and pitch, and runs one frame so that the commands after it read a game that has seen the new
// view.
int Aim(Call& call) {
    pe::FirstPersonController* fps = PlayerLook(call.host.world());
    if (!fps) return call.Fail(1, "aim: there is no player with a first-person look in this scene");
    if (!call.Has(1)) return call.Usage();
    pe::Object* target = call.host.Find(call.words[1]);
    if (!target) return call.Fail(1, "aim: no active object \"" + call.words[1] + "\"");
    if (call.Has(2)) {
        // The result replaces the target, and the failure message is built from the script's words
        // because the pointer is null by then.
        target = FindBelow(*target, call.words[2]);
        if (!target)
            return call.Fail(1,
                             "aim: \"" + call.words[1] + "\" has no active part \"" + call.words[2] + "\"");
    }
    pe::Object* view = fps->view.Get();
    // Without a view object the controller's own position stands in for the eye.
    const pe::Vec3 eye = view ? view->position() : fps->object().position();
    WeaponController* gun = GunHanddle::HeldFirearm();
    // With a firearm in hand the sight test uses that weapon's layers, so the chosen point is
    // judged by what its aim can strike; otherwise all layers count.
    const uint32_t mask = gun ? gun->layerMask : pe::LayerMask::kEverything;
    const pe::Vec3 to = AimPoint(call.host.world(), *target, eye, mask) - eye;
    const float across = std::sqrt(to.x * to.x + to.z * to.z);
    // A target straight above or below passes: the flat distance is zero but the height is not, so
    // the pitch comes out as 90 or -90 degrees. With both near zero there is no direction to turn
    // to.
    if (across < 1e-4f && std::abs(to.y) < 1e-4f) return call.Fail(1, "aim: the target is at the eye itself");
    // Yaw is zero along +Z and grows towards +X, hence x before z: an offset of (3, 0, 3) gives 45
    // degrees. Pitch is positive upwards: 10 m away and 10 m up is also 45.
    TurnLook(*fps, std::atan2(to.x, to.z) * pe::kRadToDeg, std::atan2(to.y, across) * pe::kRadToDeg);
    call.host.Step(1);
    return 0;
}

// Reads the hit stored on the weapon and casts no ray, so the answer is as old as the weapon's
// last update. Aiming at nothing is reported as such and is not a failure.
int PrintAim(Call& call) {
    WeaponController* gun = GunHanddle::HeldFirearm();
    if (!gun) return call.Fail(1, "print-aim: the player holds no firearm");
    const pe::Object* struck = gun->hit.object();
    call.out << "aim = ";
    if (struck)
        call.out << PathOf(*struck) << " at " << FloatText(gun->hit.distance) << '\n';
    else
        call.out << "(nothing)\n";
    return 0;
}

// Serves both expect-alive and expect-health, told apart by the name the command was called under.
// The animal is looked up from the named object through its parents, so the name of a body part
// works as well.
int ExpectAnimal(Call& call) {
    const bool health = call.name() == "expect-health";
    bool wantAlive = false;
    float wantHealth = 0;
    // Just the value that belongs to the command is parsed; the other keeps its default and is not
    // used in the comparison.
    if (!call.Has(2) ||
        (health ? !ParseNumber(call.words[2], wantHealth) : !ParseBool(call.words[2], wantAlive)))
        return call.Usage();
    pe::Object* o = call.host.Find(call.words[1]);
    auto* animal = o ? o->GetComponentInParent<VnAnimalsLogic>(true) : nullptr;
    if (!animal) return call.Fail(1, call.name() + " " + call.words[1] + ": no active animal by that name");
    const bool alive = !animal->IsDead();
    const std::string found = std::string(alive ? "alive" : "dead") + ", health " + FloatText(animal->Health);
    // Health is a float, so a difference of up to 0.001 counts as equal. The message gives life
    // and health together whichever was asked.
    if (health ? std::abs(animal->Health - wantHealth) > 1e-3f : alive != wantAlive)
        return call.Fail(
            1, call.name() + " " + call.words[1] + ": expected " + call.words[2] + ", found " + found);
    return 0;
}

// The comparison is by exact text, capitals included: "addtobackpack" does not match
// addToBackpack.
int ExpectHubState(Call& call) {
    if (!call.Has(1)) return call.Usage();
    const char* actual = HubStateName(VnWeaponEventAggregator::state);
    if (call.words[1] != actual)
        return call.Fail(1, "expect-hub-state: expected " + call.words[1] + ", found " + actual);
    return 0;
}

// Serves expect-gun-state and expect-ammo, told apart by name. It asks for the current weapon of
// whatever kind, whereas the aim commands ask for a held firearm.
int ExpectHeldWeapon(Call& call) {
    const bool ammo = call.name() == "expect-ammo";
    if (!call.Has(1)) return call.Usage();
    GunHanddle* holder = GunHanddle::instance.Get();
    Weapon* gun = holder ? holder->CurrentGun.Get() : nullptr;
    if (!gun) return call.Fail(1, call.name() + ": the player holds no weapon");
    // The ammunition text may hold spaces, so the rest of the line is taken; a state is a single
    // word.
    const std::string expected = ammo ? call.RestAfter(1) : call.words[1];
    const std::string actual = ammo ? gun->ammoLabel : GunStateName(gun->state());
    if (actual != expected)
        return call.Fail(1, call.name() + ": expected \"" + expected + "\", found \"" + actual + "\"");
    return 0;
}

}  // namespace

void AddGameCommands(CommandTable& table) {
    AddBodyCommands(table);
    AddZombieCommands(table);
    table.Add({"aim", "aim OBJECT [PART]",
               "turn the player's view onto a visible point of the object (or its part)", Aim});
    table.Add(
        {"print-aim", "print-aim", "what the held firearm's aim ray strikes, and how far away", PrintAim});
    table.Add({"expect-alive", "expect-alive OBJECT true|false",
               "whether the animal on or above OBJECT lives", ExpectAnimal});
    // The name must stay the one ExpectAnimal compares with; under another name the handler would
    // read the value as true or false.
    table.Add({"expect-health", "expect-health OBJECT VALUE", "the health of the animal on or above OBJECT",
               ExpectAnimal});
    table.Add({"expect-hub-state", "expect-hub-state normal|action|addToBackpack|freeBackpack|death",
               "the weapon hub's state", ExpectHubState});
    table.Add({"expect-gun-state", "expect-gun-state idle|shot|bolt|reload", "the held weapon's state",
               ExpectHeldWeapon});
    // ExpectHeldWeapon knows this command by its exact name too; renamed here alone, it would
    // compare the weapon's state instead of its text.
    table.Add({"expect-ammo", "expect-ammo TEXT", "the ammunition text the held weapon last published",
               ExpectHeldWeapon});
    AddCompanionCommands(table);
    AddMusicCommands(table);
    AddConsoleCommands(table);
    AddPictureCommands(table);
    // The progress and the sound settings keep their values in class fields, read from the store when a
    // screen opens; a script's write must not leave them behind (the next reward would be paid onto the old
    // balance). Their setters write through, so re-reading after any write loses nothing.
    AddSelectionCommands(table);
    AddTemplateMenuCommands(table);
    // The key that was written is ignored: both classes read their values again after a write to
    // whichever preference.
    table.AddPreferenceWriteHook([](const std::string&) {
        VnGameSetting::ReadPrefs();
        UserSettings::ReadPrefs();
    });
}

}  // namespace commands
