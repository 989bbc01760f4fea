#pragma once
// Animation culling: an animal far from the view stops posing its body (its animator is switched off)
// and starts again when it comes back within range; out there it also steers round the herd more coarsely.
// Within range only the nearest few living animals pose every frame; the next few dozen pose ten times a
// second and the rest of a crowded valley five, which at those distances reads as the same walk. Likewise
// only those nearest few dozen steer finely: in a crowded valley those beyond them steer coarsely even
// within range. The hunt then pays for a set number of bodies the player can make out, however many more
// the valley holds. A dead animal's animator is left as its death left it, posing every frame.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "game/core/state/world_static.h"

namespace pe {
class Animator;
class NavAgent;
class Object;
class World;
}  // namespace pe
class VnAnimalsLogic;

class AnimalAnimationLod : public pe::Component {
  public:
    float cullDistanceM = 90;    // beyond this from the view the body stands still
    float checkSeconds = 0.25f;  // how often the distance is looked at (spread over the herd)
    // The nearest this many living animals pose every frame (one ranking serves the herd: give all the same).
    int fullRateCount = 20;
    float reducedRateSeconds = 0.1f;  // how often the others among the nearest fineSteeringCount pose
    float distantRateSeconds = 0.2f;  // how often the rest within cullDistanceM pose
    // The nearest this many living animals within cullDistanceM steer finely, the others coarsely (one
    // ranking serves the herd: give all the same).
    int fineSteeringCount = 60;
    pe::Ref<pe::Animator> animator;
    // Steers coarsely while beyond cullDistanceM or the nearest fineSteeringCount.
    pe::Ref<pe::NavAgent> agent;
    pe::Ref<VnAnimalsLogic> animal;

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate() override;

    // The point the distance is measured from: the main camera, else the player.
    bool ViewPoint(pe::Vec3& out);
    // The enabled animals of the current world's herd.
    static std::size_t HerdSize() { return herd_->size(); }

  private:
    // The squared distances within which an animal is among the nearest fullRateCount, and the nearest
    // fineSteeringCount, living ones; ranked afresh once every checkSeconds for the whole herd.
    struct Ranks {
        float fullRateSqrDistance;
        float fineSteeringSqrDistance;
    };
    const Ranks& Rank(const pe::Vec3& view);
    // The squared distance of the count-th nearest among the first `among` of the herd's distances (which
    // hold its nearest `among`); infinity when the herd has no more than `count`, -1 when `count` is 0.
    static float NthSqrDistance(std::size_t among, std::size_t count);

    float untilCheck_ = 0;
    // Shared by every animal of the run; empty once its object is destroyed, and then searched again.
    static inline WorldStatic<pe::Ref<pe::Object>> view_;
    static inline WorldStatic<int64_t> searchedFrame_{-1};
    // Every enabled animal, and the herd's last ranking.
    static inline WorldStatic<std::vector<AnimalAnimationLod*>> herd_;
    static inline WorldStatic<std::vector<float>> sqrDistances_;
    static inline WorldStatic<const pe::World*> rankedWorld_{nullptr};
    static inline WorldStatic<double> rankedAt_{0};
    static inline WorldStatic<Ranks> ranks_;
};
