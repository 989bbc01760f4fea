#include "engine/anim/animator_system.h"

#include <algorithm>

#include "engine/anim/animator.h"

namespace pe {

void AnimatorSystem::AfterUpdate(World& world) {
    const Time& time = world.time();
    const float scaled = time.deltaTime;
    const float unscaled = std::min(time.unscaledDeltaTime, time.maximumDeltaTime);
    // Events run game code, which may switch animators on or off: one switched on now starts next frame,
    // one switched off leaves a hole that is swept afterwards.
    stepping_ = true;
    const std::size_t n = animators_.size();
    for (std::size_t i = 0; i < n; ++i)
        if (Animator* a = animators_[i])
            a->Tick(a->updateMode == AnimatorUpdateMode::UnscaledTime ? unscaled : scaled);
    stepping_ = false;
    if (holes_) {
        std::erase(animators_, nullptr);
        holes_ = false;
    }
}

int AnimatorSystem::animatorCount() const {
    return static_cast<int>(
        std::count_if(animators_.begin(), animators_.end(), [](Animator* a) { return a; }));
}

void AnimatorSystem::Register(Animator& animator) {
    if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end())
        animators_.push_back(&animator);
}

void AnimatorSystem::Unregister(Animator& animator) {
    auto it = std::find(animators_.begin(), animators_.end(), &animator);
    if (it == animators_.end()) return;
    if (stepping_) {
        *it = nullptr;
        holes_ = true;
    } else {
        animators_.erase(it);
    }
}

}  // namespace pe
