#pragma once
// The firearm: one rifle or shotgun model in the player's hands. The aim ray cast every frame from the
// centre of the view decides what a shot hits; the hit reaches the struck hit zone after the time a
// bullet needs at 450 units per second. Drives the magazine and reserve, the bolt and reload animations,
// zoom, weapon sway, sounds, the muzzle flash and the ejected cases, and publishes the ammunition text
// and the zoom and reload flags on the weapon hub.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/camera/camera.h"
#include "engine/core/ref.h"
#include "engine/core/template.h"
#include "engine/math/math.h"
#include "engine/physics/physics_world.h"
#include "game/core/bullet_flight.h"
#include "game/core/events/channels.h"
#include "game/core/state/world_static.h"
#include "game/weapons/weapon.h"

namespace pe {
class Animator;
class AudioSource;
class FirstPersonController;
class Object;
}  // namespace pe

class WeaponController : public Weapon, public FirearmCameras {
  public:
    // The speed of every bullet, in units per game second.
    static constexpr float kBulletSpeed = 450;
    // Length of the shot line that alarms the animals it crosses.
    static constexpr float kAlarmDistance = 1000;

    struct Position {
        pe::Ref<pe::Object> StartPos;   // the weapon camera's rest pose ("NormalWeaponPosition")
        pe::Quat StartRot{1, 0, 0, 0};  // carries no behaviour
        pe::Ref<pe::Object> WeaponCam;  // the weapon camera's node ("WeaponCamera")
        pe::Ref<pe::Object> ZoomPos;    // the weapon camera's pose when aiming
    };
    // Names of the animator states.
    struct Animation {
        std::string idle = "idle";
        std::string shot = "shot";
        std::string reload = "reload";
        std::string bolt = "bolt";
    };
    struct Audio {
        pe::Ref<pe::AudioSource> audioSource;
        pe::ClipRef shot;
        float shotDelay = 0;
        pe::ClipRef reload;
        float reloadDelay = 0;
        pe::ClipRef bolt;
        float boltDelay = 0;
        pe::ClipRef shell;
        float shellDelay = 0;
    };
    struct Effect {
        pe::TemplateRef particleSystem;  // muzzle flash
        pe::Ref<pe::Object> muzzleTransform;
        pe::TemplateRef shell;               // an ejected case with a rigid body
        pe::Ref<pe::Object> shellTransform;  // the ejection port
        float shellTime = 0;                 // seconds from the shot or reload to the ejection
        bool shellReload = false;            // a reload ejects a case too
        pe::TemplateRef ParticleHit;         // impact on a surface that is no hit zone
    };
    // Note the names: ClipSize is the RESERVE (cartridges carried outside the magazine), ammoPack the
    // magazine's capacity.
    struct Ammo {
        float Damage = 10;
        int32_t ClipSize = 0;
        int32_t ammo = 0;
        int32_t ammoPack = 0;
        int32_t returnAmmo = 0;     // the reserve RetutnAmmo() restores
        bool hideAmmoPack = false;  // show one total instead of magazine and reserve
    };

    // Created with the class; raised (upArmsEvent only) for whoever listens.
    static inline WorldStatic<GunEvent> shotEvent;
    static inline WorldStatic<GunEvent> zoomEvent;
    static inline WorldStatic<GunEvent> upArmsEvent;

    // --- configuration (per template)
    bool Active = true;
    bool bolt = false;
    bool scope = false;
    bool chargeNumberCartridges = false;
    pe::Ref<BulletFlight> Bullet;
    float noiseX = 0, noiseY = 0;
    float MouseSensitive = 2;
    float MouseSensitiveZoom = 0.25f;
    float AutoshotDistance = 0;
    float AutoShotDistanceZoom = 0;
    pe::Quat rotationTemp{1, 0, 0, 0};
    pe::Vec3 positionTemp{0};
    std::vector<int32_t> ZoomFOVLists;
    uint32_t layerMask = pe::LayerMask::kEverything;
    float shotDelay = 0;
    float KickPower = 0;
    Position position;
    Animation animation;
    Audio audio;
    Effect effect;
    Ammo ammo;

    // --- found at start
    pe::Ref<pe::FirstPersonController> FPSmotor;
    pe::Ref<pe::Camera> WeaponCamera;
    pe::Ref<pe::Camera> NormalCamera;
    pe::Camera* WeaponViewCamera() const override { return WeaponCamera.Get(); }
    pe::Camera* NormalViewCamera() const override { return NormalCamera.Get(); }
    pe::Ref<pe::Camera> FPSCamera;
    pe::Ref<pe::Animator> animator;

    // --- state
    float fovTemp = 60;
    float shotTime = 0, reloadTime = 0, reloadEndTime = 0, boltTime = 0;
    int32_t IndexZoom = 0;
    int32_t numberAmmo = 0;    // cartridges to load one by one in this reload
    int32_t iteratorAmmo = 0;  // cartridges loaded one by one so far
    bool upArms = false;
    bool startreload = false, endreload = false;
    pe::Ray ray;
    pe::RaycastHit hit;  // this frame's aim; no collider when the ray hit nothing
    bool iszoom = false;
    bool isSlowMotion = false;

    WeaponController();

    // --- commands
    void SetActive(bool active) override;
    void OnShot() override;
    void OnReload() override;
    void OnRun() override;
    void OnWalk() override;
    void Zoom() override;
    void ZoomDelta(int32_t plus) override;
    void RetutnAmmo() override;
    // Animation events.
    void OnBolt();
    void OnIdle();
    void OnLoopAnimation();

    // --- state entry operations
    void Idle() override;
    void Shot() override;
    void Bolt() override;
    void Reload() override;

    // "3 / 12", or "15" when hideAmmoPack is set.
    std::string AmmoText() const;
    // The field of view the view camera eases towards this frame.
    float TargetFieldOfView() const;

    void OnStart() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;

    std::string TypeName() const override { return "WeaponController"; }

  private:
    void FindRig();
    void UpdateStateMachine(float dt);
    void UpdateCartridgeReload(float dt);
    void CastAimRay();
    void UpdateArmsUp();
    void Sway(float dt);
    void MoveWeaponCamera();
    void LeaveZoom();
    void ScopeStep();
    pe::Routine ShotRoutine(float delaySeconds);
    pe::Routine HitRoutine(float flightSeconds, pe::RaycastHit copy);
    void Alarm();
    void PlayDelayed(const pe::ClipRef& clip, float delaySeconds);
    void EjectShell(float delaySeconds);
    pe::PhysicsWorld* Physics() const;
};
