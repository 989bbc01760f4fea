#pragma once
// What the navigation mesh is made from: walkable geometry (NavMeshSource) and obstacles
// (NavMeshObstacle). Both are plain components, so a scene needs no physics to have a navigation mesh.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/math.h"

namespace pe {

class NavigationWorld;

// Geometry in the object's local space, placed by the object's world pose when the mesh is built. Only
// sources on active objects count, and changing one takes effect at the next build.
class NavMeshSource final : public Component {
  public:
    enum class Kind { None, HeightField, Mesh };

    // False: the geometry still blocks (agents go round it) but is never walked on.
    bool walkable = true;

    // A terrain of samplesX x samplesZ heights (heights[z * samplesX + x]); sample (x, z) lies at local
    // (x * spacingX, height, z * spacingZ). Logs an error and leaves the source empty when the sizes
    // do not match or the grid is smaller than 2 x 2.
    void SetHeightField(int samplesX, int samplesZ, float spacingX, float spacingZ,
                        std::vector<float> heights);
    // A triangle mesh, three indices per triangle; a triangle faces the side from which its corners run
    // counter-clockwise. Logs an error and leaves the source empty when an index is out of range.
    void SetMesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices);
    // A closed box of `size` centred on the object, faces outwards (walls, rocks, platforms).
    void SetBox(const Vec3& size);

    // What the mesh builder reads.
    Kind kind() const { return kind_; }
    int samplesX() const { return samplesX_; }
    int samplesZ() const { return samplesZ_; }
    Vec2 spacing() const { return spacing_; }
    const std::vector<float>& heights() const { return heights_; }
    const std::vector<Vec3>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    // Number of triangles the source contributes.
    int TriangleCount() const;

    std::string TypeName() const override { return "NavMeshSource"; }

  private:
    void Clear();

    Kind kind_ = Kind::None;
    int samplesX_ = 0;
    int samplesZ_ = 0;
    Vec2 spacing_{1, 1};
    std::vector<float> heights_;
    std::vector<Vec3> vertices_;
    std::vector<uint32_t> indices_;
};

// An obstacle's shape in world space: what is cut out of the mesh.
struct NavObstacleFootprint {
    bool cylinder = false;
    Vec3 center{0};        // box centre, or the middle of the cylinder's axis
    Vec3 halfExtents{0};   // box, along its own axes
    float yawRadians = 0;  // box turn about +Y (0: axes along world X and Z)
    float radius = 0;      // cylinder
    float height = 0;      // cylinder
};

// A box or an upright cylinder that agents may not enter. The shape must reach down through the ground it
// stands on. A baked obstacle is cut out when the mesh is built (it is part of the cache key) and never
// changes afterwards; any other obstacle carves the mesh at run time while it is enabled and active, and
// follows its object when it moves, so a fallen character can become one at the moment it falls.
class NavMeshObstacle final : public Component {
  public:
    enum class Shape { Box, Cylinder };

    Shape shape = Shape::Box;
    Vec3 center{0};       // local to the object
    Vec3 size{1, 1, 1};   // box: full extents, local to the object
    float radius = 0.5f;  // cylinder
    float height = 2.0f;  // cylinder
    bool bakeIntoMesh = false;
    // A carving obstacle carves again once its object has moved this far (metres) or turned 5 degrees.
    float moveThresholdM = 0.1f;

    // The shape placed by the object's current world pose (scale included, turn about +Y only).
    NavObstacleFootprint WorldFootprint() const;
    // True while this carving obstacle is cut out of the current mesh (its tiles have been rebuilt). Baked
    // obstacles report false: they are part of the mesh itself.
    bool isCarving() const;

    // A carving obstacle starts carving when enabled (the tiles under it are rebuilt at the next navigation
    // step, after OnUpdate) and stops when disabled; baked ones do nothing at run time.
    void OnEnable() override;
    void OnDisable() override;
    std::string TypeName() const override { return "NavMeshObstacle"; }

  private:
    friend class NavigationWorld;
    NavigationWorld* nav_ = nullptr;
    int handle_ = -1;  // the run-time obstacle, -1 when none
    NavObstacleFootprint carved_;
    bool warnedFull_ = false;
};

}  // namespace pe
