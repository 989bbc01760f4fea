#pragma once
// Thins the undergrowth to the quality level's vegetation density: of the objects below its own that carry
// the tag "detail" (bushes, which nothing collides with), a steady share keeps its mesh drawn, the same
// plants at every level, so raising the level only adds plants.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace pe {
class MeshRenderer;
}

class VegetationDetail : public pe::Component {
  public:
    static constexpr const char* kDetailTag = "detail";

    void OnStart() override;
    void OnLateUpdate() override;

    // Plants drawn now, of those it thins.
    int shown() const { return shown_; }
    int total() const { return static_cast<int>(plants_.size()); }

    std::string TypeName() const override { return "VegetationDetail"; }

  private:
    void Apply(float density);
    std::vector<pe::Ref<pe::MeshRenderer>> plants_;
    float density_ = -1;
    int shown_ = 0;
};
