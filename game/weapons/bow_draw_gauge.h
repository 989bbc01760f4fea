#pragma once
// The bow's draw on the screen: a ring round the crosshair that fills over the second the bow must be held
// drawn, amber while a shot would be refused and green with "Release!" once it will be taken; grey and
// empty when the quiver is. Hidden while the hunter holds anything but a bow.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"

namespace pe {
class Image;
class Label;
}  // namespace pe

class BowDrawGauge : public pe::Component {
  public:
    pe::Ref<pe::Image> ring;  // filled radially
    pe::Ref<pe::Label> ready;
    pe::Color drawing{1.0f, 0.72f, 0.2f, 0.9f};
    pe::Color drawn{0.35f, 1.0f, 0.4f, 1.0f};
    pe::Color empty{0.6f, 0.6f, 0.6f, 0.5f};

    void OnUpdate() override;
};
