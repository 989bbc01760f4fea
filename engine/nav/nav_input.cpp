/*
 * Gathers the geometry sources and baked obstacles of a world, hashes them with the build settings
 * into a cache key, and flattens the geometry into one world-space triangle list. Sources and
 * poses are parallel lists: entry i of one belongs to entry i of the other. Poses are copied but
 * sources are only pointed at, so they must stay alive and unchanged until both hashing and
 * triangulating are done. Both steps walk the sources in the order gathered, and that order counts
 * towards the key.
 */
#include "engine/nav/nav_input.h"

#include <algorithm>
#include <limits>
#include <span>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/nav/nav_hash.h"
#include "engine/nav/navigation_world.h"

namespace pe::nav {
namespace {

// Bump when the meaning of the inputs or the cache contents changes, so old cache files stop matching.
constexpr uint32_t kInputFormatVersion = 1;

void AddVertex(TriangleSoup& soup, const Mat4& pose, const Vec3& local) {
    Vec3 w = Vec3(pose * Vec4(local, 1));
    soup.vertices.insert(soup.vertices.end(), {w.x, w.y, w.z});
    soup.boundsMin = glm::min(soup.boundsMin, w);
    soup.boundsMax = glm::max(soup.boundsMax, w);
}

void AddTriangle(TriangleSoup& soup, int a, int b, int c, bool mirrored, bool walkable) {
    // A mirroring pose turns counter-clockwise into clockwise; swap back so the faces keep pointing out.
    if (mirrored) std::swap(b, c);
    soup.triangles.insert(soup.triangles.end(), {a, b, c});
    // Pushed together with the three indices, so entry i of `walkable` describes triangle i.
    soup.walkable.push_back(walkable ? 1 : 0);
}

void AppendHeightField(TriangleSoup& soup, const NavMeshSource& src, const Mat4& pose, bool mirrored) {
    const int nx = src.samplesX(), nz = src.samplesZ();
    // Vertices already in the soup, at three floats each. It must be read before this source adds
    // its own, as it shifts the source's indices past the earlier ones.
    const int base = static_cast<int>(soup.vertices.size() / 3);
    const std::vector<float>& h = src.heights();
    // Row by row, x fastest, so that sample (x, z) becomes vertex base + z * nx + x, which the
    // loop below relies on.
    for (int z = 0; z < nz; ++z)
        for (int x = 0; x < nx; ++x)
            AddVertex(
                soup, pose,
                Vec3(x * src.spacing().x, h[static_cast<std::size_t>(z * nx + x)], z * src.spacing().y));
    for (int z = 0; z + 1 < nz; ++z)
        for (int x = 0; x + 1 < nx; ++x) {
            // Corners a (x, z), b (x + 1, z), c (x, z + 1), d (x + 1, z + 1). With nx = 3 and base
            // 0, cell (1, 1) has a = 4, b = 5, c = 7, d = 8. The orders a-c-b and b-c-d both run
            // counter-clockwise seen from +Y, so the terrain faces up.
            const int a = base + z * nx + x, b = a + 1, c = a + nx, d = c + 1;
            AddTriangle(soup, a, c, b, mirrored, src.walkable);
            AddTriangle(soup, b, c, d, mirrored, src.walkable);
        }
}

void AppendMesh(TriangleSoup& soup, const NavMeshSource& src, const Mat4& pose, bool mirrored) {
    const int base = static_cast<int>(soup.vertices.size() / 3);
    for (const Vec3& v : src.vertices()) AddVertex(soup, pose, v);
    const auto& idx = src.indices();
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3)
        AddTriangle(soup, base + static_cast<int>(idx[i]), base + static_cast<int>(idx[i + 1]),
                    base + static_cast<int>(idx[i + 2]), mirrored, src.walkable);
}

}  // namespace

BuildInput GatherBuildInput(World& world) {
    BuildInput in;
    for (NavMeshSource* src : world.FindObjectsOfType<NavMeshSource>()) {
        // Later steps treat whatever is not a height field as a mesh, so sources of kind None must
        // be dropped here.
        if (!src->enabled() || src->kind() == NavMeshSource::Kind::None) continue;
        in.sources.push_back(src);
        in.poses.push_back(src->object().LocalToWorld());
    }
    // Obstacles that carve at run time are left out, so moving one does not change the cache key.
    for (NavMeshObstacle* ob : world.FindObjectsOfType<NavMeshObstacle>())
        if (ob->enabled() && ob->bakeIntoMesh) in.bakedObstacles.push_back(ob->WorldFootprint());
    return in;
}

uint64_t HashBuildInput(const BuildInput& in, const NavBuildSettings& s) {
    ContentHash h;
    h.Add(kInputFormatVersion);
    for (float f : {s.cellSizeM, s.cellHeightM, s.agentRadiusM, s.agentHeightM, s.maxClimbM,
                    s.maxSlopeDegrees, s.maxEdgeErrorM})
        h.Add(f);
    h.Add(s.tileSizeCells);
    for (std::size_t i = 0; i < in.sources.size(); ++i) {
        const NavMeshSource& src = *in.sources[i];
        h.Add(static_cast<int>(src.kind()));
        h.Add(src.walkable);
        // The matrix goes in bit for bit, so even a tiny change of pose gives another key.
        h.AddBytes(&in.poses[i][0][0], sizeof(Mat4));
        if (src.kind() == NavMeshSource::Kind::HeightField) {
            h.Add(src.samplesX());
            h.Add(src.samplesZ());
            h.Add(src.spacing().x);
            h.Add(src.spacing().y);
            h.Add(std::span<const float>(src.heights()));
        } else {
            // Reads the vertices as one run of floats, which needs Vec3 to be exactly three floats
            // without padding.
            h.Add(std::span<const float>(reinterpret_cast<const float*>(src.vertices().data()),
                                         src.vertices().size() * 3));
            h.Add(std::span<const uint32_t>(src.indices()));
        }
    }
    for (const NavObstacleFootprint& f : in.bakedObstacles) {
        h.Add(f.cylinder);
        for (float v : {f.center.x, f.center.y, f.center.z, f.halfExtents.x, f.halfExtents.y, f.halfExtents.z,
                        f.yawRadians, f.radius, f.height})
            h.Add(v);
    }
    return h.value();
}

TriangleSoup Triangulate(const BuildInput& in) {
    TriangleSoup soup;
    // The bounds start inside out, so the first vertex sets both corners.
    soup.boundsMin = Vec3(std::numeric_limits<float>::max());
    soup.boundsMax = Vec3(std::numeric_limits<float>::lowest());
    std::size_t tris = 0;
    for (const NavMeshSource* s : in.sources) tris += static_cast<std::size_t>(s->TriangleCount());
    soup.triangles.reserve(tris * 3);
    soup.walkable.reserve(tris);
    for (std::size_t i = 0; i < in.sources.size(); ++i) {
        const Mat4& pose = in.poses[i];
        // A negative determinant means the pose mirrors: scale (-1, 1, 1) does, while (-1, 1, -1)
        // is only a half turn and keeps the winding.
        const bool mirrored = glm::determinant(glm::mat3(pose)) < 0;
        if (in.sources[i]->kind() == NavMeshSource::Kind::HeightField)
            AppendHeightField(soup, *in.sources[i], pose, mirrored);
        else
            AppendMesh(soup, *in.sources[i], pose, mirrored);
    }
    // Without triangles the bounds could still be inside out, so they collapse to the origin.
    if (soup.walkable.empty()) soup.boundsMin = soup.boundsMax = Vec3(0);
    return soup;
}

}  // namespace pe::nav
