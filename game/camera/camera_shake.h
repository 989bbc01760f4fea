#pragma once
// A camera-shake utility: the camera's local position jitters for a while, then goes back where it was.
// Put one on the player's camera; Shake reaches the most recently created one.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "game/core/state/world_static.h"

class CameraShake : public pe::Component {
  public:
    static inline WorldStatic<pe::Ref<CameraShake>> instance;

    // Metres of jitter per unit of strength.
    float metresPerStrength = 0.01f;
    // Never more than this, however strong the shake.
    float maxAmplitudeM = 0.25f;

    // Shakes the current camera for `seconds` with `strength`; only up and down when `verticalOnly`.
    // Nothing without a camera shake in the scene. A new shake replaces a weaker running one.
    static void Shake(float seconds, float strength, bool verticalOnly);
    void Start(float seconds, float strength, bool verticalOnly);

    bool shaking() const { return remaining_ > 0; }
    float amplitude() const { return amplitude_; }

    void OnCreate() override { instance = this; }
    void OnLateUpdate() override;
    void OnDisable() override;

  private:
    float remaining_ = 0;
    float amplitude_ = 0;
    bool vertical_ = true;
    pe::Vec3 applied_{0};  // the offset added last frame, taken off before the next one
};
