#pragma once
// Camera shake: the object's local position jitters for a while along the chosen axes, fading to nothing,
// then it is back exactly where it was. Put it on the camera's node (or a parent of it); what else moves
// the node in the meantime is kept, because only the jitter added last frame is taken off again.
#include "engine/core/component.h"
#include "engine/math/math.h"

namespace pe {

class World;

class CameraShake : public Component {
  public:
    // Metres of jitter per unit of strength at the start of a shake, and the cap on it.
    float metresPerStrength = 0.01f;
    float maximumAmplitudeMetres = 0.25f;
    // How many times a second the jitter changes direction.
    float frequencyHz = 25;

    // Shakes for `seconds` with `strength` along `axes` (each component 0..1 weights that local axis; (0, 1,
    // 0) shakes up and down only). A shake replaces a running one that is weaker now, and is ignored
    // otherwise.
    void Shake(float seconds, float strength, const Vec3& axes = Vec3(1, 1, 0));
    // Ends the shake at once; the node goes back to rest.
    void Stop();

    bool shaking() const { return remaining_ > 0; }
    // The amplitude now (metres): the start amplitude fading linearly over the shake.
    float amplitude() const;
    // The offset applied this frame.
    const Vec3& offset() const { return applied_; }

    // The first enabled shake on an active object of the world, or nullptr.
    static CameraShake* Find(World& world);

    void OnLateUpdate() override;
    void OnDisable() override;

  private:
    void TakeOff();

    float duration_ = 0;
    float remaining_ = 0;
    float startAmplitude_ = 0;
    Vec3 axes_{0};
    float phase_ = 0;
    Vec3 applied_{0};
};

}  // namespace pe
