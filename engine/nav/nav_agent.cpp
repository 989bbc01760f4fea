/*
 * Forwards game code's requests to the world's navigation service and answers questions from state
 * held in the agent. Enabling looks the service up and registers with it, and disabling
 * unregisters, so nav_ is set only in between. Without a service, requests return false and the
 * remaining distance is 0.
 */
#include "engine/nav/nav_agent.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/nav/nav_route.h"
#include "engine/nav/navigation_world.h"

namespace pe {

NavAgent::NavAgent() : route_(std::make_unique<nav::Route>()) {}
NavAgent::~NavAgent() = default;

void NavAgent::OnEnable() {
    // Set before the service lookup, so the position queries also hold without one. With the
    // object at height 3 and baseOffset 1, the agent starts at height 2.
    nextPosition_ = steeringTarget_ = object().position() - Vec3(0, baseOffset, 0);
    nav_ = world().Service<NavigationWorld>();
    if (!nav_) {
        Log::Warning(
            Fmt("NavAgent on '{}': the world has no navigation service; the agent stays put", object().name));
        return;
    }
    nav_->Register(*this);
}

void NavAgent::OnDisable() {
    if (nav_) nav_->Unregister(*this);
    nav_ = nullptr;
}

bool NavAgent::SetDestination(const Vec3& target) {
    return nav_ && isActiveAndEnabled() && nav_->SetDestination(*this, target);
}

void NavAgent::ResetPath() {
    if (nav_) nav_->ResetPath(*this);
}

Vec3 NavAgent::destination() const { return hasDestination_ ? destination_ : nextPosition_; }

NavPathStatus NavAgent::pathStatus() const { return hasDestination_ ? routeStatus_ : NavPathStatus::Invalid; }

float NavAgent::remainingDistance() const { return nav_ ? nav_->RemainingDistance(*this) : 0; }

Vec3 NavAgent::steeringTarget() const { return hasPath() ? steeringTarget_ : nextPosition_; }

bool NavAgent::Warp(const Vec3& position) {
    return nav_ && isActiveAndEnabled() && nav_->Warp(*this, position);
}

bool NavAgent::CalculatePath(const Vec3& target, NavPath& path) const {
    if (nav_) return nav_->CalculatePath(nextPosition_, target, path);
    path = NavPath{};
    return false;
}

}  // namespace pe
