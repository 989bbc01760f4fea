#include "engine/kits/screen_marker.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/view.h"
#include "engine/ui/gui.h"
#include "engine/ui/image.h"

namespace pe {

void ScreenMarker::SetIcons(std::shared_ptr<const Sprite> newIcon, std::shared_ptr<const Sprite> newArrow) {
    if (newIcon) icon = std::move(newIcon);
    if (newArrow) arrow = std::move(newArrow);
}

namespace {

// The screen point (pixels, origin bottom left; z = distance along the view) where the renderer draws a
// world point. It projects through the renderer's own view matrix, so the marker sits on what is seen.
Vec3 ProjectAsDrawn(const Camera& camera, const Vec3& point, Vec2 screen) {
    const Vec2 size = screen * Vec2(camera.viewport.z, camera.viewport.w);
    const float aspect = size.y > 0 ? size.x / size.y : 1.0f;
    const Vec4 clip = camera.ProjectionMatrix(aspect) * RenderViewMatrix(camera) * Vec4(point, 1);
    const float distance = glm::dot(point - camera.object().position(), camera.object().forward());
    Vec2 ndc(0);
    if (std::abs(clip.w) > 1e-8f) {
        ndc = Vec2(clip) / clip.w;
        // Behind the camera the division mirrors the point through the centre; turn it back, so that the
        // point lands on the side it lies on.
        if (clip.w < 0) ndc = -ndc;
    }
    const Vec2 at = screen * Vec2(camera.viewport.x, camera.viewport.y) + (ndc * 0.5f + 0.5f) * size;
    return Vec3(at, distance);
}

}  // namespace

ScreenMarker::Placement ScreenMarker::Place(const Camera& camera, const Vec3& point, Vec2 screenSize,
                                            float inset) {
    Placement out;
    const Vec3 p = ProjectAsDrawn(camera, point, screenSize);
    const bool inFront = p.z > camera.nearClip;
    if (inFront && p.x >= 0 && p.y >= 0 && p.x <= screenSize.x && p.y <= screenSize.y) {
        out.kind = Placement::Kind::Icon;
        out.center = Vec2(p.x, p.y);
        return out;
    }
    const Vec2 centre = screenSize * 0.5f;
    Vec2 d(p.x - centre.x, p.y - centre.y);
    if (glm::dot(d, d) < 1e-6f) d = Vec2(0, -1);  // straight behind: point down
    const Vec2 half = glm::max(centre - Vec2(inset), Vec2(1));
    const float scale =
        std::min(half.x / std::max(std::abs(d.x), 1e-4f), half.y / std::max(std::abs(d.y), 1e-4f));
    out.kind = Placement::Kind::Arrow;
    out.center = centre + d * scale;
    out.angleDegrees = std::atan2(d.y, d.x) * kRadToDeg;
    return out;
}

void ScreenMarker::OnLateUpdate() { Refresh(); }

void ScreenMarker::Refresh() {
    placement_ = {};
    if (!shown_) return;
    const Camera* view = camera ? camera.Get() : Camera::Main(world());
    if (!view || !view->isActiveAndEnabled()) return;
    const Vec2 screen(static_cast<float>(world().platform().screenWidth()),
                      static_cast<float>(world().platform().screenHeight()));
    if (screen.x <= 0 || screen.y <= 0) return;
    Placement p =
        Place(*view, object().position() + worldOffset, screen, edgeMarginPixels + arrowSizePixels / 2);
    if (p.kind == Placement::Kind::Arrow && !showArrow) return;
    placement_ = p;
}

void ScreenMarker::OnGUI() {
    // The interface pass may run before the late update; place it against this frame's poses.
    Refresh();
    if (placement_.kind == Placement::Kind::None) return;
    const bool isIcon = placement_.kind == Placement::Kind::Icon;
    const auto& sprite = isIcon ? icon : arrow;
    if (!sprite) return;
    const float size = isIcon ? iconSizePixels : arrowSizePixels;
    const auto height = static_cast<float>(world().platform().screenHeight());
    // The immediate-mode interface measures from the top left, y down.
    GUI::SetColor(color);
    GUI::DrawTexture(
        Rect{placement_.center.x - size / 2, height - placement_.center.y - size / 2, size, size}, sprite);
}

}  // namespace pe
