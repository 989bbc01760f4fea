/*
 * Builds the data that animators play from and checks each piece as it is added, logging what it
 * rejects or corrects. Names are resolved to indices at that moment, so parameters must be added
 * before the states and transitions that use them, and states before their transitions and events.
 * Entries are only appended, never removed or reordered, so a resolved index stays valid.
 * Afterwards animators share the controller as read-only data, apart from the list of warnings
 * already given.
 */
#include "engine/anim/animator_controller.h"

#include <algorithm>

#include "engine/core/log.h"

namespace pe {

const char* ParameterTypeName(ParameterType t) {
    switch (t) {
        case ParameterType::Float:
            return "float";
        case ParameterType::Int:
            return "int";
        case ParameterType::Bool:
            return "bool";
        case ParameterType::Trigger:
            return "trigger";
    }
    // Reached only by a value outside the enum, so a log line still has something to print.
    return "?";
}

namespace {

// Equality on floats would depend on rounding, so Equals and NotEquals are for integers only.
bool Fits(ConditionMode mode, ParameterType type) {
    switch (mode) {
        case ConditionMode::Greater:
        case ConditionMode::Less:
            return type == ParameterType::Float || type == ParameterType::Int;
        case ConditionMode::Equals:
        case ConditionMode::NotEquals:
            return type == ParameterType::Int;
        case ConditionMode::True:
        case ConditionMode::False:
            return type == ParameterType::Bool;
        // A trigger fits this mode alone; testing one with True or False is rejected, although
        // Animator::GetBool can read it.
        case ConditionMode::Trigger:
            return type == ParameterType::Trigger;
    }
    return false;
}

}  // namespace

void AnimatorController::AddParameter(AnimatorParameter p) {
    // Keeping the first leaves its index and type as they were for states and transitions already
    // resolved against it.
    if (ParameterIndex(p.name) >= 0) {
        Log::Error(Fmt("animator '{}': parameter '{}' added twice; keeping the first", name_, p.name));
        return;
    }
    parameters_.push_back(std::move(p));
}

void AnimatorController::AddFloat(std::string name, float defaultValue) {
    // The type decides which default counts; the other two are fillers.
    AddParameter({std::move(name), ParameterType::Float, defaultValue, 0, false});
}
void AnimatorController::AddInteger(std::string name, int defaultValue) {
    AddParameter({std::move(name), ParameterType::Int, 0, defaultValue, false});
}
void AnimatorController::AddBool(std::string name, bool defaultValue) {
    AddParameter({std::move(name), ParameterType::Bool, 0, 0, defaultValue});
}
void AnimatorController::AddTrigger(std::string name) {
    AddParameter({std::move(name), ParameterType::Trigger, 0, 0, false});
}

int AnimatorController::AddState(AnimatorState state) {
    // Tested before anything is stored, so a rejected state leaves the controller unchanged.
    if (StateIndex(state.name) >= 0) {
        Log::Error(Fmt("animator '{}': state '{}' added twice; keeping the first", name_, state.name));
        return -1;
    }
    // A pass of no length would loop without end in one step; a millisecond is shorter than any frame.
    constexpr float kShortestSeconds = 0.001f;
    // Written as a negation so that NaN, which fails every comparison, is replaced as well as 0
    // and negative lengths.
    if (!(state.lengthSeconds >= kShortestSeconds)) {
        Log::Error(Fmt("animator '{}': state '{}' has length {} s; using {} s", name_, state.name,
                       state.lengthSeconds, kShortestSeconds));
        state.lengthSeconds = kShortestSeconds;
    }
    // Whatever index the caller filled in is discarded; only the name counts.
    state.speedParameterIndex = -1;
    if (!state.speedParameter.empty()) {
        // The parameter must exist by now, as the name is not looked up again later. If it fails,
        // the state is still added and runs at its own speed.
        const int p = ParameterIndex(state.speedParameter);
        if (p < 0 || parameters_[static_cast<std::size_t>(p)].type != ParameterType::Float)
            Log::Error(Fmt("animator '{}': state '{}' speed parameter '{}' is not a float parameter; ignored",
                           name_, state.name, state.speedParameter));
        else
            state.speedParameterIndex = p;
    }
    for (auto& e : state.events) e.normalizedTime = Clamp01(e.normalizedTime);
    // Clamped first, then sorted, so the order matches the stored times. Stable: events at the
    // same time keep the order they were given in.
    std::stable_sort(
        state.events.begin(), state.events.end(),
        [](const AnimationEvent& a, const AnimationEvent& b) { return a.normalizedTime < b.normalizedTime; });
    states_.push_back(std::move(state));
    // Grows together with the states, so a state's index also finds its list of outgoing
    // transitions.
    fromState_.emplace_back();
    if (defaultState_ < 0) defaultState_ = static_cast<int>(states_.size() - 1);
    return static_cast<int>(states_.size() - 1);
}

bool AnimatorController::SetDefaultState(std::string_view name) {
    const int s = StateIndex(name);
    if (s < 0) {
        Log::Error(Fmt("animator '{}': no state '{}' to make the default", name_, name));
        return false;
    }
    // Animators read this in SetController, so one already playing is not moved by a change.
    defaultState_ = s;
    return true;
}

// The caller fills in `from` and `to` first: `to` must be a valid index, while a negative `from`
// means any state.
bool AnimatorController::Resolve(AnimatorTransition& t) {
    const std::string from = t.from < 0 ? "any state" : states_[static_cast<std::size_t>(t.from)].name;
    const std::string where =
        Fmt("animator '{}': transition {} -> {}", name_, from, states_[static_cast<std::size_t>(t.to)].name);
    // With nothing to wait for, such a transition would be free to start at once.
    if (t.conditions.empty() && !t.exitTime) {
        Log::Error(where + " has neither a condition nor an exit time; dropped");
        return false;
    }
    // One bad condition drops the whole transition, since without it the remaining ones would let
    // the transition start too easily.
    for (auto& c : t.conditions) {
        c.parameterIndex = ParameterIndex(c.parameter);
        if (c.parameterIndex < 0) {
            Log::Error(Fmt("{} names unknown parameter '{}'; dropped", where, c.parameter));
            return false;
        }
        const ParameterType type = parameters_[static_cast<std::size_t>(c.parameterIndex)].type;
        if (!Fits(c.mode, type)) {
            Log::Error(Fmt("{}: that condition does not apply to {} parameter '{}'; dropped", where,
                           ParameterTypeName(type), c.parameter));
            return false;
        }
    }
    // Negative durations become an immediate switch and the offset is held to one pass. The exit
    // time has no upper limit: 2.5 means halfway through the third pass.
    t.durationSeconds = std::max(0.0f, t.durationSeconds);
    t.offset = Clamp01(t.offset);
    if (t.exitTime) t.exitTime = std::max(0.0f, *t.exitTime);
    return true;
}

bool AnimatorController::AddTransition(std::string_view from, std::string_view to, TransitionDesc desc) {
    AnimatorTransition t{std::move(desc)};
    t.from = StateIndex(from);
    t.to = StateIndex(to);
    // Checked before Resolve, which indexes the states with both values.
    if (t.from < 0 || t.to < 0) {
        Log::Error(
            Fmt("animator '{}': transition {} -> {} names an unknown state; dropped", name_, from, to));
        return false;
    }
    if (!Resolve(t)) return false;
    fromState_[static_cast<std::size_t>(t.from)].push_back(std::move(t));
    return true;
}

bool AnimatorController::AddAnyStateTransition(std::string_view to, TransitionDesc desc) {
    // `from` keeps its default of -1, which Resolve reports as "any state".
    AnimatorTransition t{std::move(desc)};
    t.to = StateIndex(to);
    if (t.to < 0) {
        Log::Error(Fmt("animator '{}': transition from any state to unknown state '{}'; dropped", name_, to));
        return false;
    }
    if (!Resolve(t)) return false;
    anyState_.push_back(std::move(t));
    return true;
}

bool AnimatorController::AddEvent(std::string_view state, float normalizedTime, std::string operation,
                                  std::string argument) {
    const int s = StateIndex(state);
    if (s < 0) {
        Log::Error(Fmt("animator '{}': event '{}' on unknown state '{}'; dropped", name_, operation, state));
        return false;
    }
    auto& events = states_[static_cast<std::size_t>(s)].events;
    AnimationEvent e{Clamp01(normalizedTime), std::move(operation), std::move(argument)};
    // Finds the place after events at the same time: adding 0.5 to 0.2, 0.5, 0.8 puts it third.
    // This keeps the list sorted without a new sort and agrees with the stable order from
    // AddState.
    auto at = std::upper_bound(events.begin(), events.end(), e.normalizedTime,
                               [](float t, const AnimationEvent& x) { return t < x.normalizedTime; });
    events.insert(at, std::move(e));
    return true;
}

// Controllers hold a handful of names, so a scan beats hashing.
int AnimatorController::StateIndex(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::ParameterIndex(std::string_view name) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

const std::vector<AnimatorTransition>& AnimatorController::transitionsFrom(int state) const {
    static const std::vector<AnimatorTransition> kNone;
    // An animator without a state can ask with -1 and gets an empty list. The list is static
    // because a reference to it is returned.
    if (state < 0 || state >= static_cast<int>(fromState_.size())) return kNone;
    return fromState_[static_cast<std::size_t>(state)];
}

void AnimatorController::WarnOnce(const std::string& key, std::string_view text) const {
    // Callers prefix their keys with "param:", "type:" or "state:", so a state and a parameter of
    // the same name do not silence each other.
    if (std::find(warned_.begin(), warned_.end(), key) != warned_.end()) return;
    // Allowed in a const method because the list is mutable; animators hold the controller as
    // const. It grows by one entry per distinct key, not per call.
    warned_.push_back(key);
    Log::Warning(text);
}

}  // namespace pe
