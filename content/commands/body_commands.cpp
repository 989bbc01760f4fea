#include "content/commands/body_commands.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "content/commands/script_commands.h"
#include "engine/camera/camera.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/character_motor.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "game/animals/animals_logic.h"

namespace commands {

namespace {

bool IsBelow(const pe::Object* node, const pe::Object& root) {
    for (; node; node = node->parent())
        if (node == &root) return true;
    return false;
}

// Steps the run for the given seconds; after each frame the animal's solid colliders must stay out of the
// hunter's capsule without shoving him aside, and the hunter's eye must be inside no solid collider but his
// own body. The script must leave the hunter standing.
int ExpectBodyClear(Call& call) {
    double seconds = 0;
    if (!call.Has(2) || !ParseNumber(call.words[2], seconds) || seconds <= 0) return call.Usage();
    pe::World& world = call.host.world();
    pe::Object* found = call.host.Find(call.words[1]);
    auto* animal = found ? found->GetComponentInParent<VnAnimalsLogic>(true) : nullptr;
    pe::Object* hunter = world.FindWithTag("Player");
    auto* motor = hunter ? hunter->GetComponent<pe::CharacterMotor>() : nullptr;
    auto* physics = world.Service<pe::PhysicsWorld>();
    if (!animal) return call.Fail(1, call.name() + " " + call.words[1] + ": no active animal by that name");
    if (!motor || !physics) return call.Fail(1, call.name() + ": the scene has no hunter with a body");
    pe::Object* eye = nullptr;
    hunter->ForEachInHierarchy([&](pe::Object& o) {
        if (!eye && o.tag == "MainCamera" && o.GetComponent<pe::Camera>()) eye = &o;
    });
    const pe::Object& body = animal->object();
    float deepest = 0;
    float nearest = pe::PhysicsWorld::kInfinity;
    const pe::Vec3 start = hunter->position();
    float shoved = 0;
    int frame = 0;
    for (double elapsed = 0; elapsed < seconds; elapsed += world.time().unscaledDeltaTime) {
        call.host.Step(1);
        ++frame;
        if (animal->IsDead()) break;
        const pe::Vec3 feet = hunter->position();
        const float r = motor->radius();
        const pe::Vec3 a = feet + pe::Vec3(0, r, 0), b = feet + pe::Vec3(0, motor->height() - r, 0);
        for (const pe::Penetration& p : physics->CapsulePenetrations(a, b, r, motor->collisionMask, motor))
            if (p.collider && IsBelow(&p.collider->object(), body)) deepest = std::max(deepest, p.depth);
        shoved = std::max(shoved, std::hypot(feet.x - start.x, feet.z - start.z));
        const pe::Vec3 across = body.position() - feet;
        nearest = std::min(nearest, std::hypot(across.x, across.z));
        if (eye) {
            for (pe::Collider* c : physics->OverlapSphere(eye->position(), 0.01f, motor->collisionMask,
                                                          pe::QueryTriggers::Ignore))
                if (c != motor)
                    return call.Fail(1, call.name() + ": the hunter's eye is inside " + c->object().name +
                                            " after frame " + std::to_string(frame));
        }
    }
    call.out << call.words[1] << ": nearest " << FloatText(nearest) << " m from the hunter, overlap "
             << FloatText(deepest) << " m, the hunter shoved " << FloatText(shoved) << " m\n";
    // The physics reports touching shapes a hair deep; anything more is a body inside the hunter.
    if (deepest > 0.01f)
        return call.Fail(1, call.name() + " " + call.words[1] + ": the body came " + FloatText(deepest) +
                                " m into the hunter's radius");
    // The hunter stands still in these runs: an animal that moves him has walked into him, not round.
    if (shoved > 0.05f)
        return call.Fail(1, call.name() + " " + call.words[1] + ": the animal shoved the hunter " +
                                FloatText(shoved) + " m");
    return 0;
}

}  // namespace

void AddBodyCommands(CommandTable& table) {
    table.Add(
        {"expect-body-clear", "expect-body-clear OBJECT SECONDS",
         "run SECONDS; fail if the animal's body enters the hunter's capsule or his eye enters a collider",
         ExpectBodyClear});
}

}  // namespace commands
