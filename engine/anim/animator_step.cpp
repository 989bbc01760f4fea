// One step of an animator: time, events, transitions.
#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

namespace pe {

void Animator::Advance(float seconds) {
    if (!controller_ || current_.state < 0) return;
    const double dt = static_cast<double>(std::max(0.0f, seconds)) * std::max(0.0f, speed);
    firing_.clear();
    StepState(current_, dt);
    if (inTransition_) {
        StepState(next_, dt);
        transitionElapsed_ += static_cast<float>(dt);
        // A fade of n frames ends on the n-th, whatever the rounding of the frame times.
        if (transitionElapsed_ >= transitionDuration_ - 1e-6f) {
            current_ = next_;
            inTransition_ = false;
        }
    }
    // Condition transitions wait for a running cross-fade to end (a trigger stays set meanwhile), and at
    // most one starts per step, so two states whose conditions both hold cannot bounce within a frame.
    if (!inTransition_)
        if (const AnimatorTransition* t = ChooseTransition()) {
            for (const Condition& c : t->conditions)
                if (c.mode == ConditionMode::Trigger)
                    params_[static_cast<std::size_t>(c.parameterIndex)].b = false;
            BeginTransition(t->to, t->durationSeconds, t->offset);
        }
    ApplyPose();
    if (firing_.empty()) return;

    // Events run game code that may play states, swap the controller or switch this animator off; the
    // events this step passed still all run, against the controller they came from.
    const AnimatorControllerRef keep = controller_;
    std::vector<const AnimationEvent*> firing;
    firing.swap(firing_);
    const Ref<Object> owner(object());
    for (const AnimationEvent* e : firing) {
        if (!owner) break;
        if (owner->CallOperation(e->operation, e->argument) == 0)
            keep->WarnOnce(Fmt("event:{}", e->operation),
                           Fmt("animator '{}': event '{}' found no such operation on '{}'", keep->name(),
                               e->operation, owner->name));
    }
    firing.clear();
    if (firing_.empty()) firing_.swap(firing);  // keep the capacity for the next step
}

void Animator::StepState(Playing& p, double seconds) {
    const AnimatorState& s = StateOf(p);
    p.previous = p.time;
    p.time += seconds * EffectiveSpeed(s) / s.lengthSeconds;
    const bool includeStart = p.fresh;
    p.fresh = false;
    if (s.events.empty()) return;

    // Each event point is due once: in (previous, time], plus the start point itself on a state's first
    // step. On a looping state an event stands at n + t for every pass n, so a long step that jumps over
    // several passes calls it once for each.
    const double from = p.previous;
    const double to = p.time;
    auto due = [&](double at) { return (includeStart ? at >= from : at > from) && at <= to; };
    if (!s.loop) {
        for (const AnimationEvent& e : s.events)
            if (due(e.normalizedTime)) firing_.push_back(&e);
        return;
    }
    const double lastPass = std::floor(to);
    for (double pass = std::floor(from); pass <= lastPass; pass += 1)
        for (const AnimationEvent& e : s.events)
            if (due(pass + e.normalizedTime)) firing_.push_back(&e);
}

bool Animator::ExitReached(const Playing& p, float exitTime) const {
    if (!StateOf(p).loop || exitTime >= 1) return p.time >= exitTime;
    // Below 1 on a looping state the exit time comes round on every pass; a step that wrapped past it
    // counts too.
    if (p.time - std::floor(p.time) >= exitTime) return true;
    return std::floor(p.time - exitTime) > std::floor(p.previous - exitTime);
}

bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const Condition& c : t.conditions) {
        const std::size_t i = static_cast<std::size_t>(c.parameterIndex);
        const ParamValue& v = params_[i];
        const bool isFloat = controller_->parameters()[i].type == ParameterType::Float;
        const double value = isFloat ? static_cast<double>(v.f) : static_cast<double>(v.i);
        bool holds = false;
        switch (c.mode) {
            case ConditionMode::Greater:
                holds = value > c.threshold;
                break;
            case ConditionMode::Less:
                holds = value < c.threshold;
                break;
            case ConditionMode::Equals:
                holds = v.i == static_cast<int>(std::lround(c.threshold));
                break;
            case ConditionMode::NotEquals:
                holds = v.i != static_cast<int>(std::lround(c.threshold));
                break;
            case ConditionMode::True:
            case ConditionMode::Trigger:
                holds = v.b;
                break;
            case ConditionMode::False:
                holds = !v.b;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

const AnimatorTransition* Animator::ChooseTransition() const {
    for (const AnimatorTransition& t : controller_->anyStateTransitions()) {
        if (t.to == current_.state && !t.canTransitionToSelf) continue;
        if (t.exitTime && !ExitReached(current_, *t.exitTime)) continue;
        if (ConditionsHold(t)) return &t;
    }
    for (const AnimatorTransition& t : controller_->transitionsFrom(current_.state)) {
        if (t.exitTime && !ExitReached(current_, *t.exitTime)) continue;
        if (ConditionsHold(t)) return &t;
    }
    return nullptr;
}

}  // namespace pe
