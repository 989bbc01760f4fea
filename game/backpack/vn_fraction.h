#pragma once
// Fragments that drift apart: when the effect comes on, every fragment starts at the group's centre and
// takes a small random drift of its own, added to its position every frame until the effect goes off.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"

class VnFraction : public pe::Component {
  public:
    static constexpr float kMaxDrift = 0.001f;  // metres a frame, on each axis

    std::vector<pe::Ref<pe::Object>> fraction;
    std::vector<pe::Vec3> randomOffset;  // one per fragment while on

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    std::string TypeName() const override { return "VnFraction"; }
};
