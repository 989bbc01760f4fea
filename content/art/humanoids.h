#pragma once
// Low-poly people built from shaped primitives: the zombie and the worker of the survival levels. A
// figure is a node hierarchy (Hips, Spine, Head, the arms and the legs) under one skinned mesh, with the
// procedural clips and the animator controller that move it, and a ragdoll form with the same nodes.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/core/scene.h"

namespace art {

enum class Figure { Zombie, Worker };

struct FigureOptions {
    // Every part gets a collider and a kinematic rigid body, jointed to its parent part.
    bool ragdoll = false;
    int layer = 0;
};

// Builds the figure as a new object (under `parent` when given), facing +Z with its feet at the origin.
pe::Object& BuildFigure(pe::Scene& scene, Figure figure, const FigureOptions& options = {},
                        pe::Object* parent = nullptr);
// The part names in hierarchy order; the live figure and its ragdoll share them.
const std::vector<std::string>& FigureNodeNames();
// Where the parts the hit zones cover sit in the figure's rest pose, and how big they are.
struct FigurePart {
    std::string name;
    pe::Vec3 centre;  // figure space
    pe::Vec3 size;    // full extent of a box around the part
};
std::vector<FigurePart> FigureHitParts();

// The zombie: float "Speed" moves between Idle and Walk; triggers "attack1" and "attack2" play a strike,
// each with an event "PlayerDamage" where the blow lands. The worker: "Speed" moves between Idle, Walk
// and Run; a float "turn" is there for the walk to lean into.
std::shared_ptr<pe::AnimatorController> FigureController(Figure figure);
// Metres per second at which the walk (and the worker's run) neither slide nor skate.
float FigureWalkSpeed(Figure figure);
float FigureRunSpeed(Figure figure);

}  // namespace art
