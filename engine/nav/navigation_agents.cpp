// The agent half of the navigation world: putting agents on the mesh, planning their routes, and the
// crowd step's before and after for each of them.
#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/nav/detour_runtime.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_route.h"
#include "engine/nav/nav_steering.h"
#include "engine/nav/navigation_world.h"

namespace pe {
namespace {

// A destination that moves less than this slides the end of the known path along the surface instead of
// planning anew; a target walking about is followed cheaply, a jump across the map is planned.
constexpr float kReplanDistanceM = 1.0f;
// An agent that could not be put on the mesh tries again after this many frames.
constexpr int kPlacementRetryFrames = 30;

Vec3 Up(float metres) { return Vec3(0, metres, 0); }
float Horizontal(const Vec3& a, const Vec3& b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }

// A shortcut past the next corner is looked for on one step in this many, each agent on its own step:
// paths come out of the planner straight already, and the look (a ray over the mesh) is a large share of a
// crowd step.
constexpr int kVisibilityEverySteps = 4;
// A coarse agent steers round others this many radii away at most (a fine one: the crowd's default).
constexpr float kCoarseNeighbourRangeRadii = 6;

nav::CrowdAgentParams ParamsOf(const NavAgent& a, float maxSpeed, bool avoidOthers = true,
                               bool optimizeVisibility = true) {
    nav::CrowdAgentParams p;
    p.radius = a.radius;
    p.height = a.height;
    p.maxSpeed = maxSpeed;
    p.maxAcceleration = a.acceleration;
    NavAvoidance avoidance = a.avoidance;
    if (a.coarseSteering) {
        avoidance = std::min(avoidance, NavAvoidance::Low);
        p.neighbourRangeRadii = kCoarseNeighbourRangeRadii;
    }
    p.avoidance = avoidOthers ? static_cast<int>(avoidance) : 0;
    p.optimizeVisibility = optimizeVisibility;
    return p;
}

// The crowd an agent belongs in.
int CrowdFor(const NavAgent& a) {
    return a.coarseSteering ? nav::NavRuntime::kFarCrowd : nav::NavRuntime::kNearCrowd;
}

}  // namespace

// --- agents

void NavigationWorld::Register(NavAgent& agent) {
    agents_.push_back(&agent);
    TryPlace(agent, frame_);
}

void NavigationWorld::Unregister(NavAgent& agent) {
    Unplace(agent);
    std::erase(agents_, &agent);
}

void NavigationWorld::TryPlace(NavAgent& agent, int64_t frame) {
    if (!runtime_ || agent.slot_ >= 0 || frame < agent.nextPlacementFrame_) return;
    Object& o = agent.object();
    const Vec3 at = o.position() - Up(agent.baseOffset);
    const auto onMesh = runtime_->Nearest(at, options_.queryExtentsM);
    const int slot = onMesh ? runtime_->AddAgent(*onMesh, ParamsOf(agent, 0), CrowdFor(agent)) : -1;
    if (slot < 0) {
        agent.nextPlacementFrame_ = frame + kPlacementRetryFrames;
        if (!onMesh && !agent.warnedOffMesh_) {
            agent.warnedOffMesh_ = true;
            Log::Warning(
                Fmt("nav: agent '{}' at ({}, {}, {}) is not on the navigation mesh; it stays put until it is",
                    o.name, at.x, at.y, at.z));
        } else if (onMesh && !warnedFull_) {
            warnedFull_ = true;
            Log::Warning(
                Fmt("nav: the crowd is full ({} agents); agent '{}' stays put (raise "
                    "NavigationOptions::maxAgents)",
                    options_.maxAgents, o.name));
        }
        return;
    }
    agent.slot_ = slot;
    agent.warnedOffMesh_ = false;
    agent.nextPosition_ = agent.steeringTarget_ = *onMesh;
    agent.velocity_ = agent.desiredVelocity_ = Vec3(0);
    if (agent.updatePosition) o.SetPosition(*onMesh + Up(agent.baseOffset));
    agent.writtenPoseVersion_ = o.poseVersion();
}

void NavigationWorld::Unplace(NavAgent& agent) {
    if (runtime_ && agent.slot_ >= 0) runtime_->RemoveAgent(agent.slot_);
    agent.slot_ = -1;
    agent.hasDestination_ = false;
    agent.route_->Clear();
    agent.endBehind_ = false;
    agent.target_ = NavTargetState::None;
    agent.velocity_ = agent.desiredVelocity_ = Vec3(0);
    agent.cornerRemainingM_ = -1;
}

bool NavigationWorld::SetDestination(NavAgent& agent, const Vec3& target) {
    if (!runtime_ || agent.slot_ < 0) return false;
    if (agent.hasDestination_) {
        if (glm::length(target - agent.askedDestination_) < 1e-3f) return true;
        if (glm::length(target - agent.plannedDestination_) < kReplanDistanceM) {
            agent.askedDestination_ = target;
            // Far along a route the end is not steered to yet; the window takes the new end up when it gets
            // there.
            if (!agent.route_->windowAtEnd()) return true;
            if (agent.target_ != NavTargetState::Valid) {
                agent.endBehind_ = true;
                return true;
            }
            if (auto end = runtime_->MoveTarget(agent.slot_, target)) {
                agent.destination_ = *end;
                agent.remainingFrame_ = -1;
                return true;
            }
        }
    }
    return PlanRoute(agent, target);
}

bool NavigationWorld::PlanRoute(NavAgent& agent, const Vec3& target) {
    NavPath path;
    if (!runtime_->FindPath(agent.nextPosition_, target, options_.queryExtentsM, path)) return false;
    agent.route_->Plan(path);
    const Vec3 aim = agent.route_->windowAtEnd() ? path.corners.back() : agent.route_->WindowEnd();
    if (!runtime_->RequestTarget(agent.slot_, aim, options_.queryExtentsM)) {
        agent.route_->Clear();
        return false;
    }
    agent.hasDestination_ = true;
    agent.endBehind_ = false;
    agent.destination_ = path.corners.back();
    agent.askedDestination_ = agent.plannedDestination_ = target;
    agent.routeStatus_ = path.status;
    agent.plannedLengthM_ = path.Length();
    agent.target_ = NavTargetState::Requesting;
    agent.cornerRemainingM_ = -1;
    agent.remainingFrame_ = -1;
    return true;
}

void NavigationWorld::AdvanceWindow(NavAgent& agent) {
    Vec3 aim = agent.route_->Advance(nav::kRouteAdvanceM);
    const bool atEnd = agent.route_->windowAtEnd();
    // The destination may have moved a little since the route was planned.
    if (atEnd) aim = agent.askedDestination_;
    const auto end = runtime_->RequestTarget(agent.slot_, aim, options_.queryExtentsM);
    if (!end) {
        // The route ahead is gone (an obstacle carved over it): plan again from here.
        if (!PlanRoute(agent, agent.askedDestination_)) ResetPath(agent);
        return;
    }
    if (atEnd) agent.destination_ = *end;
    agent.endBehind_ = false;
    agent.target_ = NavTargetState::Requesting;
    agent.cornerRemainingM_ = -1;
}

void NavigationWorld::ResetPath(NavAgent& agent) {
    if (runtime_ && agent.slot_ >= 0) runtime_->ResetTarget(agent.slot_);
    agent.hasDestination_ = false;
    agent.route_->Clear();
    agent.endBehind_ = false;
    agent.target_ = NavTargetState::None;
    agent.cornerRemainingM_ = -1;
}

bool NavigationWorld::Warp(NavAgent& agent, const Vec3& position) {
    if (!runtime_) return false;
    const auto onMesh = runtime_->Nearest(position, options_.queryExtentsM);
    if (!onMesh) return false;
    if (agent.slot_ >= 0) runtime_->RemoveAgent(agent.slot_);
    agent.slot_ = runtime_->AddAgent(*onMesh, ParamsOf(agent, 0), CrowdFor(agent));
    if (agent.slot_ < 0) {
        Unplace(agent);
        return false;
    }
    agent.nextPosition_ = agent.steeringTarget_ = *onMesh;
    agent.velocity_ = agent.desiredVelocity_ = Vec3(0);
    agent.cornerRemainingM_ = -1;
    Object& o = agent.object();
    if (agent.updatePosition) o.SetPosition(*onMesh + Up(agent.baseOffset));
    agent.writtenPoseVersion_ = o.poseVersion();
    if (agent.hasDestination_) {
        const Vec3 asked = agent.askedDestination_;
        agent.hasDestination_ = false;
        SetDestination(agent, asked);
    }
    return true;
}

float NavigationWorld::RemainingDistance(const NavAgent& agent) const {
    if (!runtime_ || !agent.hasDestination_ || agent.slot_ < 0) return 0;
    const float beyond = agent.route_->BeyondWindowM();
    if (agent.target_ != NavTargetState::Valid) {
        // The crowd has not taken up the newest request yet: go by the plan.
        if (agent.route_->empty()) return agent.plannedLengthM_;
        return glm::length(agent.route_->WindowEnd() - agent.nextPosition_) + beyond;
    }
    if (agent.cornerRemainingM_ >= 0) return agent.cornerRemainingM_ + beyond;
    if (agent.remainingFrame_ != frame_) {
        agent.remainingM_ = runtime_->PathLength(agent.slot_);
        agent.remainingFrame_ = frame_;
    }
    return agent.remainingM_ + beyond;
}

void NavigationWorld::PrepareStep(NavAgent& agent, int64_t frame) {
    if (agent.slot_ < 0) {
        TryPlace(agent, frame);
        if (agent.slot_ < 0) return;
    }
    if (const int crowd = CrowdFor(agent); runtime_->CrowdOf(agent.slot_) != crowd)
        agent.slot_ = runtime_->MoveAgent(agent.slot_, crowd);
    Object& o = agent.object();
    // Game code moved the object since the agent last did: the agent goes where the object now is.
    if (agent.updatePosition && o.poseVersion() != agent.writtenPoseVersion_) {
        const Vec3 at = o.position() - Up(agent.baseOffset);
        if (glm::length(at - agent.nextPosition_) > 0.01f) Warp(agent, at);
        agent.writtenPoseVersion_ = o.poseVersion();
        if (agent.slot_ < 0) return;
    }
    float maxSpeed = agent.stopped_ ? 0 : std::max(agent.speed, 0.0f);
    // Braking needs the length left, known cheaply once the end of the path is among the next corners.
    if (agent.hasDestination_ && agent.target_ == NavTargetState::Valid && agent.cornerRemainingM_ >= 0 &&
        agent.route_->windowAtEnd()) {
        if (agent.autoBraking)
            maxSpeed = nav::BrakingSpeed(maxSpeed, agent.acceleration, agent.cornerRemainingM_,
                                         agent.stoppingDistance);
        else if (agent.cornerRemainingM_ <= agent.stoppingDistance)
            maxSpeed = 0;
    }
    // Avoidance samples many velocities against every agent and wall nearby; with no agent on course to
    // touch it the path alone keeps the agent off the walls and the separation keeps the crowd apart, so the
    // sampling is skipped (in a dense crowd walking one way, for most of it). An agent that turns towards
    // another goes without it for one step.
    const bool avoid = agent.closingNeighbours_ > 0;
    const bool look = (agent.steps_++ + static_cast<uint32_t>(agent.slot_)) % kVisibilityEverySteps == 0;
    runtime_->SetAgentParams(agent.slot_, ParamsOf(agent, maxSpeed, avoid, look));
}

void NavigationWorld::ApplyStep(NavAgent& agent, float dt) {
    const nav::CrowdAgentView v = runtime_->Agent(agent.slot_);
    const bool moved = v.position != agent.nextPosition_;
    agent.nextPosition_ = v.position;
    agent.velocity_ = v.velocity;
    agent.desiredVelocity_ = v.desiredVelocity;
    agent.steeringTarget_ = v.steeringTarget;
    if (!agent.route_->windowAtEnd() && Horizontal(v.steeringTarget, agent.route_->WindowEnd()) < 0.1f)
        agent.steeringTarget_ = agent.route_->CornerFromWindowEnd();
    agent.cornerRemainingM_ = v.knownRemainingM;
    agent.neighbours_ = v.neighbours;
    agent.closingNeighbours_ = v.closingNeighbours;
    agent.remainingFrame_ = -1;
    if (agent.hasDestination_) {
        agent.target_ = v.target;
        if (v.target == NavTargetState::Valid) {
            if (!agent.route_->windowAtEnd() && agent.cornerRemainingM_ >= 0 &&
                agent.cornerRemainingM_ < nav::kRouteAdvanceM)
                AdvanceWindow(agent);
            else if (agent.endBehind_) {
                agent.endBehind_ = false;
                if (auto end = runtime_->MoveTarget(agent.slot_, agent.askedDestination_))
                    agent.destination_ = *end;
            }
        } else if (v.target == NavTargetState::Failed && !PlanRoute(agent, agent.askedDestination_)) {
            ResetPath(agent);
        }
    }

    Object& o = agent.object();
    Quat turned;
    const bool turn = agent.updateRotation &&
                      nav::TurnTowards(o.rotation(), v.velocity, agent.angularSpeed * kDegToRad * dt, turned);
    const bool move = agent.updatePosition && moved;
    if (move && turn)
        o.SetPose(v.position + Up(agent.baseOffset), turned);
    else if (move)
        o.SetPosition(v.position + Up(agent.baseOffset));
    else if (turn)
        o.SetRotation(turned);
    agent.writtenPoseVersion_ = o.poseVersion();
}

}  // namespace pe
