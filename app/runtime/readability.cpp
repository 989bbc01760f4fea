#include "app/runtime/readability.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/world.h"
#include "engine/render/ui_collect.h"
#include "engine/render/ui_draw.h"

namespace runtime {

namespace {

struct InkedText {
    std::string text;
    pe::Vec2 min, max;  // pixels, y down
    float pixels = 0;
    float Area() const { return std::max(0.0f, max.x - min.x) * std::max(0.0f, max.y - min.y); }
};

std::string Box(const InkedText& t) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.0f, %.0f)-(%.0f, %.0f)", t.min.x, t.min.y, t.max.x, t.max.y);
    return buf;
}

}  // namespace

std::vector<std::string> ReadabilityProblems(pe::World& world, int screenWidth, int screenHeight,
                                             const ReadabilityRules& rules) {
    std::vector<pe::UiItem> items;
    pe::CollectInterface(world, screenHeight, items);
    const auto font = pe::Font::Default();
    const auto bold = pe::Font::DefaultBold();
    std::vector<std::string> problems;
    if (!font) return {"no font to measure the interface's text with"};

    // Each text's inked box: the glyph quads the renderer would draw, inside the item's clip.
    std::vector<InkedText> texts;
    pe::UiDrawList list;
    for (const pe::UiItem& item : items) {
        if (item.text.empty() || item.color.w < 0.05f) continue;
        list.Clear();
        list.Add(item, font.get(), bold.get());
        if (list.vertices.empty()) continue;
        InkedText t{item.text, pe::Vec2(1e9f), pe::Vec2(-1e9f), item.fontPixels};
        for (const pe::UiVertex& v : list.vertices) {
            t.min = glm::min(t.min, v.position);
            t.max = glm::max(t.max, v.position);
        }
        if (item.clip) {
            t.min = glm::max(t.min, item.clipMin);
            t.max = glm::min(t.max, item.clipMax);
            if (t.max.x <= t.min.x || t.max.y <= t.min.y) continue;  // scrolled out of its view
        }
        texts.push_back(std::move(t));
    }

    const float minimum = rules.minimumPixelsAt720 * static_cast<float>(screenHeight) / 720.0f;
    constexpr float kSlack = 1;
    for (const InkedText& t : texts) {
        if (t.min.x < -kSlack || t.min.y < -kSlack || t.max.x > static_cast<float>(screenWidth) + kSlack ||
            t.max.y > static_cast<float>(screenHeight) + kSlack)
            problems.push_back("\"" + t.text + "\" runs off the screen at " + Box(t));
        if (t.pixels < minimum) {
            char buf[64];
            std::snprintf(buf, sizeof buf, " is %.1f px high (at least %.1f)", t.pixels, minimum);
            problems.push_back("\"" + t.text + "\"" + buf);
        }
    }
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const InkedText &a = texts[i], &b = texts[j];
            if (a.text == b.text) continue;  // a shadow or outline under its own text
            const pe::Vec2 lo = glm::max(a.min, b.min), hi = glm::min(a.max, b.max);
            if (hi.x <= lo.x || hi.y <= lo.y) continue;
            const float shared = (hi.x - lo.x) * (hi.y - lo.y);
            if (shared > rules.overlapShare * std::min(a.Area(), b.Area()))
                problems.push_back("\"" + a.text + "\" " + Box(a) + " runs into \"" + b.text + "\" " +
                                   Box(b));
        }
    return problems;
}

}  // namespace runtime
