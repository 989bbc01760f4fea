#pragma once
// What a place's look adds to a valley: its sky and fog, tinted rocks and standing water.
#include <cstdint>

#include "content/art/places.h"
#include "content/art/terrain.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace art {

// The place's fog colour and sky gradient (the fog's density stays the location's).
void ApplySky(const PlaceLook& place, pe::RenderSettings& settings);
// The mesh with its vertex colours multiplied by `tint` (kept within 0..1).
pe::Mesh Tinted(pe::Mesh mesh, const pe::Color& tint);
// A still water surface at the place's water level over every part of the terrain that lies below it,
// under an object "Water"; nothing when the ground stays above it. Returns the object or nullptr.
pe::Object* AddWater(pe::Scene& scene, const PlaceLook& place, const Terrain& terrain, pe::Vec3 origin);

}  // namespace art
