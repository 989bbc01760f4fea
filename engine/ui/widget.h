#pragma once
// Retained interface widgets. A widget is a rectangle laid out inside its parent's rectangle (the nearest
// parent object under the same UI root; the root's rectangle is the screen in design units): anchors are
// fractions of the parent, offsets and sizes are design units, and the object's local position (x, y) is
// the anchored position. The object's local scale (x, y) and rotation about its z axis apply too.
// An object under a root without a widget is a rectangle that fills its parent.
//
// The layout pass (UISystem) computes once a frame where each widget lands on the screen, its final
// colour and whether it is visible; the renderer and hit testing read those results.
#include <array>
#include <string>

#include "engine/math/math.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_element.h"

namespace pe {

class UIRoot;

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// What the layout pass found for one widget.
struct WidgetLayout {
    Affine2D toScreen;  // the widget's local design units (origin at its pivot) to screen pixels
    Rect rect;          // the local rectangle
    Rect screenRect;    // bounds on the screen, pixels, origin bottom left
    Rect clipRect;      // the screen area it is clipped to, when `clipped`
    bool clipped = false;
    Color color{1};         // own colour times the selectable tint, alpha times the fading groups
    float groupAlpha = 1;   // product of the fading groups above it
    bool visible = false;   // drawn this frame: active, enabled, its canvases on, fading groups above 0
    bool hittable = false;  // can take the pointer: visible, a raycast target or a receiver, groups let it
    int drawIndex = -1;     // position in the draw list; higher draws later, on top
    float scale = 1;        // screen pixels per design unit of its root
};

class Widget : public UIElement {
  public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 sizeDelta{100, 30};  // design units added to the span between the anchors
    Vec2 pivot{0.5f, 0.5f};   // the point of the rectangle the anchored position places, 0..1
    int drawOrder = 0;        // among siblings; higher draws later (on top); equal ones keep hierarchy order
    Color color{1, 1, 1, 1};
    // Takes the pointer (and blocks what lies under it). Images default to true, other widgets to false;
    // a widget whose object has a pointer receiver (a button, a scroll view ...) takes it regardless.
    bool raycastTarget = false;
    // Children are drawn and hit only inside this widget's rectangle (a scroll view's viewport).
    bool clipChildren = false;

    // The object's local position (x, y): from the anchor reference point to the pivot, design units.
    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    // The lower-left and upper-right corners' offsets from their anchors.
    Vec2 offsetMin() const { return anchoredPosition() - sizeDelta * pivot; }
    Vec2 offsetMax() const { return anchoredPosition() + sizeDelta * (Vec2(1) - pivot); }
    void SetOffsetMin(Vec2 offset);
    void SetOffsetMax(Vec2 offset);
    void SetAnchors(Vec2 min, Vec2 max) { anchorMin = min, anchorMax = max; }
    // Anchors at the parent's corners, with the given corner offsets.
    void Stretch(Vec2 offsetMin = {0, 0}, Vec2 offsetMax = {0, 0});
    // A rectangle of fixed `size` whose pivot sits `position` away from one anchor point of the parent.
    void Place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivotPoint = {0.5f, 0.5f});
    // Sets sizeDelta so that the rectangle has this size in its current parent.
    void SetSize(Vec2 size);

    // The local rectangle (origin at the pivot), computed now from the parents' current values.
    Rect rect() const;
    float width() const { return rect().width; }
    float height() const { return rect().height; }

    // --- results of the last layout pass
    const WidgetLayout& layout() const { return layout_; }
    const Rect& screenRect() const { return layout_.screenRect; }
    std::array<Vec2, 4> screenCorners() const { return MapCorners(layout_.toScreen, layout_.rect); }
    Color finalColor() const { return layout_.color; }
    float finalAlpha() const { return layout_.color.w; }
    bool visible() const { return layout_.visible; }
    int drawIndex() const { return layout_.drawIndex; }
    Vec2 ScreenToLocal(Vec2 screen) const { return layout_.toScreen.Inverse().Apply(screen); }
    Vec2 LocalToScreen(Vec2 local) const { return layout_.toScreen.Apply(local); }
    // Inside the rectangle as laid out (rotation and scale included) and inside its clip area.
    bool ContainsScreenPoint(Vec2 screen) const;

    uint32_t uiKind() const override { return kWidgetKind; }

  private:
    friend class UISystem;
    friend struct LayoutPass;
    WidgetLayout layout_;
};

// Text. The renderer draws it with the game's font; the layout only places its rectangle.
class Label : public Widget {
  public:
    enum class FontStyle { Normal, Bold, Italic, BoldItalic };

    Label() {
        ExposeOperation("SetText", [this](std::string_view t) { text = std::string(t); });
    }
    std::string text;
    int fontSize = 24;  // design units
    FontStyle fontStyle = FontStyle::Normal;
    TextAlignment alignment = TextAlignment::MiddleCenter;
    bool wrap = true;  // break lines at the rectangle's width; else one line that may overflow
    float lineSpacing = 1;
};

}  // namespace pe
