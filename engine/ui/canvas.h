#pragma once
// The tops of interface trees and the switches above widgets: UI roots (scaling a design height to the
// screen), canvases that can be switched off on their own, and fading groups.
#include "engine/math/math.h"
#include "engine/ui/ui_element.h"

namespace pe {

// A canvas: while it is disabled nothing below it is drawn or takes the pointer. Roots draw in increasing
// sortingOrder; a canvas inside a root draws with its root unless it overrides the sorting.
class Canvas : public UIElement {
  public:
    int sortingOrder = 0;
    bool overrideSorting = false;

    uint32_t uiKind() const override { return kCanvasKind; }
};

// The top of an interface: its rectangle is the screen, measured in design units.
class UIRoot : public Canvas {
  public:
    enum class Scaling {
        DesignHeight,       // the screen is manualHeight design units high, whatever its pixels
        ConstantPixelSize,  // one design unit is pixelScale pixels
        FitDesignSize,      // manualWidth x manualHeight fits inside the screen
    };
    Scaling scaling = Scaling::DesignHeight;
    int manualHeight = 720;
    int manualWidth = 1280;
    float pixelScale = 1;

    // Screen pixels per design unit on a screen of this size (1 when the size or the design is empty).
    float ScaleFor(int screenWidth, int screenHeight) const;
    // For the platform's screen now.
    float scale() const;
    Vec2 designSize() const;
    // Design units with the origin at the screen's lower-left corner, and back.
    Vec2 ScreenToDesign(Vec2 screen) const { return screen / scale(); }
    Vec2 DesignToScreen(Vec2 design) const { return design * scale(); }

    void OnEnable() override;
    void OnDisable() override;
};

// A fading group: its alpha multiplies every widget below it. At alpha 0 the group's widgets are not
// drawn and take no pointer; blocksRaycasts false lets the pointer through at any alpha; interactable false
// makes the selectables below it inert.
class CanvasGroup : public UIElement {
  public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;  // start afresh here: groups above do not count

    uint32_t uiKind() const override { return kGroupKind; }
};

}  // namespace pe
