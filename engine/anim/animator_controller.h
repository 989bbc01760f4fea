#pragma once
// The animator controller: a data asset of states, parameters, transitions and events. One is built per
// kind of model (a template builds it once) and shared by every animator that plays it; animators keep
// their own parameter values and times.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/clip.h"

namespace pe {

enum class ParameterType { Float, Int, Bool, Trigger };

// "float", "int", "bool" or "trigger", for log lines.
const char* ParameterTypeName(ParameterType type);

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

// Calls the named operation on the animator's object (Object::CallOperation) when the state passes
// `normalizedTime` (0..1), once on every pass.
struct AnimationEvent {
    float normalizedTime = 0;
    std::string operation;
    std::string argument;
};

struct AnimatorState {
    std::string name;
    float lengthSeconds = 1;  // one pass at speed 1
    bool loop = false;
    float speed = 1;
    // A float parameter that multiplies `speed` (a locomotion "Speed"); empty: none.
    std::string speedParameter;
    // What the state does to the model; null: the state only keeps time.
    std::shared_ptr<const Clip> clip;
    std::vector<AnimationEvent> events;  // kept sorted by normalized time
    int speedParameterIndex = -1;        // resolved by the controller
};

enum class ConditionMode { Greater, Less, Equals, NotEquals, True, False, Trigger };

struct Condition {
    std::string parameter;
    ConditionMode mode = ConditionMode::True;
    float threshold = 0;
    int parameterIndex = -1;  // resolved by the controller

    static Condition Greater(std::string p, float v) { return {std::move(p), ConditionMode::Greater, v}; }
    static Condition Less(std::string p, float v) { return {std::move(p), ConditionMode::Less, v}; }
    static Condition Equals(std::string p, int v) {
        return {std::move(p), ConditionMode::Equals, static_cast<float>(v)};
    }
    static Condition NotEquals(std::string p, int v) {
        return {std::move(p), ConditionMode::NotEquals, static_cast<float>(v)};
    }
    static Condition IsTrue(std::string p) { return {std::move(p), ConditionMode::True, 0}; }
    static Condition IsFalse(std::string p) { return {std::move(p), ConditionMode::False, 0}; }
    static Condition Triggered(std::string p) { return {std::move(p), ConditionMode::Trigger, 0}; }
};

struct TransitionDesc {
    std::vector<Condition> conditions;  // all must hold
    // Normalized time the state must have reached (below 1 on a looping state: reached in the current
    // pass); none: the conditions alone decide.
    std::optional<float> exitTime;
    float durationSeconds = 0;  // cross-fade length; 0 switches in the step that starts it
    float offset = 0;           // normalized time the destination starts at
    // Any-state transitions only: may restart the state the animator is already in.
    bool canTransitionToSelf = false;
};

struct AnimatorTransition : TransitionDesc {
    int from = -1;  // -1: from any state
    int to = -1;
};

class AnimatorController {
  public:
    explicit AnimatorController(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    // Adding a parameter whose name is taken logs an error and keeps the first.
    void AddFloat(std::string name, float defaultValue = 0);
    void AddInteger(std::string name, int defaultValue = 0);
    void AddBool(std::string name, bool defaultValue = false);
    void AddTrigger(std::string name);

    // Adds a state and returns its index; the first state added is the default. A taken name, a length
    // that is not positive or an unknown speed parameter log an error (-1 for a taken name).
    int AddState(AnimatorState state);
    // Returns false (and logs) for an unknown state.
    bool SetDefaultState(std::string_view name);
    // Returns false (and logs why) when a state or parameter is unknown, a condition does not fit its
    // parameter's type, or the transition has neither a condition nor an exit time.
    bool AddTransition(std::string_view from, std::string_view to, TransitionDesc desc);
    bool AddAnyStateTransition(std::string_view to, TransitionDesc desc);
    // Returns false (and logs) for an unknown state.
    bool AddEvent(std::string_view state, float normalizedTime, std::string operation,
                  std::string argument = {});

    // -1 when absent.
    int StateIndex(std::string_view name) const;
    int ParameterIndex(std::string_view name) const;
    int defaultState() const { return defaultState_; }
    const std::vector<AnimatorState>& states() const { return states_; }
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    // Any-state transitions first, each list in the order added: the first that can start, does.
    const std::vector<AnimatorTransition>& anyStateTransitions() const { return anyState_; }
    const std::vector<AnimatorTransition>& transitionsFrom(int state) const;

    // Logs a warning the first time a given key is seen, so a misnamed parameter in a per-frame call
    // says so once.
    void WarnOnce(const std::string& key, std::string_view text) const;

  private:
    void AddParameter(AnimatorParameter p);
    bool Resolve(AnimatorTransition& t);

    std::string name_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorState> states_;
    std::vector<std::vector<AnimatorTransition>> fromState_;  // per state
    std::vector<AnimatorTransition> anyState_;
    int defaultState_ = -1;
    mutable std::vector<std::string> warned_;
};

using AnimatorControllerRef = std::shared_ptr<const AnimatorController>;

}  // namespace pe
