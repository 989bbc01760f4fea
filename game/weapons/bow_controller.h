#pragma once
// The bow: the second kind of weapon in the hunter's hands. It draws by itself whenever an arrow is left,
// and a shot is taken only once it has been held drawn for more than a second; the arrow (a projectile
// of the kit) then leaves from the eye along the view, flies on its own under gravity and delivers its
// hit to the hit zone it strikes when it arrives. No zoom, no magazine, no reload command, no slow-motion
// flight; the only thing it tells the hub is its arrow count.
#include <cstdint>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/template.h"
#include "engine/math/math.h"
#include "engine/math/ray.h"
#include "engine/physics/physics_world.h"
#include "game/core/events/channels.h"
#include "game/core/state/world_static.h"
#include "game/weapons/weapon.h"

namespace pe {
class Animator;
class AudioSource;
class Camera;
class FirstPersonController;
class Object;
}  // namespace pe

class BowController : public Weapon {
  public:
    // A shot is accepted only after the bow has been held drawn longer than this.
    static constexpr float kDrawnSecondsToShoot = 1;

    struct Animation {
        std::string idle = "idle", startShot = "startShot", endShot = "endShot", bolt = "bolt";
    };
    struct Audio {
        pe::Ref<pe::AudioSource> audioSource;
        pe::ClipRef startShot;  // the draw
        float startShotDelay = 0;
        pe::ClipRef endShot;  // the release
        float endShotDelay = 0;
    };
    struct Ammo {
        int32_t ammo = 10;        // arrows left
        int32_t returnAmmo = 10;  // what RetutnAmmo() restores
    };

    static inline WorldStatic<GunEvent> shotEvent;
    static inline WorldStatic<GunEvent> zoomEvent;
    static inline WorldStatic<GunEvent> upArmsEvent;

    bool Active = true;
    pe::Ref<pe::FirstPersonController> FPSmotor;
    pe::Ref<pe::Camera> WeaponCamera, NormalCamera, FPSCamera;
    pe::Ref<pe::Animator> animator;
    pe::Ref<pe::Object> arrow;  // the arrow on the string, shown while one is nocked
    pe::TemplateRef Bullet;     // the flying arrow
    float shotTime = 0, reloadTime = 0, boltTime = 0;
    float noiseX = 0, noiseY = 0;
    float fovTemp = 60;
    float MouseSensitive = 2;
    float shotDelay = 0;
    float KickPower = 0;
    int32_t Spread = 0;  // thousandths
    float LifeTimeBullet = 5;
    // The layers the aim ray and the arrow see (set by the template: not the weapon's own, nor the dog's).
    uint32_t layerMask = pe::LayerMask::kEverything;
    pe::Ray ray;
    pe::RaycastHit hit;
    pe::Quat rotationTemp{1, 0, 0, 0};
    pe::Vec3 positionTemp{0};
    pe::Vec2 Offset{0};
    Animation animation;
    Audio audio;
    Ammo ammo;

    BowController();

    void SetActive(bool active) override;
    void OnShot() override;
    void Zoom() override {}
    void Shot() override;
    void RetutnAmmo() override;

    void OnIdle();
    // Starts drawing (not the holder's reload command, which does nothing for the bow).
    void OnReload() override {}
    void StartDraw();
    void OnBolt();
    void OffsetAdjust(const pe::Vec2& adjustment) { Offset += adjustment; }

    // How far the draw is towards a shot being accepted, 0..1; 1 once a shot would be taken.
    float DrawProgress() const;
    bool ReadyToShoot() const { return st == GunState::reload && reloadTime > kDrawnSecondsToShoot; }

    void OnStart() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;

    std::string TypeName() const override { return "BowController"; }

  private:
    void SetStateQuietly(GunState value) { st = value; }
    bool InState(const std::string& name) const;
    void CastAimRay();
    void PlayLater(const pe::ClipRef& clip, float delaySeconds);
    pe::Routine ShotRoutine(float delaySeconds);
    pe::Object* Shooter() const;
};
