#pragma once
// The slow-motion bullet flight: when a firearm's shot strikes a hit zone and slow motion is on, a bullet
// model flies from the muzzle to the hit point while game time slows down. Two of the three modes hand
// the view to a bullet camera that either waits near the target for the bullet to fly past or rides
// behind it. While a flight runs the weapon hub is in `action`.
//
// The component sits on the bullet carrier, an object inside the firearm's template below its
// WeaponController; the carrier is hidden between flights and travels on its own during one.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "engine/physics/physics_world.h"
#include "game/core/bullet_flight.h"

namespace pe {
class Object;
}

class Vn_Bullet : public BulletFlight {
  public:
    enum class TypeAcktion : int32_t { FlyingPastTheCamera = 0, CameraTracking = 1, SlowMotion = 2 };

    struct Bullets {
        pe::Ref<pe::Object> bulletObj;      // the model, a child of the carrier
        float speedRotBulletToFly = 0;      // spin about the flight axis, degrees per real second
        float minimumDistanceOfDefeat = 0;  // a flight is shown only for hit distances strictly between
        float maximumDistanceOfDefeat = 0;  // these two
    };

    // Time scale while the bullet passes the waiting camera.
    static constexpr float kPassingTimeScale = 0.00075f;
    // Game seconds the camera modes keep watching after the bullet has arrived.
    static constexpr float kWatchSeconds = 2;

    // --- configuration
    std::vector<Bullets> bullets;
    pe::Ref<pe::Object> bulletCamera;  // carries the cinematic camera
    float CameraFieldMin = 20;         // field of view while watching the bullet
    float CameraFieldMax = 60;         // field of view while watching the target

    // --- state
    TypeAcktion typeAcktion = TypeAcktion::FlyingPastTheCamera;
    std::vector<pe::Ref<pe::Object>> camera;  // the player's cameras, switched off during a camera flight
    int32_t identifiBuletIndex = 0;
    float timeFly = 0;           // game seconds since the bullet arrived
    float StartPawerBullet = 0;  // bullet speed, units per game second
    bool fly = false;
    pe::RaycastHit hitedBullet;
    pe::Ref<pe::Object> targetCam;  // node of the struck collider
    pe::Vec3 randomCam{0};          // offset of the riding camera from the bullet
    pe::Ref<pe::Object> parent;     // where the carrier goes back after a flight

    // Starts a flight in a mode drawn at random, or does nothing when the hit distance lies outside the
    // bullet model's range (the shot then plays as without slow motion). `direction` is the bullet speed.
    void FlightBullets(const pe::RaycastHit& hited, float direction, pe::Object* muzzle,
                       pe::Object* hitTarget) override;
    // The same in a chosen mode; returns false when no flight starts.
    bool FlightBullets(TypeAcktion mode, const pe::RaycastHit& hited, float direction, pe::Object* muzzle,
                       pe::Object* hitTarget);
    Vn_Bullet();

    void SetActive(int32_t index) { identifiBuletIndex = index; }
    void SetTimeScale(float value);

    // True once the carrier has reached the hit point.
    bool Arrived() const;
    // The bullet model in use, or nullptr when the index names none.
    pe::Object* Model() const;

    void OnStart() override;
    void OnUpdate() override;

    std::string TypeName() const override { return "Vn_Bullet"; }

  private:
    void StepFlyingPast(float dt);
    void StepTracking(float dt);
    void StepSlowMotion();
    void Spin();
    void EndFlight();
    float TimeScale() const;
    void EaseFieldOfView(float target);
    void ShowPlayerCameras(bool shown);

    std::vector<bool> camerasWereEnabled_;
};
