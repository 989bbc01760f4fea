#include "game/animals/animation_lod.h"

#include <algorithm>
#include <limits>

#include "engine/anim/animator.h"
#include "engine/camera/camera.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/nav/nav_agent.h"
#include "game/animals/animals_logic.h"

void AnimalAnimationLod::OnEnable() { herd_->push_back(this); }

void AnimalAnimationLod::OnDisable() {
    std::erase(herd_.get(), this);
    if (herd_->empty()) rankedWorld_ = nullptr;
}

void AnimalAnimationLod::OnStart() {
    // Each animal looks at a different moment, so a herd does not switch all at once.
    untilCheck_ = world().random().Range(0.0f, checkSeconds);
}

bool AnimalAnimationLod::ViewPoint(pe::Vec3& out) {
    // One search of the scene serves the whole herd, at most once a frame while nothing is found: a search
    // per animal would cost more than the posing it saves.
    const int64_t frame = world().time().frameCount;
    if (!view_ && searchedFrame_ != frame) {
        searchedFrame_ = frame;
        if (pe::Camera* camera = pe::Camera::Main(world()))
            view_ = &camera->object();
        else
            view_ = world().FindWithTag("Player");
    }
    if (!view_) return false;
    out = view_->position();
    return true;
}

const AnimalAnimationLod::Ranks& AnimalAnimationLod::Rank(const pe::Vec3& view) {
    const double now = world().time().time;
    if (rankedWorld_ == &world() && now >= rankedAt_ && now < rankedAt_ + checkSeconds) return ranks_;
    rankedWorld_ = &world();
    rankedAt_ = now;
    // Only the distance of the last animal in is kept: partial sorts of a few hundred numbers, a few
    // times a second, in place of ordering the herd every frame.
    sqrDistances_->clear();
    for (const AnimalAnimationLod* lod : herd_)
        if (&lod->world() == &world() && !(lod->animal && lod->animal->IsDead()))
            sqrDistances_->push_back(pe::SqrDistance(view, lod->object().position()));
    const auto fine = static_cast<std::size_t>(std::max(fineSteeringCount, 0));
    const auto full = static_cast<std::size_t>(std::max(fullRateCount, 0));
    // The larger count first: its partition leaves the nearest in front, where the smaller one looks.
    const std::size_t larger = std::max(fine, full);
    const float largerCut = NthSqrDistance(sqrDistances_->size(), larger);
    const float smallerCut = NthSqrDistance(std::min(sqrDistances_->size(), larger), std::min(fine, full));
    ranks_->fineSteeringSqrDistance = fine >= full ? largerCut : smallerCut;
    ranks_->fullRateSqrDistance = fine >= full ? smallerCut : largerCut;
    return ranks_;
}

float AnimalAnimationLod::NthSqrDistance(std::size_t among, std::size_t count) {
    if (sqrDistances_->size() <= count) return std::numeric_limits<float>::infinity();
    if (count == 0) return -1;
    const auto last = sqrDistances_->begin() + static_cast<std::ptrdiff_t>(count - 1);
    std::nth_element(sqrDistances_->begin(), last,
                     sqrDistances_->begin() + static_cast<std::ptrdiff_t>(among));
    return *last;
}

void AnimalAnimationLod::OnUpdate() {
    untilCheck_ -= time().deltaTime;
    if (untilCheck_ > 0) return;
    untilCheck_ += checkSeconds;
    if (animal && animal->IsDead()) {
        if (animator && animator->updateInterval() > 0) animator->SetUpdateInterval(0);
        return;
    }
    pe::Vec3 view;
    if (!ViewPoint(view)) return;
    const float sqrDistance = pe::SqrDistance(view, object().position());
    const bool near = sqrDistance < cullDistanceM * cullDistanceM;
    const Ranks& ranks = Rank(view);
    const bool fine = near && sqrDistance <= ranks.fineSteeringSqrDistance;
    if (agent) agent->coarseSteering = !fine;
    if (!animator) return;
    if (animator->enabled() != near) animator->SetEnabled(near);
    if (!near) return;
    animator->SetUpdateInterval(sqrDistance <= ranks.fullRateSqrDistance ? 0
                                : fine                                   ? reducedRateSeconds
                                                                         : distantRateSeconds);
}
