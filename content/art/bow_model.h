#pragma once
// The hunting bow and its arrows, built from primitives: a recurve bow held upright in the left hand with
// its string and an arrow nocked on it, and the flying arrow (shaft, head and fletching along +Z), which
// stays stuck where it strikes.
#include <memory>

#include "engine/core/scene.h"
#include "engine/render/mesh.h"

namespace art {

// The bow as a child of `parent` ("BowModel"), on `layer`; the nocked arrow is its child "Arrow" and the
// string its child "String".
pe::Object& BuildBowModel(pe::Scene& scene, pe::Object& parent, int layer);
// The flying arrow's mesh, its point at +Z; one mesh for every arrow.
std::shared_ptr<pe::Mesh> ArrowMesh();

}  // namespace art
