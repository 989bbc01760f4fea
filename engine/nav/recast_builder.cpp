/*
 * Turns a triangle soup into compressed tile layers for Detour's tile cache. BuildTileLayers
 * converts the settings to voxels, marks which triangles can be walked on and sorts them into
 * tiles; BuildTile then voxelises each tile that has triangles, filters it, cuts out the baked
 * obstacles, shrinks the rest by the agent radius and stores one NavTile per layer. Tiles are
 * built independently, and they fit together because each one also sees a border of its
 * neighbours' geometry. On failure the output may already hold the layers of earlier tiles, so it
 * is of use only after a true result.
 */
#include "engine/nav/recast_builder.h"

#include <DetourAlloc.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/log.h"
#include "engine/nav/detour_glue.h"
#include "engine/nav/nav_geometry.h"
#include "engine/nav/nav_input.h"
#include "engine/nav/nav_tiles.h"
#include "engine/nav/navigation_world.h"

namespace pe::nav {
namespace {

// Recast objects come from Recast's own allocator and must go back through its matching free call,
// not delete. Holding them in unique_ptr with these deleters covers the early error returns in
// BuildTile.
struct HeightfieldFree {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactFree {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct LayerSetFree {
    void operator()(rcHeightfieldLayerSet* p) const { rcFreeHeightfieldLayerSet(p); }
};

// The settings in voxels.
struct Grid {
    float cs = 0, ch = 0;
    // Height and climb count vertical cells of size ch; the radius counts horizontal cells of size
    // cs.
    int walkableHeight = 0, walkableClimb = 0, walkableRadius = 0;
    int border = 0;    // cells added round a tile so that its edges match its neighbours'
    int tileSize = 0;  // cells along a tile's side, without the border
    float tileWorld = 0, borderWorld = 0;
    float slopeDegrees = 0;
};

// Rounds against the agent: height and radius up, climb down, so the voxel mesh never promises
// more room than was asked for. The defaults give a height of 10 cells, a climb of 3 and a radius
// of 2, which is 0.6 m for the 0.5 m requested.
bool MakeGrid(const NavBuildSettings& s, Grid& g, std::string& error) {
    // The negated comparisons also refuse NaN, which would otherwise reach the divisions below.
    if (!(s.cellSizeM > 0) || !(s.cellHeightM > 0) || !(s.agentHeightM > 0) || s.agentRadiusM < 0 ||
        s.maxClimbM < 0) {
        error = "cell sizes and agent height must be positive, agent radius and climb not negative";
        return false;
    }
    g.cs = s.cellSizeM;
    g.ch = s.cellHeightM;
    g.walkableHeight = static_cast<int>(std::ceil(s.agentHeightM / g.ch));
    g.walkableClimb = static_cast<int>(std::floor(s.maxClimbM / g.ch));
    g.walkableRadius = static_cast<int>(std::ceil(s.agentRadiusM / g.cs));
    // Erosion reaches walkableRadius cells inwards, so the border must be at least that wide for a
    // tile's edge to see the walls just beyond it; three cells are spare. The default is 5, which
    // makes a 64-cell tile 74 cells wide while it is built.
    g.border = g.walkableRadius + 3;
    g.tileSize = s.tileSizeCells;
    // Tile layers store their size in a byte.
    if (g.tileSize < 8 || g.tileSize + 2 * g.border > 255) {
        error =
            Fmt("tile size {} cells is outside 8..{} for this agent radius", g.tileSize, 255 - 2 * g.border);
        return false;
    }
    g.tileWorld = g.tileSize * g.cs;
    g.borderWorld = g.border * g.cs;
    g.slopeDegrees = std::clamp(s.maxSlopeDegrees, 0.0f, 90.0f);
    return true;
}

// Box corners in xz, from the footprint's yaw (a turn about +Y maps +X to (cos, -sin) and +Z to (sin, cos)).
void BoxCorners(const NavObstacleFootprint& f, float out[12]) {
    // The corners run round the perimeter, as the polygon test in rcMarkConvexPolyArea needs. With
    // half extents 2 by 1 and a yaw of 90 degrees, corner (1, 1) lands at x + 1, z - 2, so the
    // long side now lies along z.
    const float c = std::cos(f.yawRadians), s = std::sin(f.yawRadians);
    const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (int i = 0; i < 4; ++i) {
        const float lx = corners[i][0] * f.halfExtents.x, lz = corners[i][1] * f.halfExtents.z;
        out[i * 3 + 0] = f.center.x + lx * c + lz * s;
        out[i * 3 + 1] = f.center.y;
        out[i * 3 + 2] = f.center.z - lx * s + lz * c;
    }
}

// A box reaches as far as its corner whatever its yaw: half extents 3 and 4 give 5. This bounds
// the footprint without turning it.
float FootprintReach(const NavObstacleFootprint& f) {
    return f.cylinder ? f.radius : std::hypot(f.halfExtents.x, f.halfExtents.z);
}

void MarkObstacle(rcContext& ctx, const NavObstacleFootprint& f, rcCompactHeightfield& chf) {
    if (f.cylinder) {
        // Recast wants the base of the cylinder while the footprint gives its middle, hence the
        // half height taken off.
        const float bottom[3] = {f.center.x, f.center.y - f.height * 0.5f, f.center.z};
        rcMarkCylinderArea(&ctx, bottom, f.radius, f.height, RC_NULL_AREA, chf);
        return;
    }
    float verts[12];
    BoxCorners(f, verts);
    // The height range comes from these two arguments; the y stored in the corners plays no part.
    rcMarkConvexPolyArea(&ctx, verts, 4, f.center.y - f.halfExtents.y, f.center.y + f.halfExtents.y,
                         RC_NULL_AREA, chf);
}

// A triangle near a tile edge is listed in several jobs.
struct TileJob {
    int tx = 0, tz = 0;
    std::vector<int> triangles;  // indices into the soup's triangles
};

bool BuildTile(rcContext& ctx, const Grid& g, const TriangleSoup& soup,
               const std::vector<unsigned char>& areas, const std::vector<NavObstacleFootprint>& obstacles,
               const Vec3& origin, const TileJob& job, std::vector<NavTile>& out, std::string& error) {
    const int gridSize = g.tileSize + 2 * g.border;
    // The lowest ground sits half a cell into its voxel, so that the runtime's half-cell drop puts it back.
    const float bmin[3] = {origin.x + job.tx * g.tileWorld - g.borderWorld, soup.boundsMin.y - g.ch * 0.5f,
                           origin.z + job.tz * g.tileWorld - g.borderWorld};
    // With default settings, tile 1 starts 17.7 m from the origin (19.2 - 1.5) and ends at 39.9 m,
    // which matches 74 cells of 0.3 m. The top leaves an agent's height free above the highest
    // geometry.
    const float bmax[3] = {bmin[0] + g.tileWorld + 2 * g.borderWorld,
                           soup.boundsMax.y + g.walkableHeight * g.ch,
                           bmin[2] + g.tileWorld + 2 * g.borderWorld};

    // The indices still point into the soup's whole vertex array, so no vertices are copied.
    // triAreas must stay parallel to tris, with one entry per three indices.
    std::vector<int> tris;
    std::vector<unsigned char> triAreas;
    tris.reserve(job.triangles.size() * 3);
    triAreas.reserve(job.triangles.size());
    for (int t : job.triangles) {
        const auto i = static_cast<std::size_t>(t);
        tris.insert(tris.end(), soup.triangles.begin() + static_cast<std::ptrdiff_t>(i * 3),
                    soup.triangles.begin() + static_cast<std::ptrdiff_t>(i * 3 + 3));
        triAreas.push_back(areas[i]);
    }

    std::unique_ptr<rcHeightfield, HeightfieldFree> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, gridSize, gridSize, bmin, bmax, g.cs, g.ch)) {
        error = "out of memory for a tile's voxels";
        return false;
    }
    const int vertexCount = static_cast<int>(soup.vertices.size() / 3);
    if (!rcRasterizeTriangles(&ctx, soup.vertices.data(), vertexCount, tris.data(), triAreas.data(),
                              static_cast<int>(triAreas.size()), *solid, g.walkableClimb)) {
        error = Fmt("could not voxelise tile {}, {}", job.tx, job.tz);
        return false;
    }
    // This filter makes low steps such as kerbs walkable again, so it has to come before the ledge
    // filter, whose verdict it could otherwise overturn.
    rcFilterLowHangingWalkableObstacles(&ctx, g.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, g.walkableHeight, g.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, g.walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, CompactFree> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, g.walkableHeight, g.walkableClimb, *solid, *chf)) {
        error = Fmt("could not compact tile {}, {}", job.tx, job.tz);
        return false;
    }
    // The compact form holds all that the later steps need, so the larger voxel field is released
    // before they allocate more.
    solid.reset();
    // Obstacles are cut out before the erosion, so the agent radius keeps walkers off them as off walls.
    for (const NavObstacleFootprint& f : obstacles) {
        const float reach = FootprintReach(f);
        // Tested against the bounds with the border included: an obstacle just outside the tile
        // must still be cut, since erosion carries its margin across the edge.
        if (f.center.x + reach < bmin[0] || f.center.x - reach > bmax[0] || f.center.z + reach < bmin[2] ||
            f.center.z - reach > bmax[2])
            continue;
        MarkObstacle(ctx, f, *chf);
    }
    if (!rcErodeWalkableArea(&ctx, g.walkableRadius, *chf)) {
        error = Fmt("could not erode tile {}, {}", job.tx, job.tz);
        return false;
    }
    std::unique_ptr<rcHeightfieldLayerSet, LayerSetFree> layers(rcAllocHeightfieldLayerSet());
    // Floors above one another end up in separate layers, such as a bridge and the ground below
    // it. A tile with nothing walkable yields no layers and is not an error.
    if (!layers || !rcBuildHeightfieldLayers(&ctx, *chf, g.border, g.walkableHeight, *layers)) {
        error = Fmt("could not split tile {}, {} into layers", job.tx, job.tz);
        return false;
    }
    StoredLayerCodec codec;
    for (int i = 0; i < layers->nlayers; ++i) {
        const rcHeightfieldLayer& layer = layers->layers[i];
        dtTileCacheLayerHeader header{};
        header.magic = DT_TILECACHE_MAGIC;
        header.version = DT_TILECACHE_VERSION;
        header.tx = job.tx;
        // Detour's tile grid is x and y, so the z index goes into ty; miny and maxy below are
        // likewise cells along z.
        header.ty = job.tz;
        header.tlayer = i;
        std::copy(layer.bmin, layer.bmin + 3, header.bmin);
        std::copy(layer.bmax, layer.bmax + 3, header.bmax);
        // These fit in a byte because MakeGrid has bounded the tile size.
        header.width = static_cast<unsigned char>(layer.width);
        header.height = static_cast<unsigned char>(layer.height);
        header.minx = static_cast<unsigned char>(layer.minx);
        header.maxx = static_cast<unsigned char>(layer.maxx);
        header.miny = static_cast<unsigned char>(layer.miny);
        header.maxy = static_cast<unsigned char>(layer.maxy);
        header.hmin = static_cast<unsigned short>(layer.hmin);
        header.hmax = static_cast<unsigned short>(layer.hmax);
        unsigned char* data = nullptr;
        int size = 0;
        if (dtStatusFailed(dtBuildTileCacheLayer(&codec, &header, layer.heights, layer.areas, layer.cons,
                                                 &data, &size))) {
            error = Fmt("could not store layer {} of tile {}, {}", i, job.tx, job.tz);
            return false;
        }
        NavTile tile;
        tile.x = job.tx;
        tile.z = job.tz;
        tile.layer = i;
        // Copied out because the buffer belongs to Detour's allocator and must be returned with
        // dtFree.
        tile.layerData.assign(data, data + size);
        dtFree(data);
        out.push_back(std::move(tile));
    }
    return true;
}

}  // namespace

bool BuildTileLayers(const TriangleSoup& soup, const std::vector<NavObstacleFootprint>& bakedObstacles,
                     const NavBuildSettings& settings, NavTileSet& out, std::string& error) {
    Grid g;
    // Checked before out is emptied, so bad settings leave the caller's tile set as it was.
    if (!MakeGrid(settings, g, error)) return false;
    out = NavTileSet{};
    // No triangles means success with an empty set; it also keeps the bounds of an empty soup out
    // of the arithmetic below.
    if (soup.TriangleCount() == 0) return true;

    const Vec3 origin = soup.boundsMin;
    const Vec3 extent = soup.boundsMax - soup.boundsMin;
    // A side of 50 m with 19.2 m tiles needs 3. Geometry with no width still gets one tile, and
    // doubles keep a huge extent from overflowing before the limit is tested.
    const double tilesX = std::max(1.0, std::ceil(static_cast<double>(extent.x) / g.tileWorld));
    const double tilesZ = std::max(1.0, std::ceil(static_cast<double>(extent.z) / g.tileWorld));
    // The mesh addresses tiles and their polygons with 22 bits between them, so the tile count is bounded.
    if (tilesX * tilesZ > 65536) {
        error = Fmt("the geometry spans {} x {} m, which needs {} x {} tiles; use larger tiles or cells",
                    extent.x, extent.z, tilesX, tilesZ);
        return false;
    }
    out.origin = origin;
    out.tilesX = static_cast<int>(tilesX);
    out.tilesZ = static_cast<int>(tilesZ);

    rcContext ctx(false);
    const int triCount = soup.TriangleCount();
    // Starts as unwalkable because rcMarkWalkableTriangles only sets the triangles that are flat
    // enough and leaves the others alone.
    std::vector<unsigned char> areas(static_cast<std::size_t>(triCount), RC_NULL_AREA);
    const int vertexCount = static_cast<int>(soup.vertices.size() / 3);
    rcMarkWalkableTriangles(&ctx, g.slopeDegrees, soup.vertices.data(), vertexCount, soup.triangles.data(),
                            triCount, areas.data());
    // These triangles are still voxelised, so they block the way and take up headroom; they just
    // cannot be stood on.
    for (int t = 0; t < triCount; ++t)
        if (!soup.walkable[static_cast<std::size_t>(t)]) areas[static_cast<std::size_t>(t)] = RC_NULL_AREA;

    // Bucket each triangle into every tile its bounds (plus the tile border) overlap.
    std::vector<TileJob> jobs(static_cast<std::size_t>(out.tilesX * out.tilesZ));
    // Stored row by row along x, the same z * tilesX + x that the bucketing below uses.
    for (int z = 0; z < out.tilesZ; ++z)
        for (int x = 0; x < out.tilesX; ++x) jobs[static_cast<std::size_t>(z * out.tilesX + x)] = {x, z, {}};
    auto tileOf = [&](float v, float o, int count) {
        // The clamp puts a point on the far edge into the last tile instead of one past it, and
        // holds the border's overhang inside the grid.
        return std::clamp(static_cast<int>(std::floor((v - o) / g.tileWorld)), 0, count - 1);
    };
    for (int t = 0; t < triCount; ++t) {
        float minX = 1e30f, maxX = -1e30f, minZ = 1e30f, maxZ = -1e30f;
        for (int k = 0; k < 3; ++k) {
            const float* v =
                &soup.vertices[static_cast<std::size_t>(soup.triangles[static_cast<std::size_t>(t * 3 + k)]) *
                               3];
            minX = std::min(minX, v[0]);
            maxX = std::max(maxX, v[0]);
            minZ = std::min(minZ, v[2]);
            maxZ = std::max(maxZ, v[2]);
        }
        // With default settings, a triangle from 20 to 25 m lies wholly in tile 1, but widened by
        // 1.5 m it starts at 18.5 m, so tile 0 gets it too for its border.
        const int x0 = tileOf(minX - g.borderWorld, origin.x, out.tilesX);
        const int x1 = tileOf(maxX + g.borderWorld, origin.x, out.tilesX);
        const int z0 = tileOf(minZ - g.borderWorld, origin.z, out.tilesZ);
        const int z1 = tileOf(maxZ + g.borderWorld, origin.z, out.tilesZ);
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x)
                jobs[static_cast<std::size_t>(z * out.tilesX + x)].triangles.push_back(t);
    }
    for (const TileJob& job : jobs) {
        if (job.triangles.empty()) continue;
        if (!BuildTile(ctx, g, soup, areas, bakedObstacles, origin, job, out.tiles, error)) return false;
    }
    return true;
}

}  // namespace pe::nav
