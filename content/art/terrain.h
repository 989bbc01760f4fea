#pragma once
// Height-field terrain: heights made from layered noise, meshes coloured by height and slope, and the same
// heights for colliders and navigation (pe::HeightField, whose grid starts at the terrain's origin).
#include <cstdint>
#include <memory>
#include <vector>

#include "content/art/places.h"
#include "engine/core/scene.h"
#include "engine/physics/geometry.h"
#include "engine/render/mesh.h"

namespace art {

struct TerrainSettings {
    float sizeMetres = 256;    // square, along +X and +Z from the origin
    float cellMetres = 2;      // grid spacing
    float heightMetres = 18;   // relief of the hills
    float featureMetres = 90;  // size of the largest hills
    uint32_t seed = 1;
    float flatRadiusMetres = 0;      // a level clearing this wide around the centre (a camp, a car park)
    float clearingHeightMetres = 0;  // the clearing's height (above the water of a marsh)
    float waterLevel = -100;         // below this the ground is coloured as a shore
    GroundColors colors;
    // Canyon walls along both sides of a winding axis through the centre (see PlaceLook); 0: none.
    float canyonWallMetres = 0;
    float canyonFloorShare = 0.8f;
    float terraceMetres = 0;
};

class Terrain {
  public:
    explicit Terrain(const TerrainSettings& settings);

    const TerrainSettings& settings() const { return settings_; }
    // The heights, ready for a terrain collider or a navigation source on an object at `origin`.
    const pe::HeightField& heights() const { return field_; }
    // Surface height at a point given relative to the terrain's origin, on the same two triangles per
    // cell that the mesh and the collider use; clamped to the edges.
    float HeightAt(float x, float z) const;
    // Unit surface normal there.
    pe::Vec3 NormalAt(float x, float z) const;
    // The ground mesh in `chunks` x `chunks` pieces (so the renderer can cull them), in the terrain's
    // local space.
    std::vector<std::shared_ptr<pe::Mesh>> BuildMeshes(int chunks = 4) const;

  private:
    pe::Color ColorAt(float x, float z, float height, const pe::Vec3& normal) const;
    float CanyonWall(float x, float z) const;
    TerrainSettings settings_;
    pe::HeightField field_;
};

// Smooth value noise in 0..1 for the integer lattice `seed`; `Fbm` sums octaves of it.
float ValueNoise(float x, float z, uint32_t seed);
float Fbm(float x, float z, uint32_t seed, int octaves);

// Builds the terrain's objects under a new object "Terrain" at `origin`: one static mesh renderer per
// chunk on `layer`. Returns the root.
pe::Object& SpawnTerrain(pe::Scene& scene, const Terrain& terrain, pe::Vec3 origin, int layer = 0);

}  // namespace art
