#pragma once
// The stars of the win screen: when the win panel shows, the first n of its star images light up, n being
// the stars the mission controller counted for this hunt. Without a mission controller (a rifle hunt
// earns no stars) the row stays hidden.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"

namespace pe {
class Image;
}

class VnWinStars : public pe::Component {
  public:
    std::vector<pe::Ref<pe::Image>> stars;
    pe::Color lit{1.0f, 0.84f, 0.3f, 1};
    pe::Color unlit{0.25f, 0.25f, 0.22f, 0.8f};

    void OnEnable() override;

    std::string TypeName() const override { return "VnWinStars"; }
};
