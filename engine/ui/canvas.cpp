/*
 * Works out how many pixels a design unit takes and enters each root in the interface service
 * while it is enabled.
 */
#include "engine/ui/canvas.h"

#include "engine/core/world.h"
#include "engine/ui/ui_system.h"

namespace pe {

float UIRoot::ScaleFor(int screenWidth, int screenHeight) const {
    float w = static_cast<float>(screenWidth), h = static_cast<float>(screenHeight);
    float s = 1;
    switch (scaling) {
        case Scaling::DesignHeight:
            // A 1080-pixel screen with a design height of 720 gives 1.5.
            s = manualHeight > 0 ? h / static_cast<float>(manualHeight) : 1.0f;
            break;
        case Scaling::ConstantPixelSize:
            s = pixelScale;
            break;
        case Scaling::FitDesignSize:
            // The smaller ratio wins so both sides fit: 1920 x 1200 for a 1280 x 720 design gives
            // min(1.5, 1.67) = 1.5.
            s = manualWidth > 0 && manualHeight > 0
                    ? std::min(w / static_cast<float>(manualWidth), h / static_cast<float>(manualHeight))
                    : 1.0f;
            break;
    }
    // An empty screen (a minimised window) keeps the layout finite.
    return s > 1e-6f && std::isfinite(s) ? s : 1.0f;
}

float UIRoot::scale() const {
    const Platform& p = world().platform();
    return ScaleFor(p.screenWidth(), p.screenHeight());
}

Vec2 UIRoot::designSize() const {
    const Platform& p = world().platform();
    // At scale 1.5, a 1920 x 1080 screen measures 1280 x 720 design units.
    return Vec2(static_cast<float>(p.screenWidth()), static_cast<float>(p.screenHeight())) / scale();
}

void UIRoot::OnEnable() {
    if (auto* ui = world().Service<UISystem>()) ui->AddRoot(*this);
}

void UIRoot::OnDisable() {
    // The service is looked up again and may be absent, in which case there is nothing to leave.
    if (auto* ui = world().Service<UISystem>()) ui->RemoveRoot(*this);
}

}  // namespace pe
