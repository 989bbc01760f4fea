#pragma once
// Fonts for the interface: a TrueType face baked into one texture atlas (Latin, Latin-1, Latin Extended-A,
// Cyrillic and common punctuation), and text layout into glyph quads.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/texture.h"

namespace pe {

// Code points of UTF-8 text; a malformed sequence becomes U+FFFD and decoding goes on after it.
std::u32string DecodeUtf8(std::string_view text);

struct Glyph {
    Vec4 uv{0};         // u0, v0, u1, v1 in the atlas (v down)
    Vec2 offset{0};     // top-left of the bitmap from the pen on the baseline, pixels at bake size (y down)
    Vec2 size{0};       // bitmap size, pixels at bake size
    float advance = 0;  // pen advance, pixels at bake size
};

struct GlyphQuad {
    Vec2 min{0}, max{0};  // pixels, y down
    Vec4 uv{0};
};

// Where text sits in its rectangle: 0 left/top, 1 centre, 2 right/bottom.
struct TextPlacement {
    int horizontal = 1;
    int vertical = 1;
    bool wrap = true;  // break lines at spaces to fit the rectangle's width
};

class Font {
  public:
    // Bakes the TrueType file at `path`; nullptr (and one log line) when it cannot be read or parsed.
    static std::shared_ptr<Font> Load(const std::string& path, float bakePixelHeight = 40);
    static std::shared_ptr<Font> FromMemory(std::vector<unsigned char> ttf, float bakePixelHeight = 40);
    // DejaVu Sans from the system's font folder, baked once per process; nullptr when it is missing.
    static std::shared_ptr<Font> Default();
    // DejaVu Sans Bold, the same way.
    static std::shared_ptr<Font> DefaultBold();
    // Starts baking both default fonts on two threads of their own (once per process), so that they are
    // ready when the first frame with text needs them; the window opens meanwhile.
    static void WarmDefaults();

    // White pixels whose alpha is the glyph coverage.
    const std::shared_ptr<Texture>& atlas() const { return atlas_; }
    float bakeSize() const { return bakeSize_; }
    float ascent() const { return ascent_; }  // pixels at bake size, above the baseline
    float lineHeight() const { return lineHeight_; }
    // The glyph of a code point, or the replacement glyph when the face lacks it.
    const Glyph& Find(char32_t codePoint) const;
    bool Has(char32_t codePoint) const { return glyphs_.count(codePoint) > 0; }

    // Width in pixels of one line of text at `pixelSize`.
    float MeasureWidth(std::u32string_view text, float pixelSize) const;
    // Quads for `text` laid out in the rectangle (pixels, y down); lines break at '\n' and, when wrapping,
    // at spaces before the width runs out.
    std::vector<GlyphQuad> Layout(std::string_view utf8, float pixelSize, Vec2 rectMin, Vec2 rectSize,
                                  TextPlacement placement) const;
    // The lines Layout would draw.
    std::vector<std::u32string> BreakLines(std::u32string_view text, float pixelSize, float maxWidth,
                                           bool wrap) const;

  private:
    Font() = default;
    std::shared_ptr<Texture> atlas_;
    float bakeSize_ = 40;
    float ascent_ = 0;
    float lineHeight_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
    Glyph fallback_;
};

}  // namespace pe
