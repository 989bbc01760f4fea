/*
 * Holds a widget to its ratio by rewriting sizeDelta, which is the wanted size minus the span its
 * anchors already take from the parent.
 */
#include "engine/ui/aspect_ratio.h"

#include <algorithm>

#include "engine/ui/widget.h"

namespace pe {

void AspectRatioFitter::Drive(Widget& w, Vec2 parentSize) const {
    // Written as a negation so that a NaN ratio is refused too.
    if (aspectMode == Mode::None || !(aspectRatio > 0)) return;
    Vec2 span = (w.anchorMax - w.anchorMin) * parentSize;
    Vec2 size = span + w.sizeDelta;
    switch (aspectMode) {
        case Mode::None:
            return;
        case Mode::WidthControlsHeight:
            w.sizeDelta.y = size.x / aspectRatio - span.y;
            return;
        case Mode::HeightControlsWidth:
            w.sizeDelta.x = size.y * aspectRatio - span.x;
            return;
        case Mode::FitInParent:
        case Mode::EnvelopeParent: {
            if (parentSize.x <= 0 || parentSize.y <= 0) return;
            float parentRatio = parentSize.x / parentSize.y;
            // For a 200 x 100 parent and ratio 1, fitting takes the height (100 x 100) and
            // enveloping takes the width (200 x 200).
            bool widthLimits = (parentRatio < aspectRatio) == (aspectMode == Mode::FitInParent);
            Vec2 fitted = widthLimits ? Vec2(parentSize.x, parentSize.x / aspectRatio)
                                      : Vec2(parentSize.y * aspectRatio, parentSize.y);
            w.SetAnchors({0, 0}, {1, 1});
            w.SetAnchoredPosition({0, 0});
            w.sizeDelta = fitted - parentSize;
            return;
        }
    }
}

}  // namespace pe
