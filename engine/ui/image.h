#pragma once
// Images: a sprite drawn into a widget's rectangle, tinted by its colour, whole or partly filled.
#include <memory>
#include <string>

#include "engine/ui/widget.h"

namespace pe {

// A named texture reference (the renderer resolves the texture); size in pixels for native sizes and
// aspect ratios.
struct Sprite {
    std::string name;
    std::string texture;
    Vec2 size{0, 0};
    Vec4 uvRect{0, 0, 1, 1};  // x, y, width, height of the sprite within its texture

    float aspect() const { return size.y > 0 ? size.x / size.y : 1.0f; }
};

enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// Where a fill starts. Horizontal: Left, Right. Vertical: Bottom, Top. Radial90: the corner it turns about
// (BottomLeft, TopLeft, TopRight, BottomRight). Radial180 and Radial360: the edge it starts from (Bottom,
// Left, Top, Right).
namespace FillOrigin {
inline constexpr int Left = 0, Right = 1;
inline constexpr int Bottom = 0, Top = 1;
inline constexpr int BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3;
inline constexpr int EdgeBottom = 0, EdgeLeft = 1, EdgeTop = 2, EdgeRight = 3;
}  // namespace FillOrigin

class Image : public Widget {
  public:
    enum class Type { Simple, Sliced, Tiled, Filled };

    Image() { raycastTarget = true; }

    std::shared_ptr<const Sprite> sprite;  // none: a plain coloured rectangle
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    // The filled part, kept within 0..1 (a value outside, or not a number, is clamped).
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();

  private:
    float fillAmount_ = 1;
};

}  // namespace pe
