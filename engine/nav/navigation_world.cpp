/*
 * Keeps one navigation mesh for the active scene and moves the registered agents and obstacles
 * along with it. Build and Rebuild meet in BuildOrLoad, which drops the old mesh, restores tiles
 * from the cache or cuts them from the scene's triangles, and on success lets AfterMeshChanged put
 * agents and obstacles on the new mesh. Each frame AfterUpdate syncs obstacles, prepares agents,
 * steps the crowd and applies the outcome, in that order. All of it hangs on runtime_: while that
 * is null, queries report failure and the frame work stops early, but agents and obstacles stay
 * registered for the next mesh.
 */
#include "engine/nav/navigation_world.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/nav/detour_runtime.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_cache.h"
#include "engine/nav/nav_geometry.h"
#include "engine/nav/nav_input.h"
#include "engine/nav/nav_route.h"
#include "engine/nav/nav_tiles.h"
#include "engine/nav/recast_builder.h"

namespace pe {
namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Position is judged by the caller's threshold, sizes by a millimetre and yaw by five degrees. The
// remainder wraps the yaw difference into half a turn either way: 359 and 1 degrees differ by 358,
// which wraps to -2, so the footprint counts as unmoved.
bool FootprintMoved(const NavObstacleFootprint& a, const NavObstacleFootprint& b, float thresholdM) {
    constexpr float kTurnRadians = 5 * kDegToRad;
    return a.cylinder != b.cylinder || glm::length(a.center - b.center) > thresholdM ||
           std::abs(std::remainder(a.yawRadians - b.yawRadians, 2 * kPi)) > kTurnRadians ||
           glm::length(a.halfExtents - b.halfExtents) > 1e-3f || std::abs(a.radius - b.radius) > 1e-3f ||
           std::abs(a.height - b.height) > 1e-3f;
}

}  // namespace

NavigationWorld::NavigationWorld(NavigationOptions options) : options_(std::move(options)) {}

NavigationWorld::~NavigationWorld() {
    // The world tears its scenes down before its services, so normally nobody is left; a service dropped
    // on its own leaves its components pointing nowhere rather than at freed memory.
    for (NavAgent* a : agents_) {
        a->nav_ = nullptr;
        a->slot_ = -1;
    }
    for (NavMeshObstacle* o : obstacles_) {
        o->nav_ = nullptr;
        o->handle_ = -1;
    }
}

// --- building

void NavigationWorld::SceneLoaded(World& world, Scene&) {
    // Set before Build, because AfterMeshChanged passes frame_ to TryPlace and would otherwise use
    // the number of an earlier frame.
    frame_ = world.time().frameCount;
    Build(world);
}

void NavigationWorld::SceneUnloading(World&, Scene&) { Clear(); }

bool NavigationWorld::Build(World& world) { return BuildOrLoad(world, true); }
bool NavigationWorld::Rebuild(World& world) { return BuildOrLoad(world, false); }

void NavigationWorld::Clear() {
    // Slots and handles refer to the runtime dropped below, so they are reset with it. Agents also
    // lose their destination and route: a later build places them again but does not resume the
    // old journey.
    for (NavAgent* a : agents_) {
        a->slot_ = -1;
        a->hasDestination_ = false;
        a->route_->Clear();
        a->target_ = NavTargetState::None;
        a->velocity_ = a->desiredVelocity_ = Vec3(0);
        a->cornerRemainingM_ = -1;
    }
    for (NavMeshObstacle* o : obstacles_) o->handle_ = -1;
    runtime_.reset();
    // Only the mesh's size is zeroed; the build and load counts, the last time and the last hash
    // stay.
    stats_.tiles = stats_.polygons = 0;
}

bool NavigationWorld::BuildOrLoad(World& world, bool allowCache) {
    const auto start = Clock::now();
    // Clearing first means that every failed return below leaves no mesh, rather than the one of
    // the previous geometry.
    Clear();
    const std::string& sceneName = world.activeScene().name();
    const nav::BuildInput input = nav::GatherBuildInput(world);
    if (input.sources.empty()) {
        Log::DevInfo(Fmt("nav: scene '{}' has no navigation geometry; no mesh", sceneName));
        return false;
    }
    const uint64_t hash = nav::HashBuildInput(input, options_.build);
    // An empty path switches off both reading and writing the cache. Rebuild's allowCache = false
    // skips only the read, so its result still replaces the file.
    const std::string dir = options_.useCache ? cacheDirectory(world) : std::string();
    const std::string path = dir.empty() ? std::string() : nav::CacheFilePath(dir, hash);
    std::string error;

    if (!path.empty() && allowCache) {
        if (auto tiles = nav::ReadCacheFile(path, hash, error)) {
            runtime_ = nav::NavRuntime::Create(*tiles, options_, error);
            if (runtime_) {
                ++stats_.cacheLoads;
                stats_.inputHash = hash;
                stats_.tiles = runtime_->tileCount();
                stats_.polygons = runtime_->polygonCount();
                stats_.lastMs = MsSince(start);
                Log::Info(
                    Fmt("nav: loaded the navigation mesh of scene '{}' from the cache: {} tiles, {} polygons "
                        "in {} ms",
                        sceneName, stats_.tiles, stats_.polygons, stats_.lastMs));
                AfterMeshChanged();
                return true;
            }
        }
        // A read that gives no tiles and leaves error empty passes silently. Tiles that the
        // runtime refuses also end up here, and in each case control falls through to the full
        // build.
        if (!error.empty())
            Log::Warning(Fmt("nav: cache file {} cannot be used ({}); building the mesh again", path, error));
    }

    const nav::TriangleSoup soup = nav::Triangulate(input);
    nav::NavTileSet tiles;
    if (!nav::BuildTileLayers(soup, input.bakedObstacles, options_.build, tiles, error)) {
        Log::Error(Fmt("nav: cannot build the navigation mesh of scene '{}' ({}); agents stay put", sceneName,
                       error));
        return false;
    }
    // The build itself succeeded here, so this is a warning rather than an error, yet callers
    // still get false and no mesh.
    if (tiles.tiles.empty()) {
        Log::Warning(
            Fmt("nav: scene '{}' has navigation geometry but nothing walkable on it; agents stay put",
                sceneName));
        return false;
    }
    runtime_ = nav::NavRuntime::Create(tiles, options_, error);
    if (!runtime_) {
        Log::Error(Fmt("nav: cannot set up the navigation mesh of scene '{}' ({}); agents stay put",
                       sceneName, error));
        return false;
    }
    ++stats_.builds;
    stats_.inputHash = hash;
    stats_.tiles = runtime_->tileCount();
    stats_.polygons = runtime_->polygonCount();
    stats_.lastMs = MsSince(start);
    Log::Info(
        Fmt("nav: built the navigation mesh of scene '{}': {} tiles, {} polygons from {} triangles in {} ms",
            sceneName, stats_.tiles, stats_.polygons, soup.TriangleCount(), stats_.lastMs));
    if (!path.empty()) {
        // BuildTileLayers leaves out the polygons, so the tiles are replaced by the runtime's own
        // before writing. This happens ahead of AfterMeshChanged, while no run-time obstacle has
        // been added, so the file holds the mesh without their holes.
        runtime_->ExportMeshTiles(tiles);
        if (nav::WriteCacheFile(path, hash, tiles, error))
            nav::PruneCacheDirectory(dir, options_.maxCacheFiles);
        else
            Log::Warning(
                Fmt("nav: cannot write the navigation cache ({}); the next load builds again", error));
    }
    AfterMeshChanged();
    return true;
}

void NavigationWorld::AfterMeshChanged() {
    for (NavAgent* a : agents_) {
        // Clears the frame number left from the previous mesh, so that an old wait does not carry
        // over to this one.
        a->nextPlacementFrame_ = 0;
        TryPlace(*a, frame_);
    }
    // Clear set every handle to -1, so each obstacle is added afresh here whether or not it has
    // moved. The update that follows spares them the wait for the next AfterUpdate.
    for (NavMeshObstacle* o : obstacles_) SyncObstacle(*o);
    runtime_->UpdateObstacles();
}

std::string NavigationWorld::cacheDirectory(World& world) const {
    if (!options_.cacheDirectory.empty()) return options_.cacheDirectory;
    const std::filesystem::path base = world.platform().CacheDirectory();
    return base.empty() ? std::string() : (base / "nav").string();
}

// --- queries

std::optional<Vec3> NavigationWorld::SamplePosition(const Vec3& point, float maxDistanceM) const {
    // Written as a negated comparison so that NaN is refused along with negative distances; a
    // plain "< 0" would let NaN through.
    if (!runtime_ || !(maxDistanceM >= 0)) return std::nullopt;
    auto nearest = runtime_->Nearest(point, Vec3(maxDistanceM));
    // Nearest searches a box, whose corners lie further off than its half extent: with a distance
    // of 2, a point offset by (2, 2, 2) is about 3.46 away. The length check cuts the box down to
    // a sphere.
    if (!nearest || glm::length(*nearest - point) > maxDistanceM) return std::nullopt;
    return nearest;
}

bool NavigationWorld::CalculatePath(const Vec3& from, const Vec3& to, NavPath& path) const {
    if (runtime_) return runtime_->FindPath(from, to, options_.queryExtentsM, path);
    // Resets the caller's path so that corners from an earlier query do not survive a failed one.
    path = NavPath{};
    return false;
}

NavRaycastHit NavigationWorld::Raycast(const Vec3& from, const Vec3& to) const {
    if (runtime_) return runtime_->Raycast(from, to, options_.queryExtentsM);
    // With no mesh the ray counts as blocked where it starts, so a caller that moves to the
    // returned position stays put.
    return NavRaycastHit{.blocked = true, .position = from};
}

// --- obstacles

void NavigationWorld::Register(NavMeshObstacle& obstacle) {
    // Without a mesh the sync does nothing, and the list entry is what lets AfterMeshChanged add
    // the obstacle later.
    obstacles_.push_back(&obstacle);
    SyncObstacle(obstacle);
}

void NavigationWorld::Unregister(NavMeshObstacle& obstacle) {
    if (runtime_ && obstacle.handle_ >= 0) runtime_->RemoveObstacle(obstacle.handle_);
    obstacle.handle_ = -1;
    std::erase(obstacles_, &obstacle);
}

void NavigationWorld::SyncObstacle(NavMeshObstacle& obstacle) {
    if (!runtime_) return;
    const NavObstacleFootprint now = obstacle.WorldFootprint();
    if (obstacle.handle_ >= 0) {
        // The comparison is with the footprint last handed to the runtime, not last frame's, so
        // slow drift adds up. With a threshold of 0.1 and steps of 0.04, the offsets 0.04 and 0.08
        // are ignored and 0.12 carves again.
        if (!FootprintMoved(now, obstacle.carved_, obstacle.moveThresholdM)) return;
        runtime_->RemoveObstacle(obstacle.handle_);
    }
    obstacle.handle_ = runtime_->AddObstacle(now);
    obstacle.carved_ = now;
    // A refused obstacle keeps a negative handle, so every later sync tries again and succeeds
    // once there is room. The flag limits the warning to one per obstacle.
    if (obstacle.handle_ < 0 && !obstacle.warnedFull_) {
        obstacle.warnedFull_ = true;
        Log::Warning(
            Fmt("nav: obstacle '{}' is not carved: {} carving obstacles are already in place (raise "
                "NavigationOptions::maxObstacles)",
                obstacle.object().name, options_.maxObstacles));
    }
}

bool NavigationWorld::ObstacleCarving(const NavMeshObstacle& obstacle) const {
    return runtime_ && obstacle.handle_ >= 0 && runtime_->ObstacleCarved(obstacle.handle_);
}

// --- the frame

void NavigationWorld::AfterUpdate(World& world) {
    frame_ = world.time().frameCount;
    if (!runtime_) return;
    for (NavMeshObstacle* o : obstacles_) SyncObstacle(*o);
    runtime_->UpdateObstacles();
    const float dt = world.time().deltaTime;
    // A far agent is looked at only on the frames its crowd steps.
    const bool farStep = runtime_->FarStepDue();
    auto far = [&](const NavAgent& a) { return runtime_->CrowdOf(a.slot_) == nav::NavRuntime::kFarCrowd; };
    // Preparation comes before the time check below, so it also runs on paused frames; only the
    // stepping and moving stop.
    for (NavAgent* a : agents_)
        if (farStep || !far(*a)) PrepareStep(*a, frame_);
    if (dt <= 0) return;
    const nav::CrowdStep step = runtime_->UpdateCrowd(dt);
    for (NavAgent* a : agents_)
        if (a->slot_ >= 0) {
            // Near agents advance by the frame's time. Far ones advance by the time their own
            // crowd reports having stepped, and are left alone on frames when it did not step.
            if (!far(*a))
                ApplyStep(*a, dt);
            else if (step.far)
                ApplyStep(*a, step.farDt);
        }
}

}  // namespace pe
