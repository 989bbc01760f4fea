#pragma once
// The on-screen marker of an animal: an icon over it while it is in view, and an arrow at the edge of the
// screen pointing where it is while it is not. It stands in for the marker kit (show and hide, two icons)
// and draws through the immediate-mode interface.
#include <memory>

#include "engine/core/component.h"
#include "engine/math/math.h"

namespace pe {
struct Sprite;
}

class OnScreenMarker : public pe::Component {
  public:
    std::shared_ptr<const pe::Sprite> icon;   // drawn over the animal
    std::shared_ptr<const pe::Sprite> arrow;  // drawn at the screen's edge while it is out of view
    float iconSizePixels = 48;
    pe::Vec3 worldOffset{0, 2, 0};  // above the object's origin
    bool visible = true;

    // A hidden marker is also switched off, so the interface pass does not visit it each frame: a herd's
    // markers wait hidden until their animals die.
    void Show() {
        visible = true;
        SetEnabled(true);
    }
    void Hide() {
        visible = false;
        SetEnabled(false);
    }

    void OnGUI() override;
};
