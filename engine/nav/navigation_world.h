#pragma once
// NavigationWorld: the world service that owns the navigation mesh and the crowd of agents.
//
// When a scene loads it gathers the NavMeshSource geometry and the baked NavMeshObstacles, hashes them with
// the build settings, and either reads the mesh from the cache file of that hash or builds it (and writes
// the file). Once a frame, after OnUpdate, it carves or uncarves run-time obstacles and steps the crowd.
// The crowd runs there rather than in the fixed steps: agents then move exactly once per drawn frame (no
// judder from 0 or 2 fixed steps in a frame), destinations set in OnUpdate take effect in the same frame,
// and a frame pays for one crowd step however many fixed steps it ran. It is the same code headless.
//
// A destination is planned in full when it is set; the crowd is handed the route a stretch at a time
// (nav_route.h), so the cost of a crowd step does not grow with how far away the agents' goals are.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/math/math.h"
#include "engine/nav/nav_types.h"

namespace pe {

class NavAgent;
class NavMeshObstacle;
namespace nav {
class NavRuntime;
}  // namespace nav

// How the mesh is cut from the geometry. All of it is part of the cache key.
struct NavBuildSettings {
    float cellSizeM = 0.3f;      // horizontal voxel size
    float cellHeightM = 0.2f;    // vertical voxel size
    float agentRadiusM = 0.5f;   // the mesh keeps this far from walls and obstacles
    float agentHeightM = 2.0f;   // least headroom
    float maxClimbM = 0.6f;      // highest step walked up
    float maxSlopeDegrees = 45;  // steepest walkable ground
    int tileSizeCells = 64;      // run-time obstacles rebuild the tiles they touch
    float maxEdgeErrorM = 1.3f;  // how far simplified borders may stray from the voxels
};

struct NavigationOptions {
    NavBuildSettings build;
    bool useCache = true;
    std::string cacheDirectory;  // empty: "nav" in the platform's cache directory, if it names one
    int maxCacheFiles = 16;      // beyond this many, the least recently written files are removed
    int maxAgents = 1024;        // agents on the mesh at once; more stay put with a warning
    float maxAgentRadiusM = 3;   // larger agents keep apart as if this large
    int maxObstacles = 1024;     // carving obstacles at once
    int queryNodes = 8192;       // search budget of one CalculatePath
    Vec3 queryExtentsM{2, 4,
                       2};  // how far from a point (half extents) path ends and destinations are looked for
};

struct NavBuildStats {
    int builds = 0;      // meshes built from geometry
    int cacheLoads = 0;  // meshes read from the cache
    double lastMs = 0;   // wall time of the last build or load
    int tiles = 0;
    int polygons = 0;
    uint64_t inputHash = 0;  // the cache key of the current mesh
};

class NavigationWorld final : public WorldService {
  public:
    explicit NavigationWorld(NavigationOptions options = {});
    ~NavigationWorld() override;

    // Builds (or loads) the mesh of the scenes as they now are, and puts the enabled agents on it.
    void SceneLoaded(World& world, Scene& scene) override;
    // Drops the mesh; the scene's agents and obstacles leave with their objects.
    void SceneUnloading(World& world, Scene& scene) override;
    // Carves or uncarves the run-time obstacles that changed, then steps the crowd by the frame's game time
    // (not at all while the time scale is 0) and moves and turns the agents' objects.
    void AfterUpdate(World& world) override;

    // Reads the mesh of the world's current geometry from the cache, or builds it. False (and no mesh)
    // when the scenes hold no walkable geometry or the build failed; the reason is logged.
    bool Build(World& world);
    // Builds from the geometry even when the cache has the mesh, and rewrites the cache file.
    bool Rebuild(World& world);
    // Drops the mesh; agents stand still until the next build.
    void Clear();
    bool hasMesh() const { return runtime_ != nullptr; }

    // The mesh point nearest `point` within `maxDistanceM`, or nothing.
    std::optional<Vec3> SamplePosition(const Vec3& point, float maxDistanceM) const;
    // A path of corners between the mesh points nearest `from` and `to`. False when either end is off
    // the mesh (path.status is then Invalid); a Partial path ends as near to `to` as the mesh allows.
    bool CalculatePath(const Vec3& from, const Vec3& to, NavPath& path) const;
    // Walks the mesh surface from `from` towards `to` and stops at the first edge it meets.
    NavRaycastHit Raycast(const Vec3& from, const Vec3& to) const;

    const NavBuildStats& stats() const { return stats_; }
    const NavigationOptions& options() const { return options_; }
    // The directory cache files of `world` go to: the option, else "nav" in the platform's cache
    // directory; empty (nothing is cached) when neither names one.
    std::string cacheDirectory(World& world) const;

  private:
    friend class NavAgent;
    friend class NavMeshObstacle;

    bool BuildOrLoad(World& world, bool allowCache);
    void AfterMeshChanged();

    // Agents and obstacles register while enabled.
    void Register(NavAgent& agent);
    void Unregister(NavAgent& agent);
    void Register(NavMeshObstacle& obstacle);
    void Unregister(NavMeshObstacle& obstacle);

    void TryPlace(NavAgent& agent, int64_t frame);
    void Unplace(NavAgent& agent);
    void SyncObstacle(NavMeshObstacle& obstacle);
    void PrepareStep(NavAgent& agent, int64_t frame);
    void ApplyStep(NavAgent& agent, float dt);

    // What NavAgent asks of the crowd.
    bool SetDestination(NavAgent& agent, const Vec3& target);
    bool PlanRoute(NavAgent& agent, const Vec3& target);
    void AdvanceWindow(NavAgent& agent);
    void ResetPath(NavAgent& agent);
    bool Warp(NavAgent& agent, const Vec3& position);
    float RemainingDistance(const NavAgent& agent) const;
    bool ObstacleCarving(const NavMeshObstacle& obstacle) const;

    NavigationOptions options_;
    NavBuildStats stats_;
    std::unique_ptr<nav::NavRuntime> runtime_;
    std::vector<NavAgent*> agents_;
    std::vector<NavMeshObstacle*> obstacles_;  // carving ones only
    int64_t frame_ = 0;
    bool warnedFull_ = false;
};

}  // namespace pe
