#pragma once
// The behaviour every huntable animal shares: its state, health, speeds and navigation agent, the trophy
// and voice settings, and the hooks through which the rest of the game reaches it (shot alarm, hit,
// death). The base takes no decisions: its alarm, scent, escape and wound hooks do nothing, and each
// species overrides them with its own state machine. A hit subtracts health and either wounds or kills;
// the base death turns the body into a ragdoll and makes the one-time death reports.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "game/core/hunted_animal.h"

namespace pe {
class Animator;
class AudioSource;
class NavAgent;
struct RaycastHit;
struct Sprite;
}  // namespace pe
class VnAnimalsAnimatorController;

class VnAnimalsLogic : public HuntedAnimal {
  public:
    enum class State : int32_t {
        Normal = 0,
        Escape = 1,
        Attack = 2,
        AttackAnimals = 3,
        Damage = 4,
        Death = 5
    };

    struct Audio {
        pe::Ref<pe::AudioSource> audio;  // every sound the animal makes
        std::vector<pe::ClipRef> clips;  // death cries
    };

    // Where the animal is heading: nothing, a point of the level, or a node it follows (the player while
    // a predator chases). A followed node that is destroyed leaves the goal empty.
    class Target {
      public:
        bool Empty() const { return !point_ && !node_; }
        void Clear() {
            point_ = false;
            node_.Reset();
        }
        void SetPoint(const pe::Vec3& point) {
            node_.Reset();
            point_ = true;
            position_ = point;
        }
        void SetNode(pe::Object* node) {
            point_ = false;
            node_.Reset(node);
        }
        // The followed node, or nullptr for a point or nothing.
        pe::Object* Node() const { return node_.Get(); }
        bool Is(const pe::Object* node) const { return node && node_.Get() == node; }
        pe::Vec3 Position() const;

      private:
        bool point_ = false;
        pe::Vec3 position_{0};
        pe::Ref<pe::Object> node_;
    };

    // Seconds from a death to its cry.
    static constexpr double kDeathCryDelaySeconds = 0.75;

    // --- configuration (per template)
    // key, trophy and trophySetting: see HuntedAnimal
    pe::Ref<pe::NavAgent> agent;
    pe::Ref<pe::Animator> anim;
    pe::Ref<pe::Object> GQ;  // the legs' foot-placement object, deactivated at death
    float Health = 100;
    float SpeedRun = 6;
    float SpeedWalk = 2;
    bool fear = false;      // carries no behaviour
    bool death = false;     // the one-time death reports have been made
    bool Headshot = false;  // the last hit received was a headshot
    Target target;
    pe::Ref<VnAnimalsAnimatorController> animController;
    Audio audio;
    std::vector<pe::ClipRef> stepSound;
    pe::ClipRef attackSound;
    bool isShakingAnimal = false;  // footsteps shake the player's camera
    float power = 0;               // strength of that shake
    State state = State::Normal;

    VnAnimalsLogic();

    // Registration with the tracking dog and the marker set-up; every species calls it on its first frame.
    void Init();
    // Sends the agent to `position` when the agent is enabled; otherwise nothing.
    void SetAgentPosition(const pe::Vec3& position);
    void GenerationRandomPoint() {}

    // The animal has become aware of the player.
    virtual void Danger() {}
    // The per-frame scent check of the player's distance.
    virtual void Flair() {}
    void OnEscape() override {}
    // The reaction to a wound that did not kill.
    virtual void OnDamage() {}
    // Subtracts `damage`; a survivor is wounded (OnDamage), the first hit that takes Health to 0 or below
    // kills (OnDeath).
    virtual void OnHit(const pe::RaycastHit& hit, const pe::Vec3& direction, float damage, bool headshot);
    // The base death: the body falls as a ragdoll. Reports are made once per animal however often it runs.
    virtual void OnDeath();

    // Every rigid body below the animal starts at rest and is handed to the physics.
    void Rigids();
    // The death cry.
    void AudioPlay();
    // The death counters in the preference store.
    void SetStatistic();
    // A footstep (animation event): its sound and the camera shake of heavy animals.
    void StepSound() override;
    // The attack roar (animation event).
    void AttackSound() override;

    bool IsDead() const final { return state == State::Death; }
    // Changes the state of a living animal; a dead one stays in Death.
    void SetLiveState(State next) {
        if (!IsDead()) state = next;
    }
    // The node the agent moves: the animal's position for every distance check.
    pe::Object* AgentNode() const;
    pe::Vec3 AgentPosition() const;

  protected:
    // The dog's list removal, the mission score and the `death` flag, once per animal.
    void ReportDeathOnce();
    // The pick-up marker and the on-screen marker come on, the cry is scheduled, the blob shadow goes.
    void ShowCarcass();
    // The "danger" achievement (no predator was hunting the player) and the one named after the animal.
    void DeathAchievements();
    // Destroys every hit zone with an impact sound below the animal, inactive ones included.
    void DestroySoundHitZones();
    // Turns on the navigation obstacle below the animal: the carcass blocks other agents.
    void EnableObstacle();
};

const char* VnAnimalsStateName(VnAnimalsLogic::State state);
