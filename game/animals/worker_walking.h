#pragma once
// A bystander of the zombie levels: strolls between the level's points tagged "WorkerPoints", pausing a
// little at each, runs off when the player comes within a few metres, and is knocked down into a ragdoll
// by a shot or by a body with one of its collision tags.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "engine/core/template.h"
#include "engine/math/math.h"
#include "game/core/shot_targets.h"

namespace pe {
class Animator;
class AudioSource;
class NavAgent;
class Object;
struct Collision;
struct RaycastHit;
}  // namespace pe

class WorkerWalking : public ShotTarget {
  public:
    enum class State : int32_t { wait = 0, walk = 1, escape = 2 };
    // Metres within which the player frightens the worker.
    static constexpr float kFrightMetres = 3;

    float force = 6;  // push given to the falling body
    pe::TemplateRef ragdollTemplate;
    std::vector<std::string> collisionTags;
    pe::Ref<pe::Object> g;  // the ragdoll, once made
    pe::Vec3 forceVector{0};
    float stayRangeTime = 3;  // longest pause at a point or after fleeing, seconds
    float walkSpeed = 1.4f;
    float escapeSpeed = 4.5f;
    float escapeRange = 15;
    std::string player = "Player";  // the tag that frightens the worker
    pe::Ref<pe::NavAgent> agent;
    pe::Ref<pe::Animator> animator;
    std::vector<pe::Ref<pe::Object>> workerPoints;
    int32_t point = 0;
    float AnimationSpeed = 0;
    float AnimationTurn = 0;
    float speed = 0;
    pe::Vec3 escapePoint{0};
    pe::Vec3 move{0};
    State state = State::wait;
    // The shout when the worker takes fright.
    pe::Ref<pe::AudioSource> voice;
    pe::ClipRef fright;

    WorkerWalking();
    void OnStart() override;
    void OnFixedUpdate() override;
    void OnCollisionEnter(const pe::Collision& collision) override;
    // A shot knocks the worker down, pushed along the shot.
    void OnHit(const pe::RaycastHit& hit, const pe::Vec3& direction, pe::Object* bullet,
               float damage) override;

    // A body with one of collisionTags ran into the worker.
    virtual void Death(pe::Object& other, pe::Object* otherBody);
    // The point `range` from `center` away from `threat`, on the navigation mesh; false when none is near.
    bool CalculateEscapeDirection(const pe::Vec3& center, const pe::Vec3& threat, float range,
                                  pe::Vec3& result);
    bool RandomPoint(const pe::Vec3& center, float range, pe::Vec3& result);

    std::string TypeName() const override { return "WorkerWalking"; }

  private:
    void WalkRoutine();
    void EscapeRoutine(const pe::Vec3& from);
    void KnockDown(const pe::Vec3& push);
};
