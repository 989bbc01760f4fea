/*
 * Builds one vertex array and one index array for the interface, with batches marking consecutive
 * index ranges that share a texture and clip. Add calls Begin before it emits geometry, because
 * index counts are added to the last batch.
 */
#include "engine/render/ui_draw.h"

#include "engine/render/mesh.h"

namespace pe {

// The origin is the lower left corner, which has the larger y here. Pixels (10, 20) to (110, 70)
// give origin (10, 70), axisX (100, 0) and axisY (0, -50), so unit (0, 1) maps to (10, 20).
UiItem UiItem::Box(Vec2 min, Vec2 max, Color color) {
    UiItem item;
    item.origin = Vec2(min.x, max.y);
    item.axisX = Vec2(max.x - min.x, 0);
    item.axisY = Vec2(0, min.y - max.y);
    item.color = color;
    return item;
}

void UiDrawList::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
}

void UiDrawList::Begin(const std::shared_ptr<Texture>& texture, const UiItem& item) {
    // Only the last batch may be extended; joining an earlier one would draw the item beneath
    // things added since. Clip corners count only when clipping is on.
    if (!batches.empty()) {
        const UiBatch& b = batches.back();
        bool sameClip =
            b.clip == item.clip && (!item.clip || (b.clipMin == item.clipMin && b.clipMax == item.clipMax));
        if (b.texture == texture && sameClip) return;
    }
    UiBatch b;
    b.texture = texture;
    b.firstIndex = static_cast<uint32_t>(indices.size());
    b.clip = item.clip;
    b.clipMin = item.clipMin;
    b.clipMax = item.clipMax;
    batches.push_back(b);
}

void UiDrawList::Triangle(const UiItem& item, const std::array<Vec2, 3>& unit, uint32_t color) {
    auto base = static_cast<uint32_t>(vertices.size());
    for (const Vec2& p : unit) {
        // Sprite rectangles count up from the texture's bottom; the upload puts row 0 (the top) at v = 0.
        Vec2 uv(item.uvRect.x + p.x * item.uvRect.z, 1 - (item.uvRect.y + p.y * item.uvRect.w));
        vertices.push_back({item.Map(p), uv, color});
    }
    indices.insert(indices.end(), {base, base + 1, base + 2});
    batches.back().indexCount += 3;
}

void UiDrawList::Add(const UiItem& item, const Font* regular, const Font* bold) {
    if (item.color.w <= 0.0f) return;
    const uint32_t color = PackColor(item.color);
    if (!item.text.empty()) {
        // A bold label falls back to the regular font when there is no bold one; with neither,
        // nothing is drawn.
        const Font* font = item.bold && bold ? bold : regular;
        if (!font) return;
        Begin(font->atlas(), item);
        // Lay the text out in the rectangle's own pixels (y down), then map each glyph corner, so rotated
        // and scaled labels turn with their widget.
        const float w = glm::length(item.axisX), h = glm::length(item.axisY);
        if (w <= 0 || h <= 0) return;
        for (const GlyphQuad& q :
             font->Layout(item.text, item.fontPixels, Vec2(0), Vec2(w, h), item.placement)) {
            // Turns layout pixels into the item's y-up unit square: in a rectangle 40 high, y = 10
            // becomes 0.75.
            auto unit = [&](Vec2 px) { return Vec2(px.x / w, 1 - px.y / h); };
            auto base = static_cast<uint32_t>(vertices.size());
            vertices.push_back({item.Map(unit(q.min)), Vec2(q.uv.x, q.uv.y), color});
            vertices.push_back({item.Map(unit(Vec2(q.max.x, q.min.y))), Vec2(q.uv.z, q.uv.y), color});
            vertices.push_back({item.Map(unit(q.max)), Vec2(q.uv.z, q.uv.w), color});
            vertices.push_back({item.Map(unit(Vec2(q.min.x, q.max.y))), Vec2(q.uv.x, q.uv.w), color});
            // Corners run from upper left through upper right and lower right to lower left, and
            // both triangles share the first and third.
            indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
            batches.back().indexCount += 6;
        }
        return;
    }
    Begin(item.texture, item);
    if (item.triangles.empty()) {
        Triangle(item, {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1)}, color);
        Triangle(item, {Vec2(0, 0), Vec2(1, 1), Vec2(1, 0)}, color);
        return;
    }
    for (const auto& t : item.triangles) Triangle(item, t, color);
}

}  // namespace pe
