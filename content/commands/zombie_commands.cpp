// The script commands of the zombie levels: counting the zombies, striking one as a shot would, bringing
// one up to the player, and reading a worker's state.
#include <glm/geometric.hpp>

#include <cstdio>
#include <limits>

#include "content/commands/script_commands.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/navigation_world.h"
#include "engine/physics/physics_world.h"
#include "game/animals/vn_damage_controll.h"
#include "game/animals/worker_walking.h"
#include "game/animals/zombie_control.h"
#include "game/level/vn_game_logic.h"

namespace commands {
namespace {

// Leaves the call failed with code 1 when it returns nullptr, so a caller only has to stop and
// return, as ExpectZombies and BringPlayer do with a plain 1.
VnGameLogic* Mode(Call& call) {
    VnGameLogic* mode = VnGameLogic::instance.Get();
    if (!mode) call.Fail(1, call.name() + ": the scene has no survival controller");
    return mode;
}

// The living zombie nearest the player.
ZombieControl* NearestZombie(VnGameLogic& mode) {
    // One pass over the enemy list, skipping empty references, objects without a ZombieControl and
    // the dead. Comparing squared distances gives the same order as real ones and saves the root.
    // The strict "<" keeps the earlier zombie on a tie, and with no player the distance is taken
    // from the world's origin.
    ZombieControl* best = nullptr;
    float bestSquared = std::numeric_limits<float>::max();
    pe::Object* player = mode.Player();
    for (auto& ref : mode.enemyScene) {
        auto* zombie = ref ? ref->GetComponent<ZombieControl>() : nullptr;
        if (!zombie || !zombie->Alive()) continue;
        const pe::Vec3 d = ref->position() - (player ? player->position() : pe::Vec3(0));
        const float squared = glm::dot(d, d);
        if (squared < bestSquared) bestSquared = squared, best = zombie;
    }
    return best;
}

// "[exactly|below|above] N" after the command: whether `value` meets it. Returns 0, or the failure.
int ExpectCount(Call& call, float value, const std::string& what) {
    // `at` is the word that holds the number. "expect-zombies 3" has no second word, so the number
    // is word 1 and the comparison stays "exactly"; "expect-zombies below 5" takes "below" from
    // word 1 and moves `at` on to 2.
    std::size_t at = 1;
    std::string how = "exactly";
    if (call.Has(2)) how = call.words[at++];
    float want = 0;
    if (!call.Has(at) || !ParseNumber(call.words[at], want) ||
        (how != "exactly" && how != "below" && how != "above"))
        return call.Usage();
    // "below" and "above" are strict: "below 5" accepts 4 and refuses 5. "exactly" compares the
    // floats with no tolerance.
    const bool ok = how == "below" ? value < want : how == "above" ? value > want : value == want;
    if (!ok) {
        // %g prints a whole count without decimals, so a miss reads "expect-zombies: expected
        // below 5 alive, found 7". The wanted number is echoed as it was typed.
        char found[32];
        std::snprintf(found, sizeof found, "%g", value);
        return call.Fail(1, call.name() + ": expected " + (how == "exactly" ? "" : how + " ") +
                                call.words[at] + " " + what + ", found " + found);
    }
    return 0;
}

// Serves both expect-zombies and print-zombies. The call's name tells them apart, so renaming
// print-zombies in AddZombieCommands means changing the comparison here too.
int ExpectZombies(Call& call) {
    VnGameLogic* mode = Mode(call);
    if (!mode) return 1;
    const int alive = mode->AliveEnemies();
    if (call.name() == "print-zombies") {
        call.out << "zombies: " << alive << " alive, " << mode->KillZombie << " killed, at most "
                 << mode->spawnLogic.MaxEnemy;
        // The health is printed only when the scene has its component; the line about the zombies
        // is complete without it.
        if (VnDamageControll* health = VnDamageControll::instance.Get())
            call.out << "; health " << health->health;
        call.out << std::endl;
        return 0;
    }
    return ExpectCount(call, static_cast<float>(alive), "alive");
}

// Reads the health component directly and needs no VnGameLogic, unlike the commands that go
// through Mode.
int ExpectPlayerHealth(Call& call) {
    VnDamageControll* health = VnDamageControll::instance.Get();
    if (!health) return call.Fail(1, call.name() + ": the scene has no health bar");
    return ExpectCount(call, health->health, "health");
}

// Delivers a hit to the nearest living zombie's body as a round of that damage would.
// The command's one number and the zombie nearest the player; nullptr when either is missing (the call
// has failed then).
ZombieControl* NumberAndZombie(Call& call, float& number) {
    // The number is checked before the scene, so a mistyped command is answered with its usage
    // even where there is no zombie level.
    if (!call.Has(1) || !ParseNumber(call.words[1], number)) {
        call.Usage();
        return nullptr;
    }
    VnGameLogic* mode = Mode(call);
    ZombieControl* zombie = mode ? NearestZombie(*mode) : nullptr;
    // Without a mode the call has failed already in Mode, so its message is not replaced by this
    // one.
    if (mode && (!zombie || !mode->Player()))
        call.Fail(1, call.name() + ": no zombie is alive, or no player");
    // A non-null result promises a living player as an object too: BringZombie uses the player
    // without testing it again.
    return mode && mode->Player() ? zombie : nullptr;
}

int HitZombie(Call& call) {
    float damage = 0;
    ZombieControl* zombie = NumberAndZombie(call, damage);
    // NumberAndZombie hands back only a pointer, so the kind of failure is read from the start of
    // the failure text: 2 for a usage error, 1 for a scene that cannot serve the command.
    if (!zombie) return call.failure.starts_with("usage") ? 2 : 1;
    pe::Object* zones = zombie->hitZones.Get();
    pe::Object* part = zones ? zones->FindChild("Body") : nullptr;
    auto* zone = part ? part->GetComponent<ZombieHitZone>() : nullptr;
    if (!zone) return call.Fail(1, "hit-zombie: the zombie has no body zone");
    pe::RaycastHit hit;
    hit.point = part->position();
    // The direction is the reverse of the zombie's forward, as for a round that meets it from the
    // front, and the hit point is the body zone's own position.
    zone->OnHit(hit, zombie->object().forward() * -1.0f, nullptr, damage);
    return 0;
}

// Puts the nearest living zombie on the navigation mesh the given metres in front of the player.
int BringZombie(Call& call) {
    float metres = 0;
    ZombieControl* zombie = NumberAndZombie(call, metres);
    if (!zombie) return call.failure.starts_with("usage") ? 2 : 1;
    pe::Object* player = VnGameLogic::instance->Player();
    pe::Vec3 ahead = player->forward();
    // Flattening the view direction keeps the spot at the player's height and makes the distance
    // horizontal, wherever he looks up or down.
    ahead.y = 0;
    const pe::Vec3 spot = player->position() + glm::normalize(ahead) * metres;
    // The agent is asked first so that it moves along with its object. The position is set
    // directly only when there is no agent or its Warp reports false.
    if (pe::NavAgent* agent = zombie->agent.Get(); agent && agent->Warp(spot)) return 0;
    zombie->object().SetPosition(spot);
    return 0;
}

// Puts the player the given metres from the object, on the side he stands, facing it.
int BringPlayer(Call& call) {
    float metres = 0;
    if (!call.Has(2) || !ParseNumber(call.words[2], metres)) return call.Usage();
    pe::Object* o = call.host.Find(call.words[1]);
    VnGameLogic* mode = Mode(call);
    if (!mode) return 1;
    pe::Object* player = mode->Player();
    if (!o || !player)
        return call.Fail(1, "bring-player: no active object " + call.words[1] + ", or no player");
    pe::Vec3 away = player->position() - o->position();
    away.y = 0;
    // A player standing on the object, less than a millimetre off horizontally, gives no direction
    // to normalize, so a fixed one is used.
    if (glm::length(away) < 1e-3f) away = pe::Vec3(0, 0, -1);
    // With the object at (10, 0, 4), the player at (10, 0, 14) and 3 metres, `away` is (0, 0, 10)
    // and the spot (10, 0, 7).
    pe::Vec3 spot = o->position() + glm::normalize(away) * metres;
    // A point found on the mesh replaces the spot, so the final distance can differ a little from
    // the metres asked for. Without a navigation service or a point the spot stays at the object's
    // height.
    if (auto* nav = call.host.world().Service<pe::NavigationWorld>())
        if (auto onMesh = nav->SamplePosition(spot, 5)) spot = *onMesh;
    // `away` has no height, so the player is turned level towards the object; he is set down a
    // tenth of a unit above the spot.
    player->SetPose(spot + pe::Vec3(0, 0.1f, 0), pe::LookRotation(-away));
    return 0;
}

// These words are what a script types for expect-worker, so changing one breaks the scripts that
// use it. The "?" is reached only by a value outside the three states.
const char* WorkerStateName(WorkerWalking::State s) {
    switch (s) {
        case WorkerWalking::State::wait:
            return "wait";
        case WorkerWalking::State::walk:
            return "walk";
        case WorkerWalking::State::escape:
            return "escape";
    }
    return "?";
}

// A worker's state, or "down" once it lies as a ragdoll.
int ExpectWorker(Call& call) {
    if (!call.Has(2)) return call.Usage();
    pe::Object* o = call.host.Find(call.words[1]);
    auto* worker = o ? o->GetComponent<WorkerWalking>() : nullptr;
    // An object that is gone, has no WorkerWalking or is being destroyed counts as "down". The
    // test of `worker` comes first because it also covers a null `o`.
    const std::string found = !worker || o->destroying() ? "down" : WorkerStateName(worker->state);
    // A missing object satisfies "down"; for the other words it gets its own message, which tells
    // a wrong name from a wrong state.
    if (!o && call.words[2] != "down")
        return call.Fail(1, "expect-worker: no active object " + call.words[1]);
    if (found != call.words[2])
        return call.Fail(
            1, "expect-worker " + call.words[1] + ": expected " + call.words[2] + ", found " + found);
    return 0;
}

}  // namespace

// Each entry gives the name, the usage line, the help text and the handler. The names also appear
// in the handlers' messages, some through call.name() and some written out.
void AddZombieCommands(CommandTable& table) {
    table.Add({"expect-zombies", "expect-zombies [exactly|below|above] N", "how many zombies are alive",
               ExpectZombies});
    table.Add({"print-zombies", "print-zombies",
               "the zombies alive and killed, the level's bound and the player's health", ExpectZombies});
    table.Add({"expect-player-health", "expect-player-health [exactly|below|above] N",
               "the player's health in a zombie level (100 is full)", ExpectPlayerHealth});
    table.Add({"hit-zombie", "hit-zombie DAMAGE", "a round of DAMAGE strikes the nearest living zombie",
               HitZombie});
    table.Add({"bring-zombie", "bring-zombie METRES",
               "put the nearest living zombie that far in front of the player", BringZombie});
    table.Add({"bring-player", "bring-player OBJECT METRES",
               "put the player that far from the object, facing it", BringPlayer});
    table.Add(
        {"expect-worker", "expect-worker OBJECT wait|walk|escape|down", "a worker's state", ExpectWorker});
}

}  // namespace commands
