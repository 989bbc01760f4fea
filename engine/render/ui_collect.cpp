/*
 * Turns laid-out widgets and immediate-mode commands into flat draw items in screen pixels.
 * Widgets arrive with y up, so their points, axes and clip rectangles are flipped here, while
 * command rectangles are taken as y down already. A widget gives at most one item and a command up
 * to three, appended in painting order. Sprites are resolved to textures through the world's
 * resources on the way.
 */
#include "engine/render/ui_collect.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/render/texture.h"
#include "engine/ui/fill_geometry.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget.h"

namespace pe {

namespace {

// The alignment's value is split three to a row: 5 gives 5 % 3 = 2 and 5 / 3 = 1.
TextPlacement PlacementOf(TextAlignment a, bool wrap) {
    int i = static_cast<int>(a);
    return TextPlacement{i % 3, i / 3, wrap};
}

// The layout's screen is y up from the bottom left; the renderer's interface pixels are y down.
Vec2 Flip(Vec2 p, float screenHeight) { return Vec2(p.x, screenHeight - p.y); }

// Flipping y swaps the edges, so yMax gives the minimum: on a screen 720 high, a clip from y 100
// to 300 becomes 420 to 620.
void SetClip(UiItem& item, const WidgetLayout& l, float screenHeight) {
    if (!l.clipped) return;
    item.clip = true;
    item.clipMin = Vec2(l.clipRect.xMin(), screenHeight - l.clipRect.yMax());
    item.clipMax = Vec2(l.clipRect.xMax(), screenHeight - l.clipRect.yMin());
}

void SetSprite(UiItem& item, World& world, const Sprite* sprite) {
    if (!sprite || sprite->texture.empty()) return;
    item.texture = world.resources().Load<Texture>(sprite->texture);
    item.uvRect = sprite->uvRect;
}

// Shrinks the item's rectangle about its centre to the sprite's width / height.
void KeepAspect(UiItem& item, float aspect) {
    // Only the side that is too long shrinks: at aspect 1, a 200 by 100 item has axisX scaled by 1
    // * 100 / 200 = 0.5. Lengths are measured along the axes, so a turned item works too.
    const float w = glm::length(item.axisX), h = glm::length(item.axisY);
    if (w <= 0 || h <= 0 || aspect <= 0) return;
    const Vec2 centre = item.Map(Vec2(0.5f));
    if (w / h > aspect) {
        item.axisX *= aspect * h / w;
    } else {
        item.axisY *= w / aspect / h;
    }
    item.origin = centre - (item.axisX + item.axisY) * 0.5f;
}

void AddWidget(World& world, const Widget& w, float screenHeight, std::vector<UiItem>& out) {
    const WidgetLayout& l = w.layout();
    UiItem item;
    // Map the unit square to the local rectangle, then through the layout to the screen.
    const Vec2 lo = l.toScreen.Apply(Vec2(l.rect.xMin(), l.rect.yMin()));
    item.origin = Flip(lo, screenHeight);
    // Edges are directions, so only their y changes sign, without the screen height that Flip adds
    // to points.
    Vec2 ax = l.toScreen.ApplyVector(Vec2(l.rect.width, 0));
    Vec2 ay = l.toScreen.ApplyVector(Vec2(0, l.rect.height));
    item.axisX = Vec2(ax.x, -ax.y);
    item.axisY = Vec2(ay.x, -ay.y);
    item.color = l.color;
    item.widget = &w;
    SetClip(item, l, screenHeight);
    if (auto* label = dynamic_cast<const Label*>(&w)) {
        if (label->text.empty()) return;
        item.text = label->text;
        item.fontPixels = static_cast<float>(label->fontSize) * l.scale;
        item.bold =
            label->fontStyle == Label::FontStyle::Bold || label->fontStyle == Label::FontStyle::BoldItalic;
        item.placement = PlacementOf(label->alignment, label->wrap);
        out.push_back(std::move(item));
    } else if (auto* image = dynamic_cast<const Image*>(&w)) {
        SetSprite(item, world, image->sprite.get());
        if (image->preserveAspect && image->sprite && image->sprite->size.y > 0)
            KeepAspect(item, image->sprite->aspect());
        if (image->type == Image::Type::Filled) {
            item.triangles = FillTriangles(*image);
            // An empty triangle list in an item means the whole rectangle, so an image filled to
            // nothing must be dropped or it would show in full.
            if (item.triangles.empty()) return;
        }
        out.push_back(std::move(item));
    }
}

void AddCommand(World& world, const GUICommand& c, std::vector<UiItem>& out) {
    const Vec2 mn(c.rect.x, c.rect.y), mx(c.rect.x + c.rect.width, c.rect.y + c.rect.height);
    if (c.kind == GUICommand::Kind::Button && c.style.background) {
        Color box = c.pressed ? Color(0.35f, 0.35f, 0.35f, 0.85f) : Color(0.15f, 0.15f, 0.15f, 0.75f);
        box.w *= c.color.w;
        out.push_back(UiItem::Box(mn, mx, box));
    }
    if (c.texture) {
        UiItem item = UiItem::Box(mn, mx, c.color);
        if (c.angleDegrees != 0) {
            // Pixels run y down, so a turn that looks counter-clockwise maps x to (cos, -sin).
            const float a = c.angleDegrees * kDegToRad, cs = std::cos(a), sn = std::sin(a);
            // At 90 degrees (100, 0) becomes (0, -100), which points up the screen.
            auto turn = [&](Vec2 v) { return Vec2(v.x * cs + v.y * sn, -v.x * sn + v.y * cs); };
            const Vec2 centre = (mn + mx) * 0.5f;
            item.axisX = turn(item.axisX);
            item.axisY = turn(item.axisY);
            // Turning the axes alone would swing the box about its origin, so the origin is worked
            // out again from the fixed centre.
            item.origin = centre - (item.axisX + item.axisY) * 0.5f;
        }
        SetSprite(item, world, c.texture.get());
        out.push_back(std::move(item));
    }
    if (!c.text.empty()) {
        UiItem item = UiItem::Box(mn, mx, c.style.textColor * c.color);
        item.text = c.text;
        item.fontPixels = c.style.fontSize > 0 ? static_cast<float>(c.style.fontSize) : 16.0f;
        item.bold = c.style.bold;
        TextAlignment a = c.style.alignment;
        // Button captions are centred whatever alignment the style asks for.
        if (c.kind == GUICommand::Kind::Button) a = TextAlignment::MiddleCenter;
        item.placement = PlacementOf(a, c.style.wordWrap);
        out.push_back(std::move(item));
    }
}

}  // namespace

// Items are added to what `out` already holds. They keep raw widget pointers, which must not be
// followed once the widgets are gone.
void CollectInterface(World& world, int screenHeight, std::vector<UiItem>& out) {
    auto* ui = world.Service<UISystem>();
    if (!ui) return;
    const auto h = static_cast<float>(screenHeight);
    for (const Ref<Widget>& ref : ui->drawList())
        if (const Widget* w = ref.Get(); w && w->visible()) AddWidget(world, *w, h, out);
    for (const GUICommand& c : ui->guiCommands()) AddCommand(world, c, out);
}

}  // namespace pe
