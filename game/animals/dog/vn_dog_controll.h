#pragma once
// The tracking dog. It follows the hunter at its "DogPoint"; sent (its button, the key Q), it leads at a
// trot to the nearest living animal, waits when the hunter falls behind and gives up when he is far away;
// a living animal close by makes it stop and point, wherever it is; with no animal left it runs back to
// the truck. A dog stuck on its way, or left far behind, is brought back to the hunter.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "game/core/events/channels.h"
#include "game/core/state/world_static.h"

namespace pe {
class Animator;
class NavAgent;
class Object;
}  // namespace pe
class OnScreenMarker;
class VnAnimalsLogic;

class VnDogControll : public pe::Component {
  public:
    enum class State : int32_t { Normal = 0, Search = 1, Attack = 2, End = 3 };

    // Squared leash and point ranges are these factors times waitDistance and attackDistance.
    static constexpr float kWaitFactor = 100, kGiveUpFactor = 200, kAttackFactor = 100;
    // The search chooses only animals nearer than this (squared metres).
    static constexpr float kSearchRangeSqr = 1'000'000;
    // A following dog farther than this from its follow point is brought back (metres).
    static constexpr float kBringBackMetres = 45;
    // A following dog that has not moved half a metre in this long while its goal is far is stuck.
    static constexpr double kStuckSeconds = 4;
    // The agent's destination follows a moving goal once it is this far from where it was set (metres).
    static constexpr float kResteerMetres = 0.75f;

    // The dog of the current scene; empty when it has none.
    static inline WorldStatic<pe::Ref<VnDogControll>> instance;
    // Raised on every change of the dog's state.
    static inline WorldStatic<StateEvent> dogevent;
    // Called every frame while the dog searches.
    static inline WorldStatic<pe::Signal<>> onDogRun;

    // --- configuration (template and scene)
    pe::Ref<pe::NavAgent> agent;
    pe::Ref<pe::Animator> anim;
    pe::Ref<pe::Object> player;  // the follow point, "DogPoint", found on the first frame
    pe::Vec3 offset{0};
    float normalSpeed = 3;
    float searchSpeed = 5;
    float waitDistance = 4;    // waits beyond waitDistance × 100 squared metres, gives up beyond × 200
    float attackDistance = 1;  // points inside attackDistance × 100 squared metres
    pe::Ref<pe::Object> carTransform;
    pe::Ref<OnScreenMarker> hud;

    // --- state
    std::vector<pe::Ref<VnAnimalsLogic>> targets;  // scratch list of the search
    // The living animals' agent nodes: each animal joins on its first frame and leaves at its death.
    std::vector<pe::Ref<pe::Object>> targetsAttack;
    bool ActiveTest = false;  // the next frame toggles the search as the dog button does
    pe::Vec3 target{0};
    pe::Ref<pe::Object> animalsTarget;        // the prey being led to
    pe::Ref<pe::Object> attackAnimalsTarget;  // the animal being pointed at
    State state = State::Normal;
    State postState = State::Normal;
    bool check = false;  // this pointing spree's achievement is counted

    VnDogControll();

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    // The dog button: Normal sends it searching; any other state calls it back to Normal.
    void SwichState();
    void OnNormal();
    void OnSearch();
    void OnAttack();
    void OnEnd();
    // The once-a-second look round: an animal in point range is pointed at; a searching dog without
    // prey looks for some; a following dog stuck or far behind is brought back.
    void CheckDistance();
    // The agent node of the nearest living animal within the search range; none (and End) when none
    // is left.
    pe::Object* GetTarget();

    // Whether `node` is a living animal's node (the animals leave the list when they die).
    bool IsLivingTarget(const pe::Object* node) const;
    // Where the dog is (its agent's node).
    pe::Vec3 Position() const;

  private:
    void Follow(pe::Object& node);
    void Search();
    void Attack();
    void SetState(State next);
    void SetBools(bool normal, bool search, bool attack);
    void MoveSpeedTowards(float wanted);
    void SteerTo(const pe::Vec3& goal);
    void BringBackIfLost();

    pe::Vec3 steeredGoal_{0};
    pe::Vec3 lastCheckedPosition_{0};
    double stillSeconds_ = 0;
};

const char* VnDogStateName(VnDogControll::State state);
