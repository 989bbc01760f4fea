#pragma once
// The game's camera shake: sits beside the camera-shake kit on the hunter's eye and hands the game's
// shakes to it.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/core/state/world_static.h"

namespace pe {
class CameraShake;
}

class CameraShake : public pe::Component {
  public:
    static inline WorldStatic<pe::Ref<CameraShake>> instance;

    // Shakes the current world's camera for `seconds` with `strength`; only up and down when `verticalOnly`.
    // A new shake replaces a weaker running one. A scene without the hunter has no camera to shake, and
    // nothing happens.
    static void Shake(float seconds, float strength, bool verticalOnly);

    void OnCreate() override;

  private:
    pe::Ref<pe::CameraShake> kit_;
};
