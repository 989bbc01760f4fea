#pragma once
// The game's camera shake: a call that shakes the camera-shake kit the hunter's eye carries.
#include "engine/core/ref.h"
#include "game/core/state/world_static.h"

namespace pe {
class CameraShake;
}

class CameraShake {
  public:
    // Shakes the current world's camera for `seconds` with `strength`; only up and down when `verticalOnly`.
    // A new shake replaces a weaker running one. A scene without a shaking camera (no hunter in it) shakes
    // nothing.
    static void Shake(float seconds, float strength, bool verticalOnly);

  private:
    // The kit found last; searched again once it is gone or switched off.
    static inline WorldStatic<pe::Ref<pe::CameraShake>> found_;
};
