#pragma once
// The navigation mesh at run time: tiles, run-time obstacles, queries and the crowd of agents. The library
// stays behind this interface; crowd agents are addressed by slot.
#include <memory>
#include <optional>
#include <string>

#include "engine/math/math.h"
#include "engine/nav/nav_types.h"

namespace pe {
struct NavigationOptions;
struct NavObstacleFootprint;
}  // namespace pe

namespace pe::nav {

struct NavTileSet;

struct CrowdAgentParams {
    float radius = 0.5f;
    float height = 2;
    float maxSpeed = 0;
    float maxAcceleration = 8;
    int avoidance = 2;               // 0: none, 1..3: low, medium, high
    bool optimizeVisibility = true;  // look for a shortcut past the next corner this step
    float neighbourRangeRadii = 12;  // others nearer than this many radii are steered round
};

// An agent as the crowd left it after its last step.
struct CrowdAgentView {
    Vec3 position{0};
    Vec3 velocity{0};
    Vec3 desiredVelocity{0};  // after avoidance
    Vec3 steeringTarget{0};   // the next corner, or the position without one
    NavTargetState target = NavTargetState::None;
    bool onMesh = false;
    int neighbours = 0;  // other agents close enough to steer round
    // Of those, the ones that would come near enough to touch it within the avoidance horizon were both to
    // keep their velocities: the only ones avoidance would steer away from.
    int closingNeighbours = 0;
    // Path length to the end when the corners in view reach it, else -1 (PathLength() then says).
    float knownRemainingM = -1;
};

// What a crowd update moved: the near crowd by the frame's time, and on some frames the far crowd by the
// time since its last step.
struct CrowdStep {
    bool far = false;
    float farDt = 0;
};

class NavRuntime {
  public:
    // The near crowd steps every update; the far crowd, for agents nobody watches closely, once in
    // kFarStepFrames updates by the time since its last step, so a far crowd costs a share of the frames
    // it used to. An agent sees (steers round, keeps apart from) only those of its own crowd.
    static constexpr int kNearCrowd = 0;
    static constexpr int kFarCrowd = 1;
    static constexpr int kFarStepFrames = 4;

    // Makes the mesh from tile layers, reusing the tiles' polygons where they were stored. Nothing (and
    // `error` set) when the tiles are damaged or do not fit together.
    static std::unique_ptr<NavRuntime> Create(const NavTileSet& tiles, const NavigationOptions& options,
                                              std::string& error);
    ~NavRuntime();
    NavRuntime(const NavRuntime&) = delete;
    NavRuntime& operator=(const NavRuntime&) = delete;

    // Stores every tile's polygons in `tiles`, so that a load from the cache skips making them.
    void ExportMeshTiles(NavTileSet& tiles) const;
    int tileCount() const;
    int polygonCount() const;

    // --- queries
    std::optional<Vec3> Nearest(const Vec3& point, const Vec3& halfExtents) const;
    bool FindPath(const Vec3& from, const Vec3& to, const Vec3& halfExtents, NavPath& path) const;
    NavRaycastHit Raycast(const Vec3& from, const Vec3& to, const Vec3& halfExtents) const;

    // --- run-time obstacles, widened by the agent radius; tiles are rebuilt in UpdateObstacles()
    int AddObstacle(const NavObstacleFootprint& footprint);  // a handle, or -1 when no room is left
    void RemoveObstacle(int handle);
    bool ObstacleCarved(int handle) const;
    void UpdateObstacles();

    // --- the crowd
    // A slot in `crowd`, or -1 when it is full.
    int AddAgent(const Vec3& position, const CrowdAgentParams& params, int crowd = 0);
    void RemoveAgent(int slot);
    int CrowdOf(int slot) const;
    // Moves the agent into `crowd` with its place, velocity and way (its path, or its waiting request);
    // the new slot, or the old one when the crowd is full.
    int MoveAgent(int slot, int crowd);
    void SetAgentParams(int slot, const CrowdAgentParams& params);
    // Plans to the mesh point nearest `target` and returns it; nothing when none is near.
    std::optional<Vec3> RequestTarget(int slot, const Vec3& target, const Vec3& halfExtents);
    // Slides the end of a fully known path along the surface; nothing when the path is not yet known.
    std::optional<Vec3> MoveTarget(int slot, const Vec3& target);
    void ResetTarget(int slot);
    // Whether the next UpdateCrowd steps the far crowd.
    bool FarStepDue() const;
    CrowdStep UpdateCrowd(float dt);
    CrowdAgentView Agent(int slot) const;
    // Metres along the agent's whole path to its end.
    float PathLength(int slot) const;

  private:
    NavRuntime();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace pe::nav
