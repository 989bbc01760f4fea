// The layout pass: every root's tree, depth first, siblings by draw order, into draw batches by canvas
// sorting order.
#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_math.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"

namespace pe {

using ui_detail::Frame;
using ui_detail::Parts;

// One walk over the roots' trees. Root seeds a Context; Visit copies it for each object, changes
// the copy and hands that to the children, so a group, clip or canvas affects its subtree and not
// its siblings. The result is the list of batches, which UISystem::Layout sorts and flattens into
// drawList_.
struct LayoutPass {
    struct Batch {
        int sortingOrder = 0;
        std::vector<Widget*> widgets;
    };
    struct Context {
        Frame frame;
        float alpha = 1;
        bool blocks = true;
        bool interactable = true;
        bool hidden = false;
        bool clipped = false;
        Rect clip;
        // An index, not a pointer, because batches grows during the walk and may move its
        // elements.
        std::size_t batch = 0;
    };

    ui_detail::PartsCache& parts;
    int screenWidth = 0, screenHeight = 0;
    std::vector<Batch> batches;
    // The children waiting to be visited, for every level of the walk at once (one allocation a pass).
    std::vector<std::pair<Object*, Parts>> pending;

    void Root(UIRoot& root) {
        Object& o = root.object();
        if (!o.activeInHierarchy() || !root.enabled()) return;
        batches.push_back({root.sortingOrder, {}});
        Context c;
        c.frame = ui_detail::RootFrame(root, screenWidth, screenHeight);
        c.batch = batches.size() - 1;
        Visit(o, parts.Get(o), c, true);
    }

    void Visit(Object& o, const Parts& p, const Context& parent, bool isRoot) {
        if (!o.activeInHierarchy() || o.destroying()) return;
        if (!isRoot && p.root) return;  // a root inside another tree is laid out as a root of its own
        if (p.canvas && !p.canvas->enabled()) return;

        Context c = parent;
        if (!isRoot) {
            bool onScreen = true;
            c.frame = ui_detail::ChildFrame(o, p, parent.frame, &onScreen);
            c.hidden = c.hidden || !onScreen;
        }
        if (p.group && p.group->enabled()) {
            // Ignoring the parents resets the group state alone; hidden and the clip still come
            // from above. The group's own values apply afterwards: alpha 0.5 under a parent's 0.5
            // gives 0.25, or 0.5 when the parent is ignored.
            if (p.group->ignoreParentGroups) {
                c.alpha = 1;
                c.blocks = true;
                c.interactable = true;
            }
            c.alpha *= Clamp01(p.group->alpha);
            c.blocks = c.blocks && p.group->blocksRaycasts;
            c.interactable = c.interactable && p.group->interactable;
        }
        // From here the subtree fills a new batch, which its sorting order can place before or
        // after that of the enclosing tree. Frame, alpha and clip are still inherited.
        if (!isRoot && p.canvas && p.canvas->overrideSorting) {
            batches.push_back({p.canvas->sortingOrder, {}});
            c.batch = batches.size() - 1;
        }
        if (Widget* w = p.widget) {
            WidgetLayout& L = w->layout_;
            L.toScreen = c.frame.toScreen;
            L.rect = c.frame.rect;
            L.screenRect = BoundingRect(MapCorners(L.toScreen, L.rect));
            L.scale = c.frame.scale;
            L.clipped = c.clipped;
            L.clipRect = c.clip;
            L.groupAlpha = c.alpha;
            Color color = w->color;
            if (const Selectable* sel = p.selectable)
                color *= sel->TintFor(c.interactable && sel->interactable && sel->isActiveAndEnabled());
            color.w *= c.alpha;
            L.color = color;
            L.visible = w->enabled() && !c.hidden && c.alpha > 0;
            // A widget with raycastTarget off can still be hit if its object has an enabled
            // receiver.
            L.hittable = L.visible && c.blocks && (w->raycastTarget || p.receiver);
            L.drawIndex = -1;
            if (L.visible) batches[c.batch].widgets.push_back(w);
            // The clip starts with the children, as this widget's own layout is already filled in.
            // Nested clips intersect, and a turned widget clips to its screen bounding box.
            if (w->clipChildren) {
                c.clip = c.clipped ? c.clip.Intersect(L.screenRect) : L.screenRect;
                c.clipped = true;
            }
        }

        const auto& children = o.children();
        if (children.empty()) return;
        // This level uses the slots from first to last. Deeper visits append behind them and
        // shrink the list back before returning, so these indices stay valid even when the storage
        // moves.
        const std::size_t first = pending.size();
        bool ordered = false;
        for (Object* child : children) {
            if (!child->activeInHierarchy()) continue;
            pending.emplace_back(child, parts.Get(*child));
            if (pending.back().second.widget && pending.back().second.widget->drawOrder != 0) ordered = true;
        }
        const std::size_t last = pending.size();
        // The stable sort keeps child order among equals: draw orders 0, 1, 0 are visited as
        // first, third, second.
        if (ordered)
            std::stable_sort(pending.begin() + static_cast<std::ptrdiff_t>(first),
                             pending.begin() + static_cast<std::ptrdiff_t>(last),
                             [](const auto& a, const auto& b) {
                                 int oa = a.second.widget ? a.second.widget->drawOrder : 0;
                                 int ob = b.second.widget ? b.second.widget->drawOrder : 0;
                                 return oa < ob;
                             });
        for (std::size_t i = first; i < last; ++i) {
            auto [child, childParts] = pending[i];  // a copy: visiting the child grows the list
            Visit(*child, childParts, c, false);
        }
        pending.resize(first);
    }
};

void UISystem::Layout() {
    if (!world_) return;
    // The last pass's widgets are reset first: one that has since left the trees or become
    // inactive is not visited below and would otherwise stay visible and hittable.
    for (const Ref<Widget>& r : drawList_)
        if (Widget* w = r.Get()) {
            w->layout_.visible = w->layout_.hittable = false;
            w->layout_.drawIndex = -1;
        }
    drawList_.clear();

    // Dead roots must go first, because the loop below dereferences each Ref without a test.
    std::erase_if(roots_, [](const Ref<UIRoot>& r) { return !r; });
    LayoutPass pass{*parts_};
    pass.screenWidth = world_->platform().screenWidth();
    pass.screenHeight = world_->platform().screenHeight();
    for (const Ref<UIRoot>& r : roots_) pass.Root(*r);
    parts_->Sweep();

    // Batches of equal order stay in the order the walk opened them: with orders 0, 5, 0 the third
    // comes before the second.
    std::stable_sort(pass.batches.begin(), pass.batches.end(),
                     [](const auto& a, const auto& b) { return a.sortingOrder < b.sortingOrder; });
    for (auto& batch : pass.batches)
        for (Widget* w : batch.widgets) {
            w->layout_.drawIndex = static_cast<int>(drawList_.size());
            drawList_.emplace_back(w);
        }
}

}  // namespace pe
