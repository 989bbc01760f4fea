#pragma once
// Places a widget over a point of the 3D world (a name above a character, a marker on a door): each layout
// puts the widget's pivot where the camera shows that point, and hides it while the point is behind the
// camera.
#include <optional>

#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "engine/ui/ui_element.h"

namespace pe {

class Camera;
class Object;
class World;

class WorldAnchor : public UIElement {
  public:
    // Follows this object's position; once it is destroyed the widget hides. nullptr: worldPosition.
    void SetTarget(Object* object) {
        target_ = object;
        following_ = object != nullptr;
    }
    Object* target() const { return target_.Get(); }
    Vec3 worldPosition{0};
    Vec3 worldOffset{0};  // added to the point, in world units
    Ref<Camera> camera;   // empty: the main camera
    bool hideBehindCamera = true;

    // The followed point on the screen (pixels, origin bottom left; z = distance along the view), or
    // nullopt when there is no camera or no target any more.
    std::optional<Vec3> ScreenPoint() const;

    uint32_t uiKind() const override { return kWorldAnchorKind; }

  private:
    Ref<Object> target_;
    bool following_ = false;
};

// The screen point (pixels, origin bottom left, z = distance along the view) of a world point as the
// camera shows it on the platform's screen.
Vec3 WorldToScreenPoint(World& world, const Camera& camera, const Vec3& point);

}  // namespace pe
