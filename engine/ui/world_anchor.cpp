/*
 * Turns the followed or fixed world point into screen pixels through the chosen camera.
 */
#include "engine/ui/world_anchor.h"

#include "engine/camera/camera.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace pe {

Vec3 WorldToScreenPoint(World& world, const Camera& camera, const Vec3& point) {
    return camera.WorldToScreenPoint(point, world.platform().screenWidth(), world.platform().screenHeight());
}

std::optional<Vec3> WorldAnchor::ScreenPoint() const {
    Camera* cam = camera ? camera.Get() : Camera::Main(world());
    if (!cam) return std::nullopt;
    Vec3 at = worldPosition;
    // The flag decides, not the reference, so a destroyed target gives nullopt instead of falling
    // back to worldPosition.
    if (following_) {
        Object* t = target_.Get();
        if (!t) return std::nullopt;
        at = t->position();
    }
    return WorldToScreenPoint(world(), *cam, at + worldOffset);
}

}  // namespace pe
