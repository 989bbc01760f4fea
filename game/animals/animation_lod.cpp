#include "game/animals/animation_lod.h"

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/nav/nav_agent.h"
#include "engine/render/camera.h"
#include "game/animals/animals_logic.h"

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

void AnimalAnimationLod::OnUpdate() {
    untilCheck_ -= time().deltaTime;
    if (untilCheck_ > 0) return;
    untilCheck_ += checkSeconds;
    if (animal && animal->IsDead()) return;
    pe::Vec3 view;
    if (!ViewPoint(view)) return;
    const bool near = pe::SqrDistance(view, object().position()) < cullDistanceM * cullDistanceM;
    if (agent) agent->coarseSteering = !near;
    if (animator && animator->enabled() != near) animator->SetEnabled(near);
}
