#pragma once
// Two small movers for the menus: a widget gliding to a point, and a colour breathing between two
// colours. Both run by time (in real time, as the menus may stop game time), so they look the same at any
// frame rate.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"

namespace pe {
class MeshRenderer;
}

// Moves its object's local position straight towards `tweenTo` at `speed` design units per second.
class VnTweener : public pe::Component {
  public:
    pe::Vec3 tweenTo{0};
    float speed = 600;  // units per second

    // Jumps to `from`, then glides to `to`.
    void PlayTween(const pe::Vec3& from, const pe::Vec3& to, float unitsPerSecond);
    // Glides from where it is to `to`.
    void PlayTween(const pe::Vec3& to, float unitsPerSecond);
    bool Arrived() const;

    void OnUpdate() override;
};

// Eases `tweenColor` towards `to`, then back towards `from`, and so on while `loop` flips at each end; the
// colour goes to the renderer's tint ("_TintColor"), or to the widget on its own object when there is no
// renderer.
class GrowTwenColor : public pe::Component {
  public:
    pe::Color from{1, 1, 1, 1}, to{1, 1, 1, 1}, tweenColor{1, 1, 1, 1};
    pe::Ref<pe::MeshRenderer> renderer;
    // How fast the colour closes on its target, per second: about 63 % of the gap is closed in
    // 1 / ratePerSecond seconds, at any frame rate.
    float ratePerSecond = 3;
    bool loop = true;  // heading for `to` (true) or back for `from` (false)
    // A colour this close to its target (in every channel) has reached it.
    float closeEnough = 0.01f;

    void OnStart() override;
    void OnUpdate() override;

  private:
    void Apply();
};
