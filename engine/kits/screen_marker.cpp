#include "engine/kits/screen_marker.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/camera.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/gui.h"
#include "engine/ui/image.h"

namespace pe {

void ScreenMarker::SetIcons(std::shared_ptr<const Sprite> newIcon, std::shared_ptr<const Sprite> newArrow) {
    if (newIcon) icon = std::move(newIcon);
    if (newArrow) arrow = std::move(newArrow);
}

ScreenMarker::Placement ScreenMarker::Place(const Camera& camera, const Vec3& point, Vec2 screenSize,
                                            float inset) {
    Placement out;
    // The camera's projection turns a point behind it the right way round, so it lands on its own side.
    const Vec3 p =
        camera.WorldToScreenPoint(point, static_cast<int>(screenSize.x), static_cast<int>(screenSize.y));
    // A point behind the camera can still project inside the screen bounds; the depth test sends
    // it on to the arrow.
    const bool inFront = p.z > camera.nearClip;
    if (inFront && p.x >= 0 && p.y >= 0 && p.x <= screenSize.x && p.y <= screenSize.y) {
        out.kind = Placement::Kind::Icon;
        out.center = Vec2(p.x, p.y);
        return out;
    }
    const Vec2 centre = screenSize * 0.5f;
    Vec2 d(p.x - centre.x, p.y - centre.y);
    if (glm::dot(d, d) < 1e-6f) d = Vec2(0, -1);  // straight behind: point down
    // The lower bound of 1 keeps the box positive on a screen smaller than twice the inset.
    const Vec2 half = glm::max(centre - Vec2(inset), Vec2(1));
    // The smaller ratio is the edge reached first. On 1920x1080 with inset 28, half is (932, 512);
    // d = (1864, 100) gives 0.5 and 5.12, so the arrow sits at (932, 50) from the centre.
    const float scale =
        std::min(half.x / std::max(std::abs(d.x), 1e-4f), half.y / std::max(std::abs(d.y), 1e-4f));
    out.kind = Placement::Kind::Arrow;
    out.center = centre + d * scale;
    out.angleDegrees = std::atan2(d.y, d.x) * kRadToDeg;
    return out;
}

void ScreenMarker::OnLateUpdate() { Refresh(); }

void ScreenMarker::Refresh() {
    // Cleared first, so each early return below leaves the kind at None.
    placement_ = {};
    if (!shown_) return;
    const Camera* view = camera ? camera.Get() : Camera::Main(world());
    if (!view || !view->isActiveAndEnabled()) return;
    const Vec2 screen(static_cast<float>(world().platform().screenWidth()),
                      static_cast<float>(world().platform().screenHeight()));
    if (screen.x <= 0 || screen.y <= 0) return;
    // Half the arrow's size joins the margin because the placement is the arrow's centre.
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
    // The arrow's picture points up; turn it to where the object lies.
    GUI::DrawTexture(
        Rect{placement_.center.x - size / 2, height - placement_.center.y - size / 2, size, size}, sprite,
        isIcon ? 0.0f : placement_.angleDegrees - 90);
}

}  // namespace pe
