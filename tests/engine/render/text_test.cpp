/*
 * Checks the way from bytes to placed glyphs: decoding UTF-8, finding and measuring characters,
 * breaking lines and aligning them in a rectangle. Decoding needs no font. The other tests share a
 * fixture that loads the default font and skips them when there is none.
 */
#include <gtest/gtest.h>

#include "engine/render/font.h"

namespace {

struct Utf8Case {
    std::string bytes;
    std::u32string expect;
    const char* what;
};

TEST(Text, Utf8DecodesAndReplacesMalformedSequences) {
    // In the malformed cases each rejected byte gives its own U+FFFD: the surrogate's three bytes
    // give three, the two bytes of the cut sequence two. The stray byte's literal is split because
    // \xFF would otherwise take the following b as another hex digit.
    for (const Utf8Case& c : {Utf8Case{"Hunt", U"Hunt", "ascii"},
                              Utf8Case{"\xD0\x9E\xD1\x85\xD0\xBE\xD1\x82\xD0\xB0", U"Охота", "cyrillic"},
                              Utf8Case{"\xE2\x82\xAC", U"€", "three bytes"},
                              Utf8Case{"a\xFF"
                                       "b",
                                       U"a\uFFFDb", "stray byte"},
                              Utf8Case{"\xC0\xAF", U"\uFFFD\uFFFD", "overlong slash"},
                              Utf8Case{"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD", "surrogate"},
                              Utf8Case{"ok\xE2\x82", U"ok\uFFFD\uFFFD", "cut short"}}) {
        EXPECT_EQ(pe::DecodeUtf8(c.bytes), c.expect) << c.what;
    }
}

class FontTest : public ::testing::Test {
  protected:
    void SetUp() override {
        font = pe::Font::Default();
        // A skip in SetUp keeps the test body from running, so the tests may use font without a
        // check.
        if (!font) GTEST_SKIP() << "DejaVu Sans is not installed";
    }
    std::shared_ptr<pe::Font> font;
};

TEST_F(FontTest, BakesLatinAndCyrillic) {
    for (char32_t c : std::u32string(U"AZaz09ÄÖüßéçŁłОхотаЁёЇїҐґ€№…"))
        EXPECT_TRUE(font->Has(c)) << "U+" << std::hex << static_cast<uint32_t>(c);
    EXPECT_FALSE(font->Has(U'漢'));
    // A missing character still takes room (the replacement box), so text never collapses.
    EXPECT_GT(font->MeasureWidth(U"漢", 20), 0);
    // Width scales with the size.
    EXPECT_NEAR(font->MeasureWidth(U"Hunt", 40), 2 * font->MeasureWidth(U"Hunt", 20), 0.01f);
}

TEST_F(FontTest, WrapsAtSpacesAndKeepsLongWordsWhole) {
    // Wide enough for the first word with a fifth to spare, too narrow for that word and the next
    // together.
    const float w = font->MeasureWidth(U"Primeval", 20) * 1.2f;
    auto lines = font->BreakLines(U"Primeval Hunt is on", 20, w, true);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], U"Primeval");
    for (const auto& l : lines) EXPECT_LE(font->MeasureWidth(l, 20), w + 0.01f);
    // No space to break at, so the word overruns the 5 pixels in one piece.
    EXPECT_EQ(font->BreakLines(U"Unbreakableword", 20, 5, true),
              std::vector<std::u32string>{U"Unbreakableword"});
    // Wrapping is off and the width is ample, so the line feed alone makes the second line.
    EXPECT_EQ(font->BreakLines(U"a\nb", 20, 1000, false).size(), 2u);
}

TEST_F(FontTest, LayoutHonoursAlignment) {
    const pe::Vec2 at(100, 50), size(300, 80);
    struct Case {
        int h, v;
    };
    for (Case c : {Case{0, 0}, Case{1, 1}, Case{2, 2}}) {
        auto quads = font->Layout("Hunt", 24, at, size, pe::TextPlacement{c.h, c.v, false});
        ASSERT_EQ(quads.size(), 4u);
        float left = quads.front().min.x, right = quads.back().max.x, top = 1e9f, bottom = -1e9f;
        // Glyphs differ in height, so the top and bottom need all quads, while left and right come
        // from the first and last.
        for (const auto& q : quads) top = std::min(top, q.min.y), bottom = std::max(bottom, q.max.y);
        EXPECT_GE(left, at.x - 2);
        EXPECT_LE(right, at.x + size.x + 2);
        // The gap between the text and the edge it is aligned to. Centred text has no such edge,
        // so it gets 0 here and its midpoint is compared below.
        const float slackX = c.h == 0 ? left - at.x : c.h == 2 ? at.x + size.x - right : 0;
        EXPECT_LT(slackX, 4) << "horizontal " << c.h;
        if (c.h == 1) {
            EXPECT_NEAR((left + right) / 2, at.x + size.x / 2, 4);
        }
        const float slackY = c.v == 0 ? top - at.y : c.v == 2 ? at.y + size.y - bottom : 0;
        EXPECT_LT(slackY, 12) << "vertical " << c.v;
    }
}

}  // namespace
