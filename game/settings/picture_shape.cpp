#include "game/settings/picture_shape.h"

#include "engine/core/object.h"
#include "engine/core/platform.h"
#include "engine/core/world.h"

void AspectRatioHelper::OnCreate() {
    if (!fitter) fitter = object().GetComponent<pe::AspectRatioFitter>();
    if (!img) img = object().GetComponent<pe::Image>();
    TakeRatio();
}

// Runs before the frame's last layout, so a sprite given during the frame is laid out at its own shape.
void AspectRatioHelper::OnLateUpdate() {
    if (img && img->sprite != taken_) TakeRatio();
}

void AspectRatioHelper::TakeRatio() {
    if (!img) return;
    taken_ = img->sprite;
    if (fitter && taken_ && taken_->size.x > 0 && taken_->size.y > 0)
        fitter->aspectRatio = taken_->size.x / taken_->size.y;
}

SmartBasedOn::Shape SmartBasedOn::ScreenShape() const {
    const pe::Platform& p = world().platform();
    return p.screenWidth() > p.screenHeight() ? Shape::Landscape : Shape::Other;
}

void SmartBasedOn::OnStart() {
    if (!targetWidget) targetWidget = object().GetComponent<pe::Widget>();
    pe::Widget* widget = targetWidget.Get();
    if (!widget) return;
    fitter_ = widget->object().GetComponent<pe::AspectRatioFitter>();
    if (!fitter_) {
        const pe::Rect r = widget->rect();
        auto& added = widget->object().AddComponent<pe::AspectRatioFitter>();
        if (r.width > 0 && r.height > 0) added.aspectRatio = r.width / r.height;
        fitter_ = &added;
    }
    designWidth_ = widget->sizeDelta.x;
    Apply(ScreenShape());
}

void SmartBasedOn::OnUpdate() {
    if (shape_ == Shape::Unknown) return;  // nothing to keep in proportion
    if (const Shape now = ScreenShape(); now != shape_) Apply(now);
}

void SmartBasedOn::Apply(Shape shape) {
    pe::Widget* widget = targetWidget.Get();
    pe::AspectRatioFitter* fitter = fitter_.Get();
    if (!widget || !fitter) return;
    shape_ = shape;
    if (shape == Shape::Landscape) {
        fitter->aspectMode = pe::AspectRatioFitter::Mode::HeightControlsWidth;
        return;
    }
    // The fitter rewrote the width while it drove it; the anchors' own shape comes back with it.
    fitter->aspectMode = pe::AspectRatioFitter::Mode::None;
    widget->sizeDelta.x = designWidth_;
}
