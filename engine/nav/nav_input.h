#pragma once
// The inputs of a mesh build, gathered from the scenes: geometry sources with their world poses and the
// baked obstacles. They are hashed into the cache key before anything is triangulated, so a load from the
// cache never pays for turning a terrain into triangles.
#include <cstdint>
#include <vector>

#include "engine/math/math.h"
#include "engine/nav/nav_geometry.h"

namespace pe {
class World;
struct NavBuildSettings;
}  // namespace pe

namespace pe::nav {

struct BuildInput {
    std::vector<const NavMeshSource*> sources;  // enabled, non-empty, on active objects
    std::vector<Mat4> poses;                    // each source's local-to-world matrix
    std::vector<NavObstacleFootprint> bakedObstacles;
};

// World-space triangles, three vertex indices each, with a walkable flag per triangle.
struct TriangleSoup {
    std::vector<float> vertices;  // x, y, z
    std::vector<int> triangles;
    std::vector<uint8_t> walkable;
    Vec3 boundsMin{0};
    Vec3 boundsMax{0};
    int TriangleCount() const { return static_cast<int>(walkable.size()); }
};

BuildInput GatherBuildInput(World& world);
// Changes whenever anything that shapes the mesh changes: geometry, poses, baked obstacles, settings.
uint64_t HashBuildInput(const BuildInput& input, const NavBuildSettings& settings);
TriangleSoup Triangulate(const BuildInput& input);

}  // namespace pe::nav
