#pragma once
// Keeps a widget's rectangle at a width / height ratio; the layout applies it before placing the widget.
#include "engine/math/math.h"
#include "engine/ui/ui_element.h"

namespace pe {

class Widget;

class AspectRatioFitter : public UIElement {
  public:
    enum class Mode {
        None,
        WidthControlsHeight,  // the height follows the width
        HeightControlsWidth,  // the width follows the height
        FitInParent,          // as large as fits inside the parent, centred
        EnvelopeParent,       // as small as covers the parent, centred
    };
    Mode aspectMode = Mode::None;
    float aspectRatio = 1;  // width / height

    // Rewrites the widget's anchors and size for a parent rectangle of this size.
    void Drive(Widget& widget, Vec2 parentSize) const;

    uint32_t uiKind() const override { return kFitterKind; }
};

}  // namespace pe
