#include "engine/nav/detour_runtime.h"

#include <DetourAlloc.h>
#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/nav/detour_glue.h"
#include "engine/nav/nav_detail.h"
#include "engine/nav/nav_geometry.h"
#include "engine/nav/nav_tiles.h"
#include "engine/nav/navigation_world.h"

namespace pe::nav {
namespace {

constexpr int kMaxPathPolys = 2048;
constexpr int kMaxCorners = 256;
// A new obstacle touches a handful of tiles; this bounds the work of one frame if many change at once.
constexpr int kMaxTileRebuildsPerFrame = 32;

// Marks every polygon walkable and gives it height detail from the layer it was made from (see
// nav_detail.h); the tile cache calls it for every tile it turns into polygons.
class TileMeshProcess final : public dtTileCacheMeshProcess {
  public:
    void Attach(dtTileCache* cache, dtTileCacheAlloc* alloc, dtTileCacheCompressor* codec) {
        cache_ = cache;
        alloc_ = alloc;
        codec_ = codec;
    }

    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas,
                 unsigned short* polyFlags) override {
        for (int i = 0; i < params->polyCount; ++i) {
            polyAreas[i] = 0;
            polyFlags[i] = kWalkFlag;
        }
        // Voxel tops lie up to one cell above the surface they stand for; lowering the polygons by half a
        // cell centres that error, and puts ground that starts a voxel (the builder arranges that for the
        // lowest ground) exactly where it is.
        params->bmin[1] -= params->ch * 0.5f;

        dtCompressedTile* tile =
            cache_ ? cache_->getTileAt(params->tileX, params->tileY, params->tileLayer) : nullptr;
        dtTileCacheLayer* layer = nullptr;
        if (!tile ||
            dtStatusFailed(dtDecompressTileCacheLayer(alloc_, codec_, tile->data, tile->dataSize, &layer)))
            return;  // without detail the polygons are flat between their corners, which still works
        LayerPolygons in;
        in.verts = params->verts;
        in.vertCount = params->vertCount;
        in.polys = params->polys;
        in.polyCount = params->polyCount;
        in.maxVertsPerPoly = params->nvp;
        in.nullIndex = DT_TILECACHE_NULL_IDX;
        in.heights = layer->heights;
        in.width = layer->header->width;
        in.height = layer->header->height;
        in.emptyHeight = 0xff;
        in.origin = Vec3(params->bmin[0], params->bmin[1], params->bmin[2]);
        in.cellSize = params->cs;
        in.cellHeight = params->ch;
        BuildPolyDetail(in, kDetailSpacingCells, kDetailErrorCells, detail_);
        dtFreeTileCacheLayer(alloc_, layer);
        params->detailMeshes = detail_.meshes.data();
        params->detailVerts = detail_.verts.data();
        params->detailVertsCount = static_cast<int>(detail_.verts.size() / 3);
        params->detailTris = detail_.tris.data();
        params->detailTriCount = static_cast<int>(detail_.tris.size() / 4);
        // Queries find polygons by bounds; the tree takes them from the detail, so a hilltop well above its
        // polygon's corners is still found.
        params->buildBvTree = true;
    }

  private:
    // About 1.5 m at the default cell size: fine enough for rolling terrain.
    static constexpr float kDetailSpacingCells = 5;
    // Voxel heights are rounded to whole cells, so a smaller allowance would chase rounding noise.
    static constexpr float kDetailErrorCells = 1.5f;
    dtTileCache* cache_ = nullptr;
    dtTileCacheAlloc* alloc_ = nullptr;
    dtTileCacheCompressor* codec_ = nullptr;
    PolyDetail detail_;  // must outlive the call: the mesh data is made from it right after
};

const float* Ptr(const Vec3& v) { return &v.x; }
Vec3 ToVec(const float* p) { return Vec3(p[0], p[1], p[2]); }

int CeilLog2(unsigned v) {
    int bits = 0;
    while ((1u << bits) < v) ++bits;
    return bits;
}

NavTargetState ToState(unsigned char s) {
    switch (s) {
        case DT_CROWDAGENT_TARGET_FAILED:
            return NavTargetState::Failed;
        case DT_CROWDAGENT_TARGET_VALID:
            return NavTargetState::Valid;
        case DT_CROWDAGENT_TARGET_REQUESTING:
            return NavTargetState::Requesting;
        case DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE:
        case DT_CROWDAGENT_TARGET_WAITING_FOR_PATH:
            return NavTargetState::Waiting;
        default:
            return NavTargetState::None;
    }
}

}  // namespace

struct NavRuntime::Impl {
    struct Obstacle {
        NavObstacleFootprint shape;  // widened by the agent radius
        dtObstacleRef ref = 0;       // 0 until the tile cache has taken it
        bool live = false;
    };

    float agentRadius = 0;
    float maxAgentRadius = 0;
    int maxObstacles = 0;
    dtTileCacheAlloc alloc;
    StoredLayerCodec codec;
    TileMeshProcess meshProcess;
    dtTileCache* tileCache = nullptr;
    dtNavMesh* navMesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    // [0] steps every frame, [1] (made when first needed) once in kFarStepFrames.
    std::array<dtCrowd*, 2> crowds{};
    float farPending = 0;  // the time the far crowd has not stepped yet
    int untilFarStep = 0;  // updates before the far crowd's next step
    int stride = 1;        // crowd c's agent i has slot c * stride + i
    dtQueryFilter filter;

    std::vector<Obstacle> obstacles;
    std::vector<int> freeObstacles;
    int liveObstacles = 0;
    std::vector<int> pendingAdds;  // waiting for room in the tile cache's request queue
    std::vector<dtObstacleRef> pendingRemoves;

    mutable std::vector<dtPolyRef> polys = std::vector<dtPolyRef>(kMaxPathPolys);
    mutable std::vector<float> corners = std::vector<float>(kMaxCorners * 3);
    mutable std::vector<unsigned char> cornerFlags = std::vector<unsigned char>(kMaxCorners);
    mutable std::vector<dtPolyRef> cornerPolys = std::vector<dtPolyRef>(kMaxCorners);

    ~Impl() {
        for (dtCrowd* c : crowds) dtFreeCrowd(c);
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(navMesh);
        dtFreeTileCache(tileCache);
    }

    bool TryAdd(int handle) {
        Obstacle& o = obstacles[static_cast<std::size_t>(handle)];
        const NavObstacleFootprint& f = o.shape;
        dtStatus st;
        if (f.cylinder) {
            const Vec3 bottom = f.center - Vec3(0, f.height * 0.5f, 0);
            st = tileCache->addObstacle(Ptr(bottom), f.radius, f.height, &o.ref);
        } else {
            // The tile cache turns boxes the other way round from our yaw about +Y.
            st = tileCache->addBoxObstacle(Ptr(f.center), Ptr(f.halfExtents), -f.yawRadians, &o.ref);
        }
        if (dtStatusFailed(st)) o.ref = 0;
        return o.ref != 0;
    }

    float StraightLength(const float* start, const float* end, const dtPolyRef* path, int count) const {
        int n = 0;
        query->findStraightPath(start, end, path, count, corners.data(), cornerFlags.data(),
                                cornerPolys.data(), &n, kMaxCorners);
        float length = 0;
        for (int i = 1; i < n; ++i)
            length += dtVdist(&corners[static_cast<std::size_t>(i - 1) * 3],
                              &corners[static_cast<std::size_t>(i) * 3]);
        // A path with more corners than the buffer holds goes on from its last stored corner.
        if (n == kMaxCorners) length += dtVdist(&corners[static_cast<std::size_t>(n - 1) * 3], end);
        return length;
    }

    // How many of the agent's neighbours are on course to touch it soon (CrowdAgentView::closingNeighbours).
    int ClosingNeighbours(dtCrowd& crowd, const dtCrowdAgent& ag) const;

    // A crowd on the mesh with our filter and sampling patterns; null when it cannot be made.
    dtCrowd* MakeCrowd() const;
    // Crowd `crowd`, made when first needed; null for no such crowd or one that cannot be made.
    dtCrowd* Crowd(int crowd) {
        if (crowd < 0 || crowd >= static_cast<int>(crowds.size())) return nullptr;
        dtCrowd*& c = crowds[static_cast<std::size_t>(crowd)];
        if (!c) c = MakeCrowd();
        return c;
    }
    // The crowd of a slot and the agent's index in it; null for a slot of no crowd.
    dtCrowd* CrowdOf(int slot, int& index) const {
        if (slot < 0) return nullptr;
        const int c = slot / stride;
        index = slot % stride;
        return c < static_cast<int>(crowds.size()) ? crowds[static_cast<std::size_t>(c)] : nullptr;
    }
    const dtCrowdAgent* AgentAt(int slot) const {
        int i = 0;
        dtCrowd* c = CrowdOf(slot, i);
        const dtCrowdAgent* ag = c ? c->getAgent(i) : nullptr;
        return ag && ag->active ? ag : nullptr;
    }
};

dtCrowd* NavRuntime::Impl::MakeCrowd() const {
    dtCrowd* c = dtAllocCrowd();
    if (!c || !c->init(stride, maxAgentRadius, navMesh)) {
        dtFreeCrowd(c);
        return nullptr;
    }
    c->getEditableFilter(0)->setIncludeFlags(kWalkFlag);
    // Sampling patterns from coarse to fine: more rings and depth find better ways past others, at a cost.
    dtObstacleAvoidanceParams avoid = *c->getObstacleAvoidanceParams(0);
    avoid.velBias = 0.5f;
    const unsigned char patterns[3][3] = {{5, 2, 1}, {5, 2, 2}, {7, 2, 3}};
    for (int i = 0; i < 3; ++i) {
        avoid.adaptiveDivs = patterns[i][0];
        avoid.adaptiveRings = patterns[i][1];
        avoid.adaptiveDepth = patterns[i][2];
        c->setObstacleAvoidanceParams(i, &avoid);
    }
    return c;
}

NavRuntime::NavRuntime() : impl_(std::make_unique<Impl>()) {}
NavRuntime::~NavRuntime() = default;

std::unique_ptr<NavRuntime> NavRuntime::Create(const NavTileSet& tiles, const NavigationOptions& options,
                                               std::string& error) {
    std::unique_ptr<NavRuntime> rt(new NavRuntime());
    Impl& m = *rt->impl_;
    const NavBuildSettings& s = options.build;
    m.agentRadius = s.agentRadiusM;
    m.maxAgentRadius = std::max(options.maxAgentRadiusM, 0.1f);
    m.maxObstacles = std::max(options.maxObstacles, 1);
    const int layerCount = std::max<int>(1, static_cast<int>(tiles.tiles.size()));

    dtTileCacheParams tcp{};
    std::copy(Ptr(tiles.origin), Ptr(tiles.origin) + 3, tcp.orig);
    tcp.cs = s.cellSizeM;
    tcp.ch = s.cellHeightM;
    tcp.width = tcp.height = s.tileSizeCells;
    tcp.walkableHeight = s.agentHeightM;
    tcp.walkableRadius = s.agentRadiusM;
    tcp.walkableClimb = s.maxClimbM;
    tcp.maxSimplificationError = s.maxEdgeErrorM;
    tcp.maxTiles = layerCount;
    tcp.maxObstacles = m.maxObstacles;
    m.tileCache = dtAllocTileCache();
    if (!m.tileCache || dtStatusFailed(m.tileCache->init(&tcp, &m.alloc, &m.codec, &m.meshProcess))) {
        error = "cannot set up the tile cache";
        return nullptr;
    }
    m.meshProcess.Attach(m.tileCache, &m.alloc, &m.codec);

    // Polygon references hold the tile and the polygon in 22 bits (the rest tells reused tiles apart).
    const int tileBits = CeilLog2(static_cast<unsigned>(layerCount));
    if (tileBits > 14) {
        error = Fmt("{} tile layers are too many for one mesh; use larger tiles", layerCount);
        return nullptr;
    }
    const int maxPolysPerTile = 1 << (22 - tileBits);
    dtNavMeshParams np{};
    std::copy(Ptr(tiles.origin), Ptr(tiles.origin) + 3, np.orig);
    np.tileWidth = np.tileHeight = s.tileSizeCells * s.cellSizeM;
    np.maxTiles = 1 << tileBits;
    np.maxPolys = maxPolysPerTile;
    m.navMesh = dtAllocNavMesh();
    if (!m.navMesh || dtStatusFailed(m.navMesh->init(&np))) {
        error = "cannot set up the navigation mesh";
        return nullptr;
    }

    for (const NavTile& t : tiles.tiles) {
        if (t.layerData.empty()) {
            error = Fmt("tile {}, {} layer {} has no data", t.x, t.z, t.layer);
            return nullptr;
        }
        auto* data = static_cast<unsigned char*>(dtAlloc(t.layerData.size(), DT_ALLOC_PERM));
        std::memcpy(data, t.layerData.data(), t.layerData.size());
        dtCompressedTileRef ref = 0;
        if (dtStatusFailed(m.tileCache->addTile(data, static_cast<int>(t.layerData.size()),
                                                DT_COMPRESSEDTILE_FREE_DATA, &ref))) {
            dtFree(data);
            error = Fmt("tile {}, {} layer {} is damaged or repeated", t.x, t.z, t.layer);
            return nullptr;
        }
        if (!t.meshData.empty()) {
            auto* mesh = static_cast<unsigned char*>(dtAlloc(t.meshData.size(), DT_ALLOC_PERM));
            std::memcpy(mesh, t.meshData.data(), t.meshData.size());
            if (dtStatusFailed(m.navMesh->addTile(mesh, static_cast<int>(t.meshData.size()),
                                                  DT_TILE_FREE_DATA, 0, nullptr))) {
                dtFree(mesh);
                error = Fmt("the polygons of tile {}, {} layer {} are damaged", t.x, t.z, t.layer);
                return nullptr;
            }
        } else if (dtStatusFailed(m.tileCache->buildNavMeshTile(ref, m.navMesh))) {
            error = Fmt("cannot make the polygons of tile {}, {} layer {}", t.x, t.z, t.layer);
            return nullptr;
        }
        const dtMeshTile* built = m.navMesh->getTileAt(t.x, t.z, t.layer);
        if (built && built->header && built->header->polyCount > maxPolysPerTile) {
            error =
                Fmt("tile {}, {} has {} polygons, more than the {} a tile may have here; use smaller tiles",
                    t.x, t.z, built->header->polyCount, maxPolysPerTile);
            return nullptr;
        }
    }

    m.query = dtAllocNavMeshQuery();
    if (!m.query || dtStatusFailed(m.query->init(m.navMesh, std::max(options.queryNodes, 64)))) {
        error = "cannot set up mesh queries";
        return nullptr;
    }
    m.filter.setIncludeFlags(kWalkFlag);
    m.stride = std::max(options.maxAgents, 1);
    if (!m.Crowd(kNearCrowd)) {
        error = "cannot set up the crowd";
        return nullptr;
    }
    return rt;
}

void NavRuntime::ExportMeshTiles(NavTileSet& tiles) const {
    for (NavTile& t : tiles.tiles) {
        const dtMeshTile* tile = static_cast<const dtNavMesh*>(impl_->navMesh)->getTileAt(t.x, t.z, t.layer);
        if (tile && tile->data) t.meshData.assign(tile->data, tile->data + tile->dataSize);
    }
}

int NavRuntime::tileCount() const {
    const dtNavMesh* mesh = impl_->navMesh;
    int n = 0;
    for (int i = 0; i < mesh->getMaxTiles(); ++i)
        if (mesh->getTile(i)->header) ++n;
    return n;
}

int NavRuntime::polygonCount() const {
    const dtNavMesh* mesh = impl_->navMesh;
    int n = 0;
    for (int i = 0; i < mesh->getMaxTiles(); ++i)
        if (const dtMeshHeader* h = mesh->getTile(i)->header) n += h->polyCount;
    return n;
}

// --- queries

std::optional<Vec3> NavRuntime::Nearest(const Vec3& point, const Vec3& halfExtents) const {
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusFailed(
            impl_->query->findNearestPoly(Ptr(point), Ptr(halfExtents), &impl_->filter, &ref, nearest)) ||
        !ref)
        return std::nullopt;
    return ToVec(nearest);
}

bool NavRuntime::FindPath(const Vec3& from, const Vec3& to, const Vec3& halfExtents, NavPath& path) const {
    const Impl& m = *impl_;
    path.corners.clear();
    path.status = NavPathStatus::Invalid;
    dtPolyRef startRef = 0, endRef = 0;
    float start[3], end[3];
    if (dtStatusFailed(m.query->findNearestPoly(Ptr(from), Ptr(halfExtents), &m.filter, &startRef, start)) ||
        !startRef)
        return false;
    if (dtStatusFailed(m.query->findNearestPoly(Ptr(to), Ptr(halfExtents), &m.filter, &endRef, end)) ||
        !endRef)
        return false;
    int count = 0;
    const dtStatus st =
        m.query->findPath(startRef, endRef, start, end, &m.filter, m.polys.data(), &count, kMaxPathPolys);
    if (dtStatusFailed(st) || count == 0) return false;
    bool partial =
        dtStatusDetail(st, DT_PARTIAL_RESULT) || m.polys[static_cast<std::size_t>(count - 1)] != endRef;
    // A partial path ends at the point of its last polygon nearest the target.
    if (m.polys[static_cast<std::size_t>(count - 1)] != endRef) {
        float closest[3];
        if (dtStatusSucceed(m.query->closestPointOnPoly(m.polys[static_cast<std::size_t>(count - 1)], end,
                                                        closest, nullptr)))
            dtVcopy(end, closest);
        partial = true;
    }
    int n = 0;
    m.query->findStraightPath(start, end, m.polys.data(), count, m.corners.data(), m.cornerFlags.data(),
                              m.cornerPolys.data(), &n, kMaxCorners);
    for (int i = 0; i < n; ++i) path.corners.push_back(ToVec(&m.corners[static_cast<std::size_t>(i) * 3]));
    path.status = partial ? NavPathStatus::Partial : NavPathStatus::Complete;
    return !path.corners.empty();
}

NavRaycastHit NavRuntime::Raycast(const Vec3& from, const Vec3& to, const Vec3& halfExtents) const {
    const Impl& m = *impl_;
    NavRaycastHit hit;
    dtPolyRef startRef = 0;
    float start[3];
    if (dtStatusFailed(m.query->findNearestPoly(Ptr(from), Ptr(halfExtents), &m.filter, &startRef, start)) ||
        !startRef) {
        // Off the mesh there is nowhere to walk: blocked where it starts.
        hit.blocked = true;
        hit.position = from;
        return hit;
    }
    float t = 0, normal[3] = {0, 0, 0};
    int count = 0;
    m.query->raycast(startRef, start, Ptr(to), &m.filter, &t, normal, m.polys.data(), &count, kMaxPathPolys);
    const Vec3 s = ToVec(start);
    hit.blocked = t <= 1.0f;
    hit.position = hit.blocked ? s + (to - s) * t : to;
    if (hit.blocked) hit.normal = ToVec(normal);
    if (count > 0) {
        float h = 0;
        if (dtStatusSucceed(
                m.query->getPolyHeight(m.polys[static_cast<std::size_t>(count - 1)], Ptr(hit.position), &h)))
            hit.position.y = h;
    }
    hit.distance = glm::length(hit.position - s);
    return hit;
}

// --- run-time obstacles

int NavRuntime::AddObstacle(const NavObstacleFootprint& footprint) {
    Impl& m = *impl_;
    if (m.liveObstacles >= m.maxObstacles) return -1;
    int handle;
    if (!m.freeObstacles.empty()) {
        handle = m.freeObstacles.back();
        m.freeObstacles.pop_back();
    } else {
        handle = static_cast<int>(m.obstacles.size());
        m.obstacles.emplace_back();
    }
    Impl::Obstacle& o = m.obstacles[static_cast<std::size_t>(handle)];
    o = {};
    o.live = true;
    o.shape = footprint;
    // The layers were already shrunk by the agent radius at their edges; an obstacle cut in afterwards has
    // to be widened by it instead.
    if (o.shape.cylinder)
        o.shape.radius += m.agentRadius;
    else
        o.shape.halfExtents += Vec3(m.agentRadius, 0, m.agentRadius);
    ++m.liveObstacles;
    if (!m.TryAdd(handle)) m.pendingAdds.push_back(handle);
    return handle;
}

void NavRuntime::RemoveObstacle(int handle) {
    Impl& m = *impl_;
    if (handle < 0 || handle >= static_cast<int>(m.obstacles.size())) return;
    Impl::Obstacle& o = m.obstacles[static_cast<std::size_t>(handle)];
    if (!o.live) return;
    if (o.ref && dtStatusFailed(m.tileCache->removeObstacle(o.ref))) m.pendingRemoves.push_back(o.ref);
    std::erase(m.pendingAdds, handle);
    o = {};
    m.freeObstacles.push_back(handle);
    --m.liveObstacles;
}

bool NavRuntime::ObstacleCarved(int handle) const {
    const Impl& m = *impl_;
    if (handle < 0 || handle >= static_cast<int>(m.obstacles.size())) return false;
    const Impl::Obstacle& o = m.obstacles[static_cast<std::size_t>(handle)];
    if (!o.live || !o.ref) return false;
    const dtTileCacheObstacle* ob = m.tileCache->getObstacleByRef(o.ref);
    return ob && ob->state == DT_OBSTACLE_PROCESSED;
}

void NavRuntime::UpdateObstacles() {
    Impl& m = *impl_;
    // Requests that found the queue full go in again, removals first so their room is free for additions.
    std::erase_if(m.pendingRemoves,
                  [&](dtObstacleRef ref) { return dtStatusSucceed(m.tileCache->removeObstacle(ref)); });
    std::erase_if(m.pendingAdds, [&](int handle) { return m.TryAdd(handle); });
    for (int i = 0; i < kMaxTileRebuildsPerFrame; ++i) {
        bool upToDate = false;
        m.tileCache->update(0, m.navMesh, &upToDate);
        if (upToDate) break;
    }
}

// --- the crowd

namespace {

dtCrowdAgentParams ToDetour(const CrowdAgentParams& p, float maxRadius) {
    dtCrowdAgentParams d{};
    d.radius = std::clamp(p.radius, 0.05f, maxRadius);
    d.height = std::max(p.height, 0.1f);
    d.maxAcceleration = std::max(p.maxAcceleration, 0.0f);
    d.maxSpeed = std::max(p.maxSpeed, 0.0f);
    d.collisionQueryRange = d.radius * std::max(p.neighbourRangeRadii, 1.0f);
    d.pathOptimizationRange = d.radius * 30;
    d.separationWeight = 2;
    d.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_SEPARATION;
    if (p.optimizeVisibility) d.updateFlags |= DT_CROWD_OPTIMIZE_VIS;
    if (p.avoidance > 0) {
        d.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
        d.obstacleAvoidanceType = static_cast<unsigned char>(std::min(p.avoidance, 3) - 1);
    }
    d.queryFilterType = 0;
    return d;
}

}  // namespace

int NavRuntime::AddAgent(const Vec3& position, const CrowdAgentParams& params, int crowd) {
    Impl& m = *impl_;
    dtCrowd* c = m.Crowd(crowd);
    if (!c) return -1;
    const dtCrowdAgentParams p = ToDetour(params, m.maxAgentRadius);
    const int index = c->addAgent(Ptr(position), &p);
    return index < 0 ? -1 : crowd * m.stride + index;
}

void NavRuntime::RemoveAgent(int slot) {
    int i = 0;
    if (dtCrowd* c = impl_->CrowdOf(slot, i)) c->removeAgent(i);
}

int NavRuntime::CrowdOf(int slot) const { return slot < 0 ? -1 : slot / impl_->stride; }

int NavRuntime::MoveAgent(int slot, int crowd) {
    Impl& m = *impl_;
    const dtCrowdAgent* from = m.AgentAt(slot);
    dtCrowd* into = from && crowd != CrowdOf(slot) ? m.Crowd(crowd) : nullptr;
    if (!into) return slot;
    const int index = into->addAgent(from->npos, &from->params);
    if (index < 0) return slot;
    dtCrowdAgent* to = into->getEditableAgent(index);
    // The agent keeps its way: the corridor it walks, or the request still waiting for one.
    if (from->targetState == DT_CROWDAGENT_TARGET_VALID && from->corridor.getPathCount() > 0 &&
        from->corridor.getFirstPoly() == to->corridor.getFirstPoly()) {
        to->corridor.setCorridor(from->corridor.getTarget(), from->corridor.getPath(),
                                 from->corridor.getPathCount());
        to->targetState = DT_CROWDAGENT_TARGET_VALID;
        to->targetRef = from->targetRef;
        dtVcopy(to->targetPos, from->targetPos);
    } else if (from->targetState != DT_CROWDAGENT_TARGET_NONE && from->targetRef) {
        into->requestMoveTarget(index, from->targetRef, from->targetPos);
    }
    dtVcopy(to->vel, from->vel);
    dtVcopy(to->dvel, from->dvel);
    dtVcopy(to->nvel, from->nvel);
    int old = 0;
    m.CrowdOf(slot, old)->removeAgent(old);
    return crowd * m.stride + index;
}

void NavRuntime::SetAgentParams(int slot, const CrowdAgentParams& params) {
    int i = 0;
    if (dtCrowd* c = impl_->CrowdOf(slot, i)) {
        const dtCrowdAgentParams p = ToDetour(params, impl_->maxAgentRadius);
        c->updateAgentParameters(i, &p);
    }
}

std::optional<Vec3> NavRuntime::RequestTarget(int slot, const Vec3& target, const Vec3& halfExtents) {
    Impl& m = *impl_;
    int i = 0;
    dtCrowd* c = m.CrowdOf(slot, i);
    if (!c) return std::nullopt;
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusFailed(m.query->findNearestPoly(Ptr(target), Ptr(halfExtents), &m.filter, &ref, nearest)) ||
        !ref)
        return std::nullopt;
    if (!c->requestMoveTarget(i, ref, nearest)) return std::nullopt;
    return ToVec(nearest);
}

std::optional<Vec3> NavRuntime::MoveTarget(int slot, const Vec3& target) {
    Impl& m = *impl_;
    int i = 0;
    dtCrowd* c = m.CrowdOf(slot, i);
    dtCrowdAgent* ag = c ? c->getEditableAgent(i) : nullptr;
    if (!ag || !ag->active || ag->targetState != DT_CROWDAGENT_TARGET_VALID) return std::nullopt;
    if (!ag->corridor.moveTargetPosition(Ptr(target), m.query, &m.filter)) return std::nullopt;
    // The crowd plans again from targetRef and targetPos when the path breaks; keep them with the corridor.
    dtVcopy(ag->targetPos, ag->corridor.getTarget());
    ag->targetRef = ag->corridor.getLastPoly();
    return ToVec(ag->targetPos);
}

void NavRuntime::ResetTarget(int slot) {
    int i = 0;
    if (dtCrowd* c = impl_->CrowdOf(slot, i)) c->resetMoveTarget(i);
}

int NavRuntime::Impl::ClosingNeighbours(dtCrowd& crowd, const dtCrowdAgent& ag) const {
    // Walking side by side, or apart, or past at a distance, nobody needs steering round: avoidance then
    // only blurs the path's own velocity. The margin (twice the touching distance) covers the turns and
    // speed changes of the step before the next look.
    const float horizon = crowd.getObstacleAvoidanceParams(0)->horizTime;
    int closing = 0;
    for (int i = 0; i < ag.nneis; ++i) {
        const dtCrowdAgent* other = crowd.getAgent(ag.neis[i].idx);
        if (!other) continue;
        const float near = 2 * (ag.params.radius + other->params.radius);
        const float px = other->npos[0] - ag.npos[0], pz = other->npos[2] - ag.npos[2];
        const float vx = other->vel[0] - ag.dvel[0], vz = other->vel[2] - ag.dvel[2];
        const float vv = vx * vx + vz * vz;
        const float t = vv > 1e-6f ? std::clamp(-(px * vx + pz * vz) / vv, 0.0f, horizon) : 0.0f;
        const float dx = px + vx * t, dz = pz + vz * t;
        if (dx * dx + dz * dz < near * near) ++closing;
    }
    return closing;
}

bool NavRuntime::FarStepDue() const { return impl_->untilFarStep == 0; }

CrowdStep NavRuntime::UpdateCrowd(float dt) {
    Impl& m = *impl_;
    m.crowds[kNearCrowd]->update(dt, nullptr);
    m.farPending += dt;
    CrowdStep step;
    if (m.untilFarStep-- > 0) return step;
    m.untilFarStep = kFarStepFrames - 1;
    step.far = true;
    step.farDt = std::exchange(m.farPending, 0.0f);
    if (dtCrowd* far = m.crowds[kFarCrowd]) far->update(step.farDt, nullptr);
    return step;
}

CrowdAgentView NavRuntime::Agent(int slot) const {
    CrowdAgentView v;
    int i = 0;
    dtCrowd* crowd = impl_->CrowdOf(slot, i);
    const dtCrowdAgent* ag = crowd ? crowd->getAgent(i) : nullptr;
    if (!ag || !ag->active) return v;
    v.position = ToVec(ag->npos);
    v.velocity = ToVec(ag->vel);
    v.desiredVelocity = ToVec(ag->nvel);
    v.target = ToState(ag->targetState);
    v.onMesh = ag->state != DT_CROWDAGENT_STATE_INVALID;
    v.neighbours = ag->nneis;
    v.closingNeighbours = impl_->ClosingNeighbours(*crowd, *ag);
    v.steeringTarget = ag->ncorners > 0 ? ToVec(ag->cornerVerts) : v.position;
    if (ag->ncorners > 0 && (ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END)) {
        float length = dtVdist(ag->npos, ag->cornerVerts);
        for (int i = 1; i < ag->ncorners; ++i)
            length += dtVdist(&ag->cornerVerts[(i - 1) * 3], &ag->cornerVerts[i * 3]);
        v.knownRemainingM = length;
    } else if (ag->ncorners == 0 && ag->targetState == DT_CROWDAGENT_TARGET_VALID) {
        // The corners run out once the agent stands at the end of its path.
        v.knownRemainingM = dtVdist(ag->npos, ag->corridor.getTarget());
        v.steeringTarget = ToVec(ag->corridor.getTarget());
    }
    return v;
}

float NavRuntime::PathLength(int slot) const {
    const dtCrowdAgent* ag = impl_->AgentAt(slot);
    if (!ag || ag->corridor.getPathCount() == 0) return 0;
    return impl_->StraightLength(ag->npos, ag->corridor.getTarget(), ag->corridor.getPath(),
                                 ag->corridor.getPathCount());
}

}  // namespace pe::nav
