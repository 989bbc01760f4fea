/*
 * Derives an object's rectangle and its map to screen pixels from those of its parent, starting at
 * a root whose frame follows the screen size. Classify gathers the components that ChildFrame
 * needs, and PartsCache keeps that result between layout passes. FrameNow works without the cache:
 * it recurses up to a root, or to the bare screen, and applies ChildFrame on the way back down.
 */
#include "engine/ui/layout_math.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/aspect_ratio.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events.h"
#include "engine/ui/selectable.h"
#include "engine/ui/widget.h"
#include "engine/ui/world_anchor.h"

namespace pe::ui_detail {

Parts Classify(const Object& object) {
    Parts p;
    for (const auto& c : object.components()) {
        if (c->destroying()) continue;
        if (auto* e = dynamic_cast<UIElement*>(c.get())) {
            uint32_t kind = e->uiKind();
            // The first live component of each kind wins. The static casts rely on uiKind, so a
            // class that reports a kind must derive from the matching type.
            if ((kind & UIElement::kWidgetKind) && !p.widget) p.widget = static_cast<Widget*>(e);
            if ((kind & UIElement::kCanvasKind) && !p.canvas) {
                p.canvas = static_cast<Canvas*>(e);
                p.root = dynamic_cast<UIRoot*>(e);
            }
            if ((kind & UIElement::kGroupKind) && !p.group) p.group = static_cast<CanvasGroup*>(e);
            if ((kind & UIElement::kFitterKind) && !p.fitter) p.fitter = static_cast<AspectRatioFitter*>(e);
            if ((kind & UIElement::kWorldAnchorKind) && !p.anchor) p.anchor = static_cast<WorldAnchor*>(e);
            if ((kind & UIElement::kSelectableKind) && !p.selectable)
                p.selectable = static_cast<Selectable*>(e);
        }
        if (!p.receiver && c->enabled() && dynamic_cast<const PointerReceiver*>(c.get())) p.receiver = true;
    }
    return p;
}

bool PartsCache::Current(const Entry& e, const Object& object) const {
    const auto& components = object.components();
    if (components.size() != e.components.size()) return false;
    // Order matters as well as membership, since Classify picks the first component of each kind.
    for (std::size_t i = 0; i < components.size(); ++i)
        if (components[i].get() != e.components[i] || e.lives[i].expired()) return false;
    return true;
}

Parts PartsCache::Get(const Object& object) {
    Entry& e = entries_[&object];
    e.stamp = stamp_;
    if (!Current(e, object)) {
        e.components.clear();
        e.lives.clear();
        e.receivers.clear();
        for (const auto& c : object.components()) {
            e.components.push_back(c.get());
            e.lives.emplace_back(c->LifeToken());
            if (!dynamic_cast<const UIElement*>(c.get()) && dynamic_cast<const PointerReceiver*>(c.get()))
                e.receivers.push_back(c.get());
        }
        e.parts = Classify(object);
    }
    // Enabled flags change without the components changing, so they are read afresh.
    Parts p = e.parts;
    // This replaces the receiver flag Classify found when the entry was built, which may be out of
    // date.
    p.receiver = p.selectable && p.selectable->enabled();
    for (const Component* c : e.receivers) p.receiver = p.receiver || c->enabled();
    return p;
}

void PartsCache::Sweep() {
    std::erase_if(entries_, [this](const auto& kv) { return kv.second.stamp != stamp_; });
    // Surviving entries now carry an old stamp, so each must be asked for again before the next
    // sweep to be kept.
    ++stamp_;
}

Frame RootFrame(const UIRoot& root, int screenWidth, int screenHeight) {
    float s = root.ScaleFor(screenWidth, screenHeight);
    // A 1920 by 1080 screen at scale 2 is 960 by 540 design units; the rectangle starts at (-480,
    // -270) and its origin lands on pixel (960, 540).
    Vec2 design = Vec2(static_cast<float>(screenWidth), static_cast<float>(screenHeight)) / s;
    Frame f;
    f.rect = {-design.x * 0.5f, -design.y * 0.5f, design.x, design.y};
    f.toScreen = Affine2D::Translate(Vec2(screenWidth, screenHeight) * 0.5f) * Affine2D::Scale(Vec2(s));
    f.scale = s;
    return f;
}

namespace {

// The turn about the object's z axis; the interface is flat, so turns about x and y are not shown.
float ZTurn(const Quat& q) {
    if (q.z == 0 && q.x == 0 && q.y == 0) return 0;
    return std::atan2(2 * (q.w * q.z + q.x * q.y), 1 - 2 * (q.y * q.y + q.z * q.z));
}

}  // namespace

Frame ChildFrame(const Object& o, const Parts& parts, const Frame& parent, bool* onScreen) {
    const Rect& pr = parent.rect;
    // These defaults make an object without a widget span its parent, so a plain object between
    // two widgets passes the parent's size on.
    Vec2 anchorMin{0, 0}, anchorMax{1, 1}, sizeDelta{0, 0}, pivot{0.5f, 0.5f};
    if (Widget* w = parts.widget) {
        // Drive is given the widget itself, so it runs before the anchors and size are read.
        if (parts.fitter && parts.fitter->enabled()) parts.fitter->Drive(*w, pr.size());
        anchorMin = w->anchorMin;
        anchorMax = w->anchorMax;
        sizeDelta = w->sizeDelta;
        pivot = w->pivot;
    }
    Vec2 lo = pr.min() + anchorMin * pr.size();
    Vec2 hi = pr.min() + anchorMax * pr.size();
    // In a parent spanning -100 to 100, anchors 0.25 and 0.75 give lo = -50 and hi = 50; a
    // sizeDelta of -20 makes the size 80. Equal anchors leave sizeDelta as the whole size.
    Vec2 size = (hi - lo) + sizeDelta;
    Vec2 at = lo + (hi - lo) * pivot + Vec2(o.localPosition());
    if (parts.anchor && parts.anchor->enabled()) {
        std::optional<Vec3> screen = parts.anchor->ScreenPoint();
        bool shown = screen && (screen->z >= 0 || !parts.anchor->hideBehindCamera);
        // The anchor's point replaces the position but not the size. It is in screen pixels, so it
        // goes back through the parent's map.
        if (screen) at = parent.toScreen.Inverse().Apply(Vec2(*screen));
        if (onScreen && !shown) *onScreen = false;
    }
    Frame f;
    f.rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    float turn = ZTurn(o.localRotation());
    Affine2D local = Affine2D::Translate(at);
    if (turn != 0) local = local * Affine2D::Rotate(turn);
    // Maps apply right to left: scale, turn about the pivot, then move into place. The scale field
    // below leaves localScale out.
    f.toScreen = parent.toScreen * local * Affine2D::Scale(Vec2(o.localScale()));
    f.scale = parent.scale;
    return f;
}

Frame FrameNow(const Object& o) {
    Parts parts = Classify(o);
    int w = o.world().platform().screenWidth(), h = o.world().platform().screenHeight();
    // A root ends the climb even when it has a parent of its own, matching the layout pass.
    if (parts.root) return RootFrame(*parts.root, w, h);
    Frame parent;
    if (o.parent()) {
        parent = FrameNow(*o.parent());
    } else {
        // Not under a root: the screen in pixels is the parent.
        parent.rect = {0, 0, static_cast<float>(w), static_cast<float>(h)};
    }
    return ChildFrame(o, parts, parent, nullptr);
}

}  // namespace pe::ui_detail
