#pragma once
// Retained interface widgets. A widget's rectangle is laid out inside its parent widget's rectangle (or the
// UI root's design rectangle): anchors are fractions of the parent, offsets are design pixels.
#include <string>

#include "engine/core/component.h"
#include "engine/math/math.h"

namespace pe {

enum class TextAlignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                           LowerLeft, LowerCenter, LowerRight };

class Widget : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};  // design pixels from the anchor point to the pivot
    Vec2 size{100, 30};            // design pixels, added to the anchors' span
    Vec2 pivot{0.5f, 0.5f};
    int drawOrder = 0;             // within siblings; higher draws later (on top)
    Color color{1, 1, 1, 1};
};

class Label : public Widget {
public:
    Label() { ExposeOperation("SetText", [this](std::string_view t) { text = std::string(t); }); }
    std::string text;
    int fontSize = 24;
    TextAlignment alignment = TextAlignment::MiddleCenter;
};

}  // namespace pe
