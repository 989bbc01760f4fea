#pragma once
// Primitive meshes, centred on the origin, with one colour, smooth or flat normals and texture
// coordinates. Everything the art kit builds starts from these.
#include <memory>

#include "engine/math/math.h"
#include "engine/render/mesh.h"

namespace art {

using pe::Color;
using pe::Mesh;
using pe::Vec3;

// A box of the given full size.
Mesh Box(Vec3 size, Color color = Color(1));
// A sphere of the given radius; `segments` around, `rings` from pole to pole.
Mesh Sphere(float radius, Color color = Color(1), int segments = 12, int rings = 8);
// A capsule along Y: total height end to end (at least 2 * radius).
Mesh Capsule(float radius, float height, Color color = Color(1), int segments = 10, int rings = 4);
// A cylinder along Y with radii at the bottom and top (a tapered limb when they differ), capped.
Mesh Cylinder(float bottomRadius, float topRadius, float height, Color color = Color(1), int segments = 10);
// A cone along Y, base at -height/2, tip at +height/2.
Mesh Cone(float radius, float height, Color color = Color(1), int segments = 10);

// Every triangle gets its own vertices and its face's normal: the faceted low-poly look.
Mesh Faceted(const Mesh& smooth);
// `mesh` squashed or stretched by `scale` and then moved by `rotation` and `offset`.
Mesh Shaped(const Mesh& mesh, Vec3 scale, pe::Quat rotation = pe::kIdentityRotation, Vec3 offset = Vec3(0));
// A shared pointer to a finished copy (bounds computed), ready for a renderer.
std::shared_ptr<Mesh> Share(Mesh mesh);

}  // namespace art
