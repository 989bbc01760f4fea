#pragma once
// The interface as the renderer draws it: flat items (a rectangle mapped to the screen, a colour, a texture,
// optional fill triangles or text) turned into textured, coloured triangles batched by texture, in draw
// order. Reading the widgets into items is ui_collect.cpp's job; this part knows nothing of widgets.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/font.h"
#include "engine/render/texture.h"

namespace pe {

class Widget;

struct UiItem {
    // Maps the item's rectangle, (0, 0) lower left to (1, 1) upper right, to screen pixels (y down).
    Vec2 origin{0}, axisX{0}, axisY{0};
    Color color{1};                    // alpha already multiplied by the fading groups above
    std::shared_ptr<Texture> texture;  // null: plain colour
    Vec4 uvRect{0, 0, 1, 1};           // x, y, width, height in the texture, y up from its bottom
    // The covered part of the rectangle, in its 0..1 coordinates (a fill); empty: all of it.
    std::vector<std::array<Vec2, 3>> triangles;
    // A label: drawn when `text` is not empty, instead of the image.
    std::string text;
    float fontPixels = 24;
    bool bold = false;
    TextPlacement placement;
    // Clip to this screen rectangle (pixels, y down); off: none.
    bool clip = false;
    Vec2 clipMin{0}, clipMax{0};
    // The widget it was read from; null for the immediate-mode commands. Only checks of the layout use it.
    const Widget* widget = nullptr;

    // An axis-aligned item covering pixels `min`..`max` (y down).
    static UiItem Box(Vec2 min, Vec2 max, Color color);
    Vec2 Map(Vec2 unit) const { return origin + axisX * unit.x + axisY * unit.y; }
};

struct UiVertex {
    Vec2 position;   // pixels, y down
    Vec2 uv;         // v down, as textures are uploaded
    uint32_t color;  // PackColor
};

struct UiBatch {
    std::shared_ptr<Texture> texture;  // null: the white texture
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    bool clip = false;
    Vec2 clipMin{0}, clipMax{0};
};

class UiDrawList {
  public:
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<UiBatch> batches;

    void Clear();
    // Adds the item's triangles, starting a new batch when the texture or the clip changes. Text uses
    // `font`, or `bold` for bold labels when there is one.
    void Add(const UiItem& item, const Font* font, const Font* bold = nullptr);
    int triangleCount() const { return static_cast<int>(indices.size() / 3); }

  private:
    void Begin(const std::shared_ptr<Texture>& texture, const UiItem& item);
    void Triangle(const UiItem& item, const std::array<Vec2, 3>& unit, uint32_t color);
};

}  // namespace pe
