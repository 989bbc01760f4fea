#pragma once
// Shrinks a wide panel to the screen's width: on a narrow screen (4:3) the panel's scale drops until it
// fits with a margin on both sides; on a wide one it stays at its size.
#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/platform.h"
#include "engine/core/world.h"
#include "engine/ui/widget.h"

class FitToScreen : public pe::Component {
  public:
    float designHeight = 720;  // the interface's design height
    float margin = 20;         // design units kept free on each side

    void OnUpdate() override {
        const pe::Platform& p = world().platform();
        auto* widget = object().GetComponent<pe::Widget>();
        if (!widget || p.screenHeight() <= 0) return;
        const float designWidth =
            designHeight * static_cast<float>(p.screenWidth()) / static_cast<float>(p.screenHeight());
        const float scale = std::min(1.0f, (designWidth - 2 * margin) / std::max(1.0f, widget->sizeDelta.x));
        const pe::Vec3 s = object().localScale();
        if (s.x != scale || s.y != scale) object().SetLocalScale({scale, scale, 1});
    }

    std::string TypeName() const override { return "FitToScreen"; }
};
