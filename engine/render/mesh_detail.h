#pragma once
// A coarse copy of a mesh for drawing far away: vertices that share a bone and a cell of a grid merge
// into one, the triangles that collapse go, and the merged corners are shared and smoothly lit. Cheap to
// draw where a body covers a few dozen pixels (each corner is shaded once), and built once per model.
#include "engine/render/mesh.h"

namespace pe {

// The coarse copy with cells of `cellMetres`; the mesh itself (copied) when cellMetres <= 0. Each face
// keeps its winding and the side it faces; a merged corner takes the mean position and colour of the
// vertices it replaces, and their bone.
Mesh CoarseCopy(const Mesh& mesh, float cellMetres);

// Merges vertices that are equal in every field (position, normal, colour, uv and bone) into one, which
// the triangles then share: the same picture, with each corner shaded once per draw where a mesh was
// built face by face. Returns how many vertices went.
std::size_t MergeEqualVertices(Mesh& mesh);

}  // namespace pe
