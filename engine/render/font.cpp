// The only file that sees stb_truetype.
#include "engine/render/font.h"

#include <stb/stb_rect_pack.h>
#include <stb/stb_truetype.h>

#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>

#include "engine/core/log.h"

namespace pe {

// Reads one sequence per pass: the lead byte gives the length, each continuation byte adds six
// bits. Bytes E2 82 AC have length 3 and go 0x2, 0x82, 0x20AC, the euro sign. On malformed input
// it emits U+FFFD and moves on by a single byte, so the overlong pair C0 80 yields two of them:
// one for the form, one for the stray 80.
std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        // Length 0 marks a byte that cannot start a sequence, such as a continuation byte (0x80 to
        // 0xBF). The size test below also rejects a sequence cut off by the end of the text,
        // before its bytes are read.
        int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        if (len == 0 || i + len > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask drops the length bits of the lead byte: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four.
        char32_t cp = len == 1 ? b : b & (0xFF >> (len + 1));
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (c & 0x3F);
        }
        // Overlong forms and surrogates are malformed, not alternative spellings.
        static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
        if (!ok || cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += len;
    }
    return out;
}

namespace {

// A run of consecutive code points: {0x20, 0x5F} covers 0x20 to 0x7E.
struct Range {
    int first, count;
};
// Latin, Latin-1, Latin Extended-A, Cyrillic (with the Ukrainian letters), dashes, quotes, bullet, ellipsis,
// euro, numero sign and the replacement character.
constexpr Range kRanges[] = {{0x20, 0x5F}, {0xA0, 0x60},  {0x100, 0x80}, {0x400, 0x60},
                             {0x490, 0x2}, {0x2013, 0x2}, {0x2018, 0x7}, {0x2022, 1},
                             {0x2026, 1},  {0x20AC, 1},   {0x2116, 1},   {0xFFFD, 1}};
constexpr int kAtlasSize = 1024;

}  // namespace

std::shared_ptr<Font> Font::Load(const std::string& path, float bakePixelHeight) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error(Fmt("font: cannot open {}; text will not be drawn", path));
        return nullptr;
    }
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto font = FromMemory(std::move(bytes), bakePixelHeight);
    if (!font) Log::Error(Fmt("font: {} is not a usable TrueType font; text will not be drawn", path));
    return font;
}

// Works in two passes over kRanges: the first packs and rasterises the glyphs, the second turns
// the packed slots into Glyph entries. Both must walk the ranges in the same order, since a slot
// is matched to its code point only by position. info points into ttf, so ttf has to outlive its
// last use here; the finished Font keeps nothing of it.
std::shared_ptr<Font> Font::FromMemory(std::vector<unsigned char> ttf, float bakePixelHeight) {
    stbtt_fontinfo info;
    if (ttf.size() < 12 || !stbtt_InitFont(&info, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0)))
        return nullptr;

    // One coverage byte per texel. The pack below leaves one texel of padding between glyphs, so
    // that filtered sampling does not pick up a neighbour.
    std::vector<unsigned char> coverage(static_cast<std::size_t>(kAtlasSize) * kAtlasSize);
    stbtt_pack_context pack;
    if (!stbtt_PackBegin(&pack, coverage.data(), kAtlasSize, kAtlasSize, 0, 1, nullptr)) return nullptr;
    std::vector<stbtt_packedchar> packed;
    std::size_t total = 0;
    for (const Range& r : kRanges) total += static_cast<std::size_t>(r.count);
    // Sized in full before the loop takes addresses into it; growing it later would leave
    // chardata_for_range dangling.
    packed.resize(total);
    std::vector<stbtt_pack_range> ranges;
    std::size_t at = 0;
    for (const Range& r : kRanges) {
        stbtt_pack_range pr{};
        pr.font_size = bakePixelHeight;
        pr.first_unicode_codepoint_in_range = r.first;
        pr.num_chars = r.count;
        pr.chardata_for_range = &packed[at];
        ranges.push_back(pr);
        at += static_cast<std::size_t>(r.count);
    }
    int ok = stbtt_PackFontRanges(&pack, ttf.data(), 0, ranges.data(), static_cast<int>(ranges.size()));
    stbtt_PackEnd(&pack);
    if (!ok) Log::Warning("font: the atlas is full; some characters will show as boxes");

    // The constructor is private, which rules out make_shared.
    std::shared_ptr<Font> font(new Font());
    font->bakeSize_ = bakePixelHeight;
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    // This scale makes ascent minus descent equal bakePixelHeight. Descent is normally negative,
    // so subtracting it adds the part below the baseline; with no line gap, lineHeight_ comes out
    // equal to the bake size.
    float scale = stbtt_ScaleForPixelHeight(&info, bakePixelHeight);
    font->ascent_ = static_cast<float>(ascent) * scale;
    font->lineHeight_ = static_cast<float>(ascent - descent + gap) * scale;

    auto atlas = std::make_shared<Texture>(kAtlasSize, kAtlasSize, 0xFFFFFF00u);
    atlas->name = "font atlas";
    auto& px = atlas->EditPixels();
    // Coverage and atlas have the same width and row order, so byte i of one is the alpha of pixel
    // i in the other.
    for (std::size_t i = 0; i < coverage.size(); ++i) px[i * 4 + 3] = coverage[i];
    font->atlas_ = atlas;

    const float inv = 1.0f / kAtlasSize;
    at = 0;
    for (const Range& r : kRanges) {
        // The slot index advances in the loop header, so that a skipped code point still uses up
        // its slot and later glyphs stay paired with theirs.
        for (int k = 0; k < r.count; ++k, ++at) {
            const char32_t cp = static_cast<char32_t>(r.first + k);
            // The pack keeps slots for code points the face lacks; skip them so the fallback shows instead.
            if (stbtt_FindGlyphIndex(&info, static_cast<int>(cp)) == 0 && cp != 0x20) continue;
            const stbtt_packedchar& p = packed[at];
            Glyph g;
            g.uv = Vec4(p.x0 * inv, p.y0 * inv, p.x1 * inv, p.y1 * inv);
            g.offset = Vec2(p.xoff, p.yoff);
            g.size = Vec2(p.xoff2 - p.xoff, p.yoff2 - p.yoff);
            g.advance = p.xadvance;
            font->glyphs_[cp] = g;
        }
    }
    // With neither U+FFFD nor a question mark in the face, fallback_ stays a default Glyph: no
    // size and no advance, so unknown characters vanish from the text.
    auto fb = font->glyphs_.find(0xFFFD);
    if (fb == font->glyphs_.end()) fb = font->glyphs_.find('?');
    if (fb != font->glyphs_.end()) font->fallback_ = fb->second;
    return font;
}

namespace {

// The two default fonts and the threads that may be baking them. One object, so that its destructor
// waits for the bakers before the fonts go.
struct DefaultFonts {
    std::once_flag regularOnce, boldOnce, warmOnce;
    std::shared_ptr<Font> regular, bold;
    std::vector<std::thread> bakers;
    ~DefaultFonts() {
        for (std::thread& t : bakers)
            if (t.joinable()) t.join();
    }
};

DefaultFonts& Defaults() {
    static DefaultFonts fonts;
    return fonts;
}

}  // namespace

// A caller that arrives while another thread is baking blocks in call_once until the font is
// ready, so it is baked once and seen complete. A failed Load returns nullptr without throwing,
// which still uses up the flag: the file is not tried again.
std::shared_ptr<Font> Font::Default() {
    DefaultFonts& d = Defaults();
    std::call_once(d.regularOnce,
                   [&] { d.regular = Load("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"); });
    return d.regular;
}

std::shared_ptr<Font> Font::DefaultBold() {
    DefaultFonts& d = Defaults();
    std::call_once(d.boldOnce,
                   [&] { d.bold = Load("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"); });
    return d.bold;
}

// The threads go through Default and DefaultBold, and so share their once flags with callers that
// do not wait for the warm-up. Their handles stay in bakers for the destructor to join.
void Font::WarmDefaults() {
    DefaultFonts& d = Defaults();
    std::call_once(d.warmOnce, [&] {
        d.bakers.emplace_back([] { Default(); });
        d.bakers.emplace_back([] { DefaultBold(); });
    });
}

const Glyph& Font::Find(char32_t cp) const {
    auto it = glyphs_.find(cp);
    return it == glyphs_.end() ? fallback_ : it->second;
}

// Sums the advances at bake size and scales once at the end: two advances of 20 baked at 40 and
// drawn at 10 measure 10 pixels. A newline would count as a fallback glyph, so split the text
// first.
float Font::MeasureWidth(std::u32string_view text, float pixelSize) const {
    float w = 0;
    for (char32_t c : text) w += Find(c).advance;
    return w * pixelSize / bakeSize_;
}

// Splits at newlines, then wraps each paragraph that is too wide. Empty text gives one empty line,
// and a trailing newline adds one. With 10 pixels per character and a width of 50, "aa bb cc"
// becomes "aa bb" and "cc".
std::vector<std::u32string> Font::BreakLines(std::u32string_view text, float pixelSize, float maxWidth,
                                             bool wrap) const {
    std::vector<std::u32string> lines;
    std::size_t start = 0;
    while (true) {
        std::size_t nl = text.find(U'\n', start);
        std::u32string_view para = text.substr(start, nl == std::u32string_view::npos ? nl : nl - start);
        if (!wrap || MeasureWidth(para, pixelSize) <= maxWidth) {
            lines.emplace_back(para);
        } else {
            // Greedy: take words while they fit; a word longer than the line stands on a line of its own.
            std::u32string line;
            std::size_t i = 0;
            while (i < para.size()) {
                std::size_t sp = para.find(U' ', i);
                std::u32string_view word = para.substr(i, sp == std::u32string_view::npos ? sp : sp - i);
                std::u32string candidate =
                    line.empty() ? std::u32string(word) : line + U' ' + std::u32string(word);
                // The test for an empty line lets the first word in however wide it is; without it
                // an overlong word would be preceded by a blank line.
                if (!line.empty() && MeasureWidth(candidate, pixelSize) > maxWidth) {
                    lines.push_back(line);
                    line = std::u32string(word);
                } else {
                    line = std::move(candidate);
                }
                if (sp == std::u32string_view::npos) break;
                // For a trailing space this reaches the end of the paragraph and the loop stops,
                // so a wrapped paragraph loses that space.
                i = sp + 1;
            }
            lines.push_back(line);
        }
        if (nl == std::u32string_view::npos) break;
        start = nl + 1;
    }
    return lines;
}

std::vector<GlyphQuad> Font::Layout(std::string_view utf8, float pixelSize, Vec2 rectMin, Vec2 rectSize,
                                    TextPlacement placement) const {
    std::vector<GlyphQuad> quads;
    const std::u32string text = DecodeUtf8(utf8);
    const auto lines = BreakLines(text, pixelSize, rectSize.x, placement.wrap);
    const float k = pixelSize / bakeSize_;
    const float lineH = lineHeight_ * k;
    const float blockH = lineH * static_cast<float>(lines.size());
    float top = rectMin.y;
    // Two lines of 20 in a rectangle 100 high start 30 down. A block taller than the rectangle
    // gets a negative shift and sticks out on both sides; nothing is clipped here.
    if (placement.vertical == 1) top += (rectSize.y - blockH) * 0.5f;
    if (placement.vertical == 2) top += rectSize.y - blockH;
    for (std::size_t li = 0; li < lines.size(); ++li) {
        const auto& line = lines[li];
        float w = MeasureWidth(line, pixelSize);
        float x = rectMin.x;
        if (placement.horizontal == 1) x += (rectSize.x - w) * 0.5f;
        if (placement.horizontal == 2) x += rectSize.x - w;
        // Whole pixels keep small text crisp.
        x = std::round(x);
        // Only the line's start and its baseline are rounded. The pen keeps its fractions between
        // glyphs, so rounding errors do not add up along the line.
        const float baseline = std::round(top + lineH * static_cast<float>(li) + ascent_ * k);
        for (char32_t c : line) {
            const Glyph& g = Find(c);
            // Glyphs without a bitmap, such as the space, give no quad but still move the pen.
            if (g.size.x > 0 && g.size.y > 0) {
                Vec2 mn(x + g.offset.x * k, baseline + g.offset.y * k);
                quads.push_back(GlyphQuad{mn, mn + g.size * k, g.uv});
            }
            x += g.advance * k;
        }
    }
    return quads;
}

}  // namespace pe
