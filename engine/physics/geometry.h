#pragma once
// The data behind mesh and terrain colliders: a triangle mesh and a regular height field.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/math.h"

namespace pe {

// Triangles in the owning object's local space; every three indices make one triangle.
struct TriangleMesh {
    std::vector<Vec3> vertices;
    std::vector<uint32_t> indices;
};

// Heights on a regular grid in the owning object's local space: sample (x, z) lies at
// (x * cellSizeX, height, z * cellSizeZ), so the grid starts at the object's origin and grows along +X
// and +Z. Each cell is split into two triangles along its (x, z)-(x+1, z+1) diagonal.
struct HeightField {
    int samplesX = 0;
    int samplesZ = 0;
    float cellSizeX = 1;
    float cellSizeZ = 1;
    std::vector<float> heights;  // samplesX * samplesZ, row by row along +Z: index z * samplesX + x

    // A flat field of the given size in metres, `cellSize` apart, at height 0.
    static HeightField Flat(float sizeX, float sizeZ, float cellSize);

    bool Valid() const;
    float SizeX() const { return static_cast<float>(samplesX - 1) * cellSizeX; }
    float SizeZ() const { return static_cast<float>(samplesZ - 1) * cellSizeZ; }
    float At(int x, int z) const { return heights[static_cast<std::size_t>(z) * samplesX + x]; }
    float& At(int x, int z) { return heights[static_cast<std::size_t>(z) * samplesX + x]; }
    float MinHeight() const;
    float MaxHeight() const;
    // Height of the collision surface at a local (x, z), clamped to the grid's edges.
    float SampleHeight(float localX, float localZ) const;

    struct RayHit {
        float fraction;  // of the way from `from` to `to`
        Vec3 normal;     // unit, in local space, facing up
    };
    // Where the segment from -> to (local space) first meets the surface, from above or below.
    std::optional<RayHit> Raycast(const Vec3& from, const Vec3& to) const {
        return Raycast(from, to, MinHeight(), MaxHeight());
    }
    // The same, with the field's lowest and highest heights known (finding them reads every sample).
    std::optional<RayHit> Raycast(const Vec3& from, const Vec3& to, float minHeight, float maxHeight) const;
};

}  // namespace pe
