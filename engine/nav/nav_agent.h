#pragma once
// NavAgent: a component that walks its object over the navigation mesh to a destination, steered by the
// navigation world's crowd (paths, turns, avoidance of other agents), once a frame after OnUpdate.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/math/math.h"
#include "engine/nav/nav_types.h"

namespace pe {

class NavigationWorld;
namespace nav {
class Route;
}  // namespace nav

// How hard an agent works at not bumping into other agents.
enum class NavAvoidance { None, Low, Medium, High };

class NavAgent final : public Component {
  public:
    // --- set by designers and game code; read every frame
    float speed = 3.5f;          // top speed along the path, m/s (0 stands still)
    float acceleration = 8;      // m/s^2, for speeding up and braking
    float angularSpeed = 120;    // degrees/s, when updateRotation
    float stoppingDistance = 0;  // metres short of the destination where the agent stops
    float radius = 0.5f;         // for keeping apart from other agents
    float height = 2;
    float baseOffset = 0;        // the object stands this far above the mesh surface
    bool autoBraking = true;     // slow down in time to stop at the stopping distance
    bool updatePosition = true;  // move the object; false: only nextPosition() moves
    bool updateRotation = true;  // turn the object about +Y to face where it goes
    NavAvoidance avoidance = NavAvoidance::Medium;
    // For an agent nobody watches closely: it moves in steps of four frames, steers round others with the
    // cheapest sampling, only round those quite near, and looks for shortcuts less often. It still keeps
    // apart from the other coarse agents and follows its path; fine agents and coarse ones do not see
    // each other.
    bool coarseSteering = false;

    NavAgent();
    ~NavAgent() override;

    // Plans a path to the mesh point nearest `target` at once. False (and nothing changes) when the agent
    // is disabled, not on the mesh, or no mesh point is near `target`; an unreachable target gives a
    // partial path to as near as the mesh allows. Setting the same destination again every frame is
    // cheap: a small change moves the end of the current path instead of planning anew.
    bool SetDestination(const Vec3& target);
    // Drops the destination; the agent brakes to a stop.
    void ResetPath();
    // The mesh point the agent is heading for (its own position when it has no destination).
    Vec3 destination() const;
    // True while the agent has a destination and a path to it (also once it has arrived and stands).
    bool hasPath() const { return hasDestination_; }
    // Paths are planned inside SetDestination, so none is ever waiting: always false. Kept because game
    // code asks it before trusting remainingDistance().
    bool pathPending() const { return false; }
    NavPathStatus pathStatus() const;
    // Metres left along the path; 0 without a destination.
    float remainingDistance() const;

    // Velocity of the last step, m/s.
    Vec3 velocity() const { return velocity_; }
    // The velocity the agent wants this frame (along the path, avoiding others); zero once stopped.
    Vec3 desiredVelocity() const { return desiredVelocity_; }
    // The next corner of the path it is walking towards (its own position without a path).
    Vec3 steeringTarget() const;
    // Where the agent stands on the mesh (the object follows it when updatePosition).
    Vec3 nextPosition() const { return nextPosition_; }
    // True once the agent stands on the navigation mesh and is being steered.
    bool isOnNavMesh() const { return slot_ >= 0; }

    // Stopped: the agent brakes and stands, keeping its path; clearing it walks on.
    bool isStopped() const { return stopped_; }
    void SetStopped(bool stopped) { stopped_ = stopped; }

    // Moves the agent (and its object) to the mesh point nearest `position` at once and plans again to its
    // destination, if it has one. False (and nothing moves) when no mesh point is near `position`.
    bool Warp(const Vec3& position);
    // A path from the agent's position to `target`, without following it.
    bool CalculatePath(const Vec3& target, NavPath& path) const;

    // Enabling puts the agent on the mesh (when there is one) where its object stands; disabling takes it
    // off and drops its path, so a disabled agent stays exactly where it is.
    void OnEnable() override;
    void OnDisable() override;
    std::string TypeName() const override { return "NavAgent"; }

  private:
    friend class NavigationWorld;

    NavigationWorld* nav_ = nullptr;
    int slot_ = -1;       // index in the crowd, -1 when not on the mesh
    uint32_t steps_ = 0;  // crowd steps taken, which spread the shortcut looks over the agents
    bool stopped_ = false;
    bool hasDestination_ = false;
    std::unique_ptr<nav::Route> route_;  // the whole path, when longer than the stretch the crowd steers
    NavPathStatus routeStatus_ = NavPathStatus::Invalid;
    float plannedLengthM_ = 0;    // length of the path when it was planned
    Vec3 destination_{0};         // the mesh point it heads for
    Vec3 askedDestination_{0};    // as last given to SetDestination
    Vec3 plannedDestination_{0};  // as given to the last full path request
    bool endBehind_ = false;      // a small change waits for the path to be known before it moves the end
    NavTargetState target_ = NavTargetState::None;  // the crowd's request (to the end or the stretch's end)

    // What the crowd reported after the last step.
    Vec3 nextPosition_{0};
    Vec3 velocity_{0};
    Vec3 desiredVelocity_{0};
    Vec3 steeringTarget_{0};
    float cornerRemainingM_ = -1;  // path length when the visible corners reach its end, else -1
    int neighbours_ = 0;           // agents near it in the last step
    int closingNeighbours_ = 0;    // of those, the ones on course to touch it

    uint64_t writtenPoseVersion_ = 0;  // the object's pose version after the agent last moved it
    int64_t nextPlacementFrame_ = 0;   // when to try again to put an off-mesh agent on the mesh
    bool warnedOffMesh_ = false;
    mutable int64_t remainingFrame_ = -1;  // remainingDistance() is worked out once a frame
    mutable float remainingM_ = 0;
};

}  // namespace pe
