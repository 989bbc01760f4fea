/*
 * Draws the icon over a world point while that point is on screen, and otherwise an arrow at the
 * screen's edge towards it. Each pass projects the point once and draws at most one of the two.
 * Projected y runs upwards while the interface's runs downwards, hence the height minus y in both
 * rectangles.
 */
#include "game/animals/on_screen_marker.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/camera.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/gui.h"
#include "engine/ui/image.h"

void OnScreenMarker::OnGUI() {
    if (!visible) return;
    pe::Camera* camera = pe::Camera::Main(world());
    if (!camera) return;
    const int w = world().platform().screenWidth(), h = world().platform().screenHeight();
    pe::Vec3 p = camera->WorldToScreenPoint(object().position() + worldOffset, w, h);
    const float half = iconSizePixels * 0.5f;
    const bool inView =
        p.z > 0 && p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(w) && p.y <= static_cast<float>(h);
    if (inView) {
        if (icon)
            pe::GUI::DrawTexture(
                pe::Rect{p.x - half, static_cast<float>(h) - p.y - half, iconSizePixels, iconSizePixels},
                icon);
        return;
    }
    if (!arrow) return;
    // Behind the camera the projection mirrors; turn it back so the arrow points the right way.
    if (p.z < 0) p = -p;
    const pe::Vec2 centre(static_cast<float>(w) * 0.5f, static_cast<float>(h) * 0.5f);
    pe::Vec2 d(p.x - centre.x, p.y - centre.y);
    // A zero offset would leave the arrow in the middle of the screen, so it goes to the bottom
    // edge.
    if (glm::dot(d, d) < 1e-6f) d = pe::Vec2(0, -1);
    // The nearer edge decides: at 1000 x 600 with a 40 pixel icon, d = (960, 0) gives 480 / 960 =
    // 0.5 and the arrow sits at x = 980.
    const float scale = std::min((centre.x - half) / std::max(std::abs(d.x), 1e-3f),
                                 (centre.y - half) / std::max(std::abs(d.y), 1e-3f));
    const pe::Vec2 at = centre + d * scale;
    pe::GUI::DrawTexture(
        pe::Rect{at.x - half, static_cast<float>(h) - at.y - half, iconSizePixels, iconSizePixels}, arrow);
}
