#pragma once
// The base of the interface components that the layout pass reads (widgets, canvases, fading groups,
// fitters, world anchors, selectables), so it can sort an object's components in one look.
#include <cstdint>

#include "engine/core/component.h"

namespace pe {

class UIElement : public Component {
  public:
    enum Kind : uint32_t {
        kWidgetKind = 1u << 0,
        kCanvasKind = 1u << 1,
        kGroupKind = 1u << 2,
        kFitterKind = 1u << 3,
        kWorldAnchorKind = 1u << 4,
        kSelectableKind = 1u << 5,
    };
    virtual uint32_t uiKind() const = 0;
};

}  // namespace pe
