#pragma once
// Keeps a living animal's body out of the hunter's. The navigation crowd steers animals round one another
// but knows nothing of the hunter, so after the crowd has moved the animal this measures the gap between
// the hunter's capsule and the animal's hit zones (the body as shots see it), pushes the animal back to a
// margin outside it and lets it slide round him to the side it was already passing on. A head-on
// predator stops pressed against him, which counts as in reach of a bite.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"

namespace pe {
class Collider;
class CharacterMotor;
class NavAgent;
class Object;
}  // namespace pe

class VnAnimalsLogic;

class HunterClearance : public pe::Component {
  public:
    // Set by the animal's template.
    pe::Ref<pe::NavAgent> agent;
    pe::Ref<pe::Object> zones;  // the parent of the hit-zone colliders
    pe::Ref<VnAnimalsLogic> animal;
    // The gap kept between the hunter's capsule and the animal's body, in metres.
    float marginM = 0.2f;
    // How fast the animal slides round the hunter while it presses against him, in metres per second.
    float sidestepMps = 1.5f;

    // True while the animal stood pressed against the hunter in its last update.
    bool TouchesHunter() const { return touching_; }
    // The smallest gap between the hunter's capsule and the animal's zones after the last update, in
    // metres (negative inside him); infinite while he is beyond the body's reach.
    float gapM() const { return gapM_; }

    void OnStart() override;
    void OnLateUpdate() override;
    std::string TypeName() const override { return "HunterClearance"; }

  private:
    struct Zone {
        pe::Ref<pe::Collider> collider;
        pe::Vec3 localA{0}, localB{0};  // the shape's core segment in the zones' frame
        float radiusM = 0;
    };
    bool FindHunter();
    // The smallest gap and the point of the body nearest to the hunter's axis.
    float Gap(const pe::Vec3& axisA, const pe::Vec3& axisB, float radius, pe::Vec3& bodyPoint,
              pe::Vec3& axisPoint) const;

    pe::Ref<pe::Object> hunter_;
    pe::Ref<pe::CharacterMotor> motor_;
    std::vector<Zone> zones_;
    float reachM_ = 0;  // how far the body reaches from the animal's origin, across the ground
    double nextSearch_ = 0;
    bool touching_ = false;
    float gapM_ = 0;
};
