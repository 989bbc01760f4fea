#pragma once
// The on-screen marker kit: a world object's icon on the screen while the object is in view, and an arrow
// at the edge of the screen, on the side towards the object, while it is not (behind the camera too). It
// can be hidden and shown, and its two icons replaced. It is drawn by the immediate-mode interface.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"

namespace pe {

class Camera;
struct Sprite;

class ScreenMarker : public Component {
  public:
    std::shared_ptr<const Sprite> icon;   // over the object while it is in view
    std::shared_ptr<const Sprite> arrow;  // at the screen's edge while it is out of view
    Vec3 worldOffset{0, 2, 0};            // added to the object's position, world units
    float iconSizePixels = 48;
    float arrowSizePixels = 40;
    float edgeMarginPixels = 8;  // between the arrow and the screen's edge
    Color color{1, 1, 1, 1};
    bool showArrow = true;  // false: nothing is drawn while the object is out of view
    Ref<Camera> camera;     // empty: the world's main camera

    struct Placement {
        enum class Kind { None, Icon, Arrow };
        Kind kind = Kind::None;
        Vec2 center{0, 0};       // screen pixels, origin bottom left, y up
        float angleDegrees = 0;  // the arrow's direction from the screen's centre: 0 right, 90 up
    };

    void Show() { shown_ = true; }
    void Hide() { shown_ = false; }
    bool isShown() const { return shown_; }
    // Replaces the icons; a null one keeps the present icon.
    void SetIcons(std::shared_ptr<const Sprite> newIcon, std::shared_ptr<const Sprite> newArrow);

    // Where the marker is drawn this frame; None while hidden, without a camera or with nothing to draw.
    const Placement& placement() const { return placement_; }
    // Where a world point lands for a camera on a screen of this size (pixels): the icon's place when in
    // view, else the arrow's place on the edge inset by `inset`.
    static Placement Place(const Camera& camera, const Vec3& point, Vec2 screenSize, float inset);

    void OnLateUpdate() override;
    void OnGUI() override;

  private:
    void Refresh();

    bool shown_ = true;
    Placement placement_;
};

}  // namespace pe
