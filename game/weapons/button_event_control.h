#pragma once
// The press effect of an interface button: pressed, it shrinks to `pressedScale`; released, it is back at
// the scale it was made with. Bound to the button's press and release in the scene.
#include "engine/core/component.h"
#include "engine/math/math.h"

class ButtonEventControl : public pe::Component {
  public:
    pe::Vec3 pressedScale{0.9f, 0.9f, 1};
    pe::Vec3 startScale{1};

    ButtonEventControl();
    void OnPress();
    void OnRelease();

    void OnCreate() override;

    std::string TypeName() const override { return "ButtonEventControl"; }
};
