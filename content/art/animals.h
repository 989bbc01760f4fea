#pragma once
// Low-poly animal bodies built from shaped primitives: a node hierarchy with named parts (Hips, Body,
// Chest, Neck, Head, Jaw, Tail1..3 and the legs) under one skinned mesh, the procedural clips that pose
// those parts (idle, walk, run, attack, damage, death, eat), an animator controller wired with the
// parameters the game's animals use, and a ragdoll form with the same nodes in the same order.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/anim/clip.h"
#include "engine/core/scene.h"

namespace art {

enum class Species {
    Concavenator,
    Giganotosaurus,
    Diplodocus,
    Pachycephalosaurus,
    Triceratops,
    Fox,
    Deer,
    Dog
};
inline constexpr Species kAllSpecies[] = {Species::Concavenator, Species::Giganotosaurus,
                                          Species::Diplodocus,   Species::Pachycephalosaurus,
                                          Species::Triceratops,  Species::Fox,
                                          Species::Deer,         Species::Dog};
const char* SpeciesName(Species species);

enum class Motion { Idle, Walk, Run, Attack, Damage, Death, Eat };
const char* MotionName(Motion motion);  // also the animator state's name

struct AnimalOptions {
    // Give every major part a collider and a kinematic rigid body, jointed to its parent part: the body
    // a dead animal falls as.
    bool ragdoll = false;
    int layer = 0;
    float scale = 1;             // on top of the species' own size
    pe::Color tint{1, 1, 1, 1};  // a coat variation
};

// Builds the animal as a new object named after the species (under `parent` when given), facing +Z with
// its feet at the origin, and returns it. The model's parts are child objects named as AnimalNodeNames
// lists them, in that order.
pe::Object& BuildAnimal(pe::Scene& scene, Species species, const AnimalOptions& options = {},
                        pe::Object* parent = nullptr);

// The part names of a species in hierarchy order; the live model and the ragdoll share them.
std::vector<std::string> AnimalNodeNames(Species species);

// What a motion does to the parts, one pass over normalized time 0..1 (a walk pass is one stride).
std::shared_ptr<const pe::Clip> AnimalClip(Species species, Motion motion);

// Speeds in metres per second at which the walk and run strides neither slide nor skate.
float WalkSpeed(Species species);
float RunSpeed(Species species);

// An animator controller for the species: float "Speed" (metres per second) moves between Idle, Walk and
// Run; bool "Attack" holds the Attack state; triggers "attack1" and "attack2" play one attack each;
// states "Damage" and "Death" are for the game to cross-fade to. Each call makes a new controller, so the
// caller may add its animation events.
std::shared_ptr<pe::AnimatorController> AnimalController(Species species);

// Copies every part's local pose from one model to another of the same species (node by node in
// hierarchy order): a ragdoll starts where the living body stood.
void CopyPose(pe::Object& from, pe::Object& to);

}  // namespace art
