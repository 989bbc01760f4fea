#pragma once
// The Animator component: plays an AnimatorController on its object. Game code sets parameters and asks
// for states; the animator system advances every enabled animator once a frame, after the game's updates
// (so parameters set this frame count this frame) and before the late updates (so they see this frame's
// pose). A disabled animator stands still and leaves the model alone (a ragdoll can take over) but keeps
// its state, so enabling it again carries on (time added up under an update interval and not yet advanced
// is dropped: it stood still).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace pe {

class AnimatorSystem;
class Object;

enum class AnimatorUpdateMode {
    Normal,        // game time: stops at time scale 0 and follows slow motion
    UnscaledTime,  // real time: menus and effects that play while the game is paused
};

struct AnimatorStateInfo {
    std::string name;  // empty when the animator has no state
    int stateIndex = -1;
    // Passes so far plus the progress of the current one; a finished one-shot state keeps counting past 1.
    double normalizedTime = 0;
    // Seconds one pass takes at the state's current speed (infinite while that speed is 0).
    float length = 0;
    bool loop = false;
    int loopCount = 0;  // completed passes (a one-shot state: 1 once finished)

    bool IsName(std::string_view stateName) const { return !name.empty() && name == stateName; }
};

class Animator final : public Component {
  public:
    // Multiplies every state's speed; 0 freezes the animator in place. Negative counts as 0.
    float speed = 1;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    // Starts the controller's default state at time 0 with every parameter at its default, and puts the
    // nodes the previous controller moved back to their rest poses. Null: nothing plays.
    void SetController(AnimatorControllerRef controller);
    const AnimatorControllerRef& controller() const { return controller_; }

    // Parameters. A name the controller lacks, or one of another type, logs a warning once and is ignored
    // (getters then return 0 or false). GetBool also reads a trigger.
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    // A trigger stays set until a transition that tests it starts (which clears it) or it is reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool HasParameter(std::string_view name) const;
    bool HasState(std::string_view name) const;

    // Switches to `state` now, cancelling any cross-fade. Without a time, a state that is already playing
    // carries on and another starts at 0; with one, the state (re)starts there. Unknown states log.
    void Play(std::string_view state, std::optional<float> normalizedTime = {});
    // Fades to `state` over `durationSeconds` of animator time; 0 switches now, like Play. Fading to the
    // state already playing, or already being faded to, changes nothing unless a time is given, so it is
    // safe to call every frame. A fade that interrupts another starts from whichever state weighed more.
    // During a fade both states keep time and call their events.
    void CrossFade(std::string_view state, float durationSeconds, std::optional<float> normalizedTime = {});

    // The state playing (during a cross-fade: the one being left).
    AnimatorStateInfo GetCurrentStateInfo() const;
    // The state being faded to; empty name when no cross-fade runs.
    AnimatorStateInfo GetNextStateInfo() const;
    bool IsInTransition() const { return inTransition_; }
    // Weight of the next state in the running cross-fade, 0..1 (0 when none runs).
    float transitionWeight() const;

    // Puts the nodes it moved back to their rest poses, then finds the nodes again and takes their local
    // poses as the new rest poses at the next pose (call after rebuilding the model). The first pose binds
    // by itself.
    void Rebind() { Unbind(); }

    // Advances by `seconds` of this animator's clock (before `speed`), starts the transitions whose
    // conditions hold, poses the model and then calls the events passed, in time order. The animator
    // system calls it each frame; calling it by hand is for tools.
    void Advance(float seconds);

    // Poses at most once per `seconds` of frame time instead of every frame (0, the default: every frame),
    // for bodies too far or too many to be watched closely. The frames between poses are not lost: their
    // time adds up, and the next pose advances by all of it at once, so it lands where one Advance by the
    // sum would, events still fire once each and in order, and parameters set meanwhile apply then. Play
    // and CrossFade first catch up on the time already passed, so the state being left still calls its
    // events. A shorter interval (0 included) takes effect at the next frame, which catches up.
    void SetUpdateInterval(float seconds);
    float updateInterval() const { return updateIntervalSeconds_; }
    // Frame time added up since the last pose and not yet advanced by (0 while posing every frame).
    float pendingSeconds() const { return pendingSeconds_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class AnimatorSystem;
    // The animator system's call once a frame: advances now, or adds the time up until the interval is due.
    void Tick(float seconds);
    void CatchUp();

    struct Playing {
        int state = -1;
        double time = 0;      // normalized, see AnimatorStateInfo
        double previous = 0;  // before the last step
        bool fresh = true;    // not stepped since it started: events at its start time are still due
    };
    struct ParamValue {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct RigNode {
        Ref<Object> node;
        Vec3 restPosition{0};
        Quat restRotation{1, 0, 0, 0};
    };

    const AnimatorState& StateOf(const Playing& p) const;
    float EffectiveSpeed(const AnimatorState& s) const;
    AnimatorStateInfo InfoOf(const Playing& p) const;
    int FindParameter(std::string_view name, ParameterType type, bool triggerAsBool) const;
    int FindStateOrWarn(std::string_view name) const;
    void BeginTransition(int state, float durationSeconds, double normalizedTime);
    void StepState(Playing& p, double seconds);
    void CollectEvents(const Playing& p);
    bool ExitReached(const Playing& p, float exitTime) const;
    bool ConditionsHold(const AnimatorTransition& t) const;
    const AnimatorTransition* ChooseTransition() const;
    void Bind();
    void Unbind();
    void ApplyPose();
    void SampleInto(const Playing& p, std::vector<NodePose>& rigOffsets);

    AnimatorControllerRef controller_;
    AnimatorSystem* system_ = nullptr;
    std::vector<ParamValue> params_;
    Playing current_;
    Playing next_;
    bool inTransition_ = false;
    float transitionElapsed_ = 0;
    float transitionDuration_ = 0;
    float updateIntervalSeconds_ = 0;
    float pendingSeconds_ = 0;

    bool bound_ = false;
    std::vector<RigNode> rig_;
    std::vector<std::vector<int>> rigSlots_;  // per state: rig index of each clip node, -1 when missing
    std::vector<NodePose> clipScratch_, offsetsA_, offsetsB_;
    std::vector<const AnimationEvent*> firing_;
};

}  // namespace pe
