/*
 * Measures the interface as it would be drawn and returns a message for each thing that makes it
 * hard to read. Each collected item goes through a draw list, and the bounds of its vertices, cut
 * to its clip, become its box. The boxes feed two lists: one entry per item in draw order for the
 * panel check, and the visible texts alone for the text checks. Texts are tested singly against
 * the screen and the minimum size, then in pairs for overlap, and panels come last. Problems
 * accumulate, so one call reports them all.
 */
#include "app/runtime/readability.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/ui_collect.h"
#include "engine/render/ui_draw.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"

namespace runtime {

namespace {

struct InkedText {
    std::string text;
    const pe::Widget* widget = nullptr;
    pe::Vec2 min, max;  // pixels, y down
    // Copied from the item's fontPixels, not measured from the box.
    float pixels = 0;
    // Each side is clamped at zero, since two negative sides of an inverted box would multiply to
    // a positive area.
    float Area() const { return std::max(0.0f, max.x - min.x) * std::max(0.0f, max.y - min.y); }
};

std::string Box(pe::Vec2 min, pe::Vec2 max) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.0f, %.0f)-(%.0f, %.0f)", min.x, min.y, max.x, max.y);
    return buf;
}
std::string Box(const InkedText& t) { return Box(t.min, t.max); }

// What a drawn item covers on the screen (pixels, y down): a text its ink, anything else its rectangle.
struct Covered {
    // Null when the item was drawn by no widget.
    const pe::Widget* widget = nullptr;
    std::string name;
    pe::Vec2 min, max;
};

// An object Title showing Shop becomes Title "Shop"; an item without text gets the object's name
// alone.
std::string NameOf(const pe::Widget* w, const std::string& text) {
    std::string name = w ? w->object().name : "a drawn command";
    if (!text.empty()) name += " \"" + text + "\"";
    return name;
}

// The walk starts at the parent, so a panel does not count as below itself; a null widget is below
// nothing.
bool Below(const pe::Widget* w, const pe::Object& ancestor) {
    for (const pe::Object* o = w ? w->object().parent() : nullptr; o; o = o->parent())
        if (o == &ancestor) return true;
    return false;
}

// The widget test comes first because CheckPanels dereferences the panel's widget without asking
// again.
bool IsOpenPanel(const pe::UiItem& item) {
    if (!item.widget || !item.text.empty() || item.color.w < 0.3f) return false;
    if (!dynamic_cast<const pe::Image*>(item.widget)) return false;
    const std::string& name = item.widget->object().name;
    // The length test keeps size() - 5 from wrapping round on short names. MenuPanel has 9
    // characters, so the comparison starts at 4.
    return name.size() >= 5 && name.compare(name.size() - 5, 5, "Panel") == 0;
}

// Widgets below an open panel stay inside its frame; nothing from elsewhere is drawn over it.
void CheckPanels(const std::vector<pe::UiItem>& items, const std::vector<Covered>& covered,
                 std::vector<std::string>& problems) {
    constexpr float kSlack = 2;
    for (std::size_t p = 0; p < items.size(); ++p) {
        if (!IsOpenPanel(items[p])) continue;
        // The same index serves both lists only because covered has an entry for every item,
        // skipped or not.
        const Covered& panel = covered[p];
        const pe::Object& frame = panel.widget->object();
        for (std::size_t i = 0; i < items.size(); ++i) {
            const Covered& c = covered[i];
            // An item with no vertices still has its inverted starting box, so the size tests drop
            // it here.
            if (i == p || items[i].color.w < 0.05f || c.max.x <= c.min.x || c.max.y <= c.min.y) continue;
            // Descendants are held to the frame whatever their draw order, and the continue keeps
            // them from being reported as drawn over their own panel.
            if (Below(c.widget, frame)) {
                if (c.min.x < panel.min.x - kSlack || c.min.y < panel.min.y - kSlack ||
                    c.max.x > panel.max.x + kSlack || c.max.y > panel.max.y + kSlack)
                    problems.push_back(c.name + " " + Box(c.min, c.max) + " reaches outside its panel " +
                                       panel.name + " " + Box(panel.min, panel.max));
                continue;
            }
            if (i < p) continue;  // drawn before the panel: under it
            const pe::Vec2 lo = glm::max(c.min, panel.min), hi = glm::min(c.max, panel.max);
            // The overlap must exceed the slack on both axes: a strip 1 pixel wide and 300 high
            // passes.
            if (hi.x - lo.x > kSlack && hi.y - lo.y > kSlack)
                problems.push_back(c.name + " " + Box(c.min, c.max) + " is drawn over the open panel " +
                                   panel.name + " " + Box(panel.min, panel.max));
        }
    }
}

}  // namespace

std::vector<std::string> ReadabilityProblems(pe::World& world, int screenWidth, int screenHeight,
                                             const ReadabilityRules& rules) {
    std::vector<pe::UiItem> items;
    pe::CollectInterface(world, screenHeight, items);
    const auto font = pe::Font::Default();
    const auto bold = pe::Font::DefaultBold();
    std::vector<std::string> problems;
    // Returned as a problem, because an empty list would tell the caller that everything reads.
    if (!font) return {"no font to measure the interface's text with"};

    // Each text's inked box: the glyph quads the renderer would draw, inside the item's clip.
    std::vector<InkedText> texts;
    std::vector<Covered> covered;  // one per item, in draw order
    pe::UiDrawList list;
    for (const pe::UiItem& item : items) {
        // Added before any of the skips below, which keeps covered in step with items.
        Covered& c = covered.emplace_back();
        c.widget = item.widget;
        c.name = NameOf(item.widget, item.text);
        // The list is reused, so without this the box would take in the items before it.
        list.Clear();
        list.Add(item, font.get(), bold.get());
        // Starts inverted, so the first vertex sets both corners and an item without vertices
        // stays empty.
        c.min = pe::Vec2(1e9f);
        c.max = pe::Vec2(-1e9f);
        for (const pe::UiVertex& v : list.vertices) {
            c.min = glm::min(c.min, v.position);
            c.max = glm::max(c.max, v.position);
        }
        if (item.clip) {
            c.min = glm::max(c.min, item.clipMin);
            c.max = glm::min(c.max, item.clipMax);
        }
        if (item.text.empty() || item.color.w < 0.05f || list.vertices.empty()) continue;
        if (c.max.x <= c.min.x || c.max.y <= c.min.y) continue;  // scrolled out of its view
        texts.push_back(InkedText{item.text, item.widget, c.min, c.max, item.fontPixels});
    }

    // With the default of 12, a screen 1080 high asks for 18 pixels and one 360 high for 6.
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
            // Measured against the smaller box, so a small label under a big title counts. With
            // areas of 1000 and 400 and a share of 0.2, more than 80 shared square pixels is a
            // problem.
            if (shared > rules.overlapShare * std::min(a.Area(), b.Area()))
                problems.push_back("\"" + a.text + "\" " + Box(a) + " runs into \"" + b.text + "\" " +
                                   Box(b));
        }
    CheckPanels(items, covered, problems);
    return problems;
}

}  // namespace runtime
