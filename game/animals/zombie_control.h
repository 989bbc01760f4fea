#pragma once
// The zombie: walks at the player over the navigation mesh, strikes when close (each strike that lands
// raises the class-level damage event the player's health bar listens to), dies when shot and tells the
// survival controller. Once dead, left behind or stood down at a win it never moves or strikes again.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/core/template.h"
#include "engine/math/math.h"
#include "game/core/events/channels.h"
#include "game/core/shot_targets.h"
#include "game/core/state/world_static.h"
#include "game/core/survival_play.h"

namespace pe {
class AudioSource;
class NavAgent;
class Object;
struct RaycastHit;
}  // namespace pe
class VnAnimalsAnimatorController;

// Where a landed strike came from, for the interface's strike arrow.
class StrikeFromEvent : public pe::Signal<pe::Vec3> {};

class ZombieControl : public SurvivalEnemy {
  public:
    enum class ZombieState : int32_t { Normal = 0, Death = 1 };
    enum class ZombieTypeLogic : int32_t { GoPlayer = 0, PlayerToDistance = 1 };
    struct Audio {
        pe::Ref<pe::AudioSource> source;
        std::vector<pe::ClipRef> damage;
        std::vector<pe::ClipRef> death;
        std::vector<pe::ClipRef> attack;
    };
    // Seconds between two strikes.
    static constexpr float kAttackInterval = 1.5f;
    // Seconds between two hurt sounds.
    static constexpr float kHurtSoundInterval = 2;

    // Damage dealt to the player; lives for the world, listeners remove themselves.
    static inline WorldStatic<DamageEvent> damageEvent;
    // Raised with the striking zombie's position after damageEvent.
    static inline WorldStatic<StrikeFromEvent> strikeFrom;

    ZombieState zombieState = ZombieState::Normal;
    ZombieTypeLogic zombieTypeLogic = ZombieTypeLogic::GoPlayer;
    pe::Ref<pe::NavAgent> agent;
    pe::Ref<VnAnimalsAnimatorController> AC;
    // Ranges, each compared with the squared distance to the player divided by 10.
    float attackDistance = 1;
    float seeDistance = 40;
    float deathDistance = 1000;
    int32_t PowerAttack = 10;
    pe::Ref<pe::Object> point;  // the player
    float Health = 100;
    float TimeAttack = kAttackInterval;
    float sqrLen = 0;
    float ZombieDamageTime = kHurtSoundInterval + 1;  // the first hurt is heard
    bool death = false;
    Audio audio;
    // The body that walks, and the one that falls in its place (made from the template at the end).
    pe::Ref<pe::Object> body;
    pe::TemplateRef ragdollTemplate;
    pe::Ref<pe::Object> hitZones;

    ZombieControl();
    void OnEnable() override { Init(); }
    void OnUpdate() override;

    void Init();
    void Hunt(pe::Object* player, Chase rule) override;
    void OnWon() override;
    bool Alive() const override { return zombieState == ZombieState::Normal; }

    // The strike animation's event: hurts the player if still within reach.
    void PlayerDamage();
    void OnHit(const pe::RaycastHit& hit, const pe::Vec3& direction, float Damage);
    void OnDeath();
    void OnKill();
    void RotateTowards(const pe::Vec3& target);

    std::string TypeName() const override { return "ZombieControl"; }

  private:
    // Ends play for this zombie; false when it had already ended.
    bool StandDown();
    // Stops the walk and the strikes at once and lets the body fall.
    void Fall();
    void PlayLater(const std::vector<pe::ClipRef>& clips, const char* name);
    void PoseRate();
    void FollowPlayer(const pe::Vec3& player);

    float poseCheck_ = 0;
    float followCheck_ = 0;
    pe::Vec3 followedTo_{0};
    pe::Ref<pe::Object> fallen_;
};

// A body part of a zombie that a shot can strike: hands the hit to the zombie, times its factor.
class ZombieHitZone : public ShotTarget {
  public:
    float damageFactor = 1;
    void OnHit(const pe::RaycastHit& hit, const pe::Vec3& direction, pe::Object* bullet,
               float damage) override;
    std::string TypeName() const override { return "ZombieHitZone"; }
};

// On the zombie's animated body: the strike animation's event reaches the zombie above it.
class ZombieAnimationEvents : public pe::Component {
  public:
    ZombieAnimationEvents();
    std::string TypeName() const override { return "ZombieAnimationEvents"; }
};
