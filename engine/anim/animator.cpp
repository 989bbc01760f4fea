// The animator's lifecycle, parameters and the calls that change state from code.
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/anim/animator_system.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace pe {

void Animator::OnEnable() {
    system_ = world().Service<AnimatorSystem>();
    if (system_) {
        system_->Register(*this);
        return;
    }
    // The flag is shared by every animator in the process, so a scene with a hundred of them logs
    // one line.
    static bool warned = false;
    if (!warned) {
        warned = true;
        Log::Warning("anim: this world has no AnimatorSystem service; its animators stand still");
    }
}

// Can run twice, since OnDestroy calls it again: clearing the pointer makes the second unregister
// a no-op. With the pointer null, CrossFade also skips its catch-up.
void Animator::OnDisable() {
    if (system_) system_->Unregister(*this);
    system_ = nullptr;
    pendingSeconds_ = 0;
}

void Animator::SetUpdateInterval(float seconds) { updateIntervalSeconds_ = std::max(0.0f, seconds); }

void Animator::Tick(float seconds) {
    // Time may still be pending after the interval was lowered to 0. With 0.03 s pending, a tick
    // of 0.016 s falls through and advances by 0.046 s, where a direct Advance would leave the
    // 0.03 s behind.
    if (updateIntervalSeconds_ <= 0 && pendingSeconds_ == 0) {
        Advance(seconds);
        return;
    }
    // Negative time adds nothing. For an interval of 0.1 s the test below passes from 0.09999 s,
    // so five frames of 0.02 s are enough even if their float sum falls just short.
    pendingSeconds_ += std::max(0.0f, seconds);
    // A frame's worth of rounding early: an interval of n frames poses on the n-th.
    if (pendingSeconds_ >= updateIntervalSeconds_ * (1 - 1e-4f)) CatchUp();
}

void Animator::CatchUp() {
    // Zeroed first: an event of this advance that plays a state must not catch up again.
    const float seconds = pendingSeconds_;
    pendingSeconds_ = 0;
    Advance(seconds);
}

void Animator::OnDestroy() { OnDisable(); }

void Animator::SetController(AnimatorControllerRef controller) {
    controller_ = std::move(controller);
    params_.clear();
    current_ = Playing{};
    next_ = Playing{};
    inTransition_ = false;
    pendingSeconds_ = 0;
    // Runs before the null check, so removing the controller also releases the nodes it moved.
    Unbind();
    if (!controller_) return;
    // Same order as the controller's list, so one index serves both the parameter's declaration
    // and its value here.
    for (const auto& p : controller_->parameters())
        params_.push_back(ParamValue{p.defaultFloat, p.defaultInt, p.defaultBool});
    // A controller without states gives -1, which InfoOf reports as an empty state.
    current_.state = controller_->defaultState();
}

// --- parameters

int Animator::FindParameter(std::string_view name, ParameterType type, bool triggerAsBool) const {
    if (!controller_) return -1;
    const int i = controller_->ParameterIndex(name);
    if (i < 0) {
        controller_->WarnOnce(Fmt("param:{}", name),
                              Fmt("animator '{}': no parameter '{}'", controller_->name(), name));
        return -1;
    }
    const ParameterType actual = controller_->parameters()[static_cast<std::size_t>(i)].type;
    // Only GetBool passes triggerAsBool, so a trigger can be read as a bool but SetBool cannot set
    // one.
    if (actual == type || (triggerAsBool && actual == ParameterType::Trigger)) return i;
    // The key holds the requested type too, so one name misused as an int and as a bool warns once
    // for each. The controller keeps the keys, so animators sharing it also share the warning.
    controller_->WarnOnce(Fmt("type:{}:{}", name, ParameterTypeName(type)),
                          Fmt("animator '{}': parameter '{}' is a {}, not a {}", controller_->name(), name,
                              ParameterTypeName(actual), ParameterTypeName(type)));
    return -1;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (int i = FindParameter(name, ParameterType::Float, false); i >= 0)
        params_[static_cast<std::size_t>(i)].f = value;
}
float Animator::GetFloat(std::string_view name) const {
    const int i = FindParameter(name, ParameterType::Float, false);
    return i < 0 ? 0.0f : params_[static_cast<std::size_t>(i)].f;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (int i = FindParameter(name, ParameterType::Int, false); i >= 0)
        params_[static_cast<std::size_t>(i)].i = value;
}
int Animator::GetInteger(std::string_view name) const {
    const int i = FindParameter(name, ParameterType::Int, false);
    return i < 0 ? 0 : params_[static_cast<std::size_t>(i)].i;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (int i = FindParameter(name, ParameterType::Bool, false); i >= 0)
        params_[static_cast<std::size_t>(i)].b = value;
}
bool Animator::GetBool(std::string_view name) const {
    const int i = FindParameter(name, ParameterType::Bool, true);
    return i >= 0 && params_[static_cast<std::size_t>(i)].b;
}
void Animator::SetTrigger(std::string_view name) {
    // Triggers live in the bool slot; the parameter's type is what tells them apart.
    if (int i = FindParameter(name, ParameterType::Trigger, false); i >= 0)
        params_[static_cast<std::size_t>(i)].b = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (int i = FindParameter(name, ParameterType::Trigger, false); i >= 0)
        params_[static_cast<std::size_t>(i)].b = false;
}
bool Animator::HasParameter(std::string_view name) const {
    return controller_ && controller_->ParameterIndex(name) >= 0;
}
bool Animator::HasState(std::string_view name) const {
    return controller_ && controller_->StateIndex(name) >= 0;
}

// --- state changes from code

int Animator::FindStateOrWarn(std::string_view name) const {
    if (!controller_) {
        // Without a controller there is nowhere to remember keys, so this line is logged on every
        // call.
        Log::Warning(Fmt("animator on '{}' has no controller; cannot play '{}'", object().name, name));
        return -1;
    }
    const int s = controller_->StateIndex(name);
    if (s < 0)
        controller_->WarnOnce(Fmt("state:{}", name),
                              Fmt("animator '{}': no state '{}' to play", controller_->name(), name));
    return s;
}

void Animator::BeginTransition(int state, float durationSeconds, double normalizedTime) {
    // Time and previous time start equal and the state is marked fresh, so an event exactly at the
    // start time is still due.
    Playing target{state, normalizedTime, normalizedTime, true};
    if (durationSeconds <= 0) {
        current_ = target;
        inTransition_ = false;
        return;
    }
    next_ = target;
    inTransition_ = true;
    transitionElapsed_ = 0;
    // Above 0 here, because shorter durations returned earlier; transitionWeight divides by it.
    transitionDuration_ = durationSeconds;
}

void Animator::Play(std::string_view state, std::optional<float> normalizedTime) {
    CrossFade(state, 0, normalizedTime);
}

void Animator::CrossFade(std::string_view state, float durationSeconds, std::optional<float> normalizedTime) {
    const int s = FindStateOrWarn(state);
    if (s < 0) return;
    // The state being left plays out the time already passed, events included, before it is left.
    if (pendingSeconds_ > 0 && system_) CatchUp();
    // The catch-up above may itself start or finish a transition, so the current and next states
    // are examined only after it.
    const bool restart = normalizedTime.has_value();
    // Asking again for the running fade's target keeps its elapsed time and length. A duration of
    // 0 ends the fade early, and the target carries on from the time it has reached.
    if (inTransition_ && next_.state == s && !restart) {
        if (durationSeconds <= 0) {
            current_ = next_;
            inTransition_ = false;
        }
        return;
    }
    // Only two states can blend, so the running fade is first reduced to one. At weight 0.3 the
    // state being left stays and the target is dropped; at 0.6 the target becomes the current
    // state.
    if (inTransition_) {
        if (transitionWeight() >= 0.5f) current_ = next_;
        inTransition_ = false;
    }
    // Tested after that reduction: fading back to the state being left at weight 0.3 just cancels
    // the fade, and the state keeps its time.
    if (current_.state == s && !restart) return;
    // Times above 1 are kept: 1.25 on a looping state starts a quarter into its second pass.
    BeginTransition(s, durationSeconds, restart ? std::max(0.0, static_cast<double>(*normalizedTime)) : 0.0);
}

// --- queries

const AnimatorState& Animator::StateOf(const Playing& p) const {
    // No bounds check: the caller makes sure there is a controller and the state is not -1.
    return controller_->states()[static_cast<std::size_t>(p.state)];
}

// Clamped after multiplying, so a state speed of -1 with a parameter of -2 gives 2. The animator's
// own `speed` is not part of it, so it does not change the length InfoOf reports.
float Animator::EffectiveSpeed(const AnimatorState& s) const {
    float v = s.speed;
    if (s.speedParameterIndex >= 0) v *= params_[static_cast<std::size_t>(s.speedParameterIndex)].f;
    return std::max(0.0f, v);
}

AnimatorStateInfo Animator::InfoOf(const Playing& p) const {
    AnimatorStateInfo info;
    if (!controller_ || p.state < 0) return info;
    const AnimatorState& s = StateOf(p);
    const float v = EffectiveSpeed(s);
    info.name = s.name;
    info.stateIndex = p.state;
    info.normalizedTime = p.time;
    // A 2 s state at speed 0.5 reports 4 s; the test avoids dividing by 0.
    info.length = v > 0 ? s.lengthSeconds / v : std::numeric_limits<float>::infinity();
    info.loop = s.loop;
    // At time 2.3 a looping state has completed 2 passes, while a one-shot state reports 1.
    info.loopCount = s.loop ? static_cast<int>(std::floor(p.time)) : (p.time >= 1.0 ? 1 : 0);
    return info;
}

AnimatorStateInfo Animator::GetCurrentStateInfo() const { return InfoOf(current_); }

AnimatorStateInfo Animator::GetNextStateInfo() const {
    return inTransition_ ? InfoOf(next_) : AnimatorStateInfo{};
}

float Animator::transitionWeight() const {
    if (!inTransition_) return 0;
    // 0.05 s into a fade of 0.2 s gives 0.25; the clamp holds the weight at 1 if the elapsed time
    // runs past the duration.
    return Clamp01(transitionElapsed_ / transitionDuration_);
}

}  // namespace pe
