// The player template: what a level's start point creates (or moves) at the start of a hunt.
#include "content/art/icons.h"
#include "content/player/player.h"
#include "content/weapons/weapons.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/core/world.h"
#include "engine/kits/camera_shake.h"
#include "engine/kits/first_person_controller.h"
#include "engine/physics/character_motor.h"
#include "engine/physics/layers.h"
#include "engine/render/camera.h"
#include "game/core/camera_shake.h"
#include "game/weapons/cross_platform_auto_sensitivity.h"
#include "game/weapons/fps_input_controller.h"
#include "game/weapons/fps_input_mobile_controller.h"
#include "game/weapons/gun_handdle.h"

namespace content {

namespace {

constexpr float kEyeHeightM = 1.6f;
constexpr float kWalkSpeedMps = 3;
// Where the tracking dog keeps to, behind the hunter's left shoulder.
constexpr pe::Vec3 kDogPoint{-1, 0, -2};

}  // namespace

void BuildHunter(pe::Object& root) {
    pe::Scene& scene = root.scene();
    root.tag = "Player";

    auto& motor = root.AddComponent<pe::CharacterMotor>();
    motor.SetSize(0.4f, 1.8f);
    // Speeds only: SetSpeed would also slow the acceleration down to the same figure.
    motor.forwardSpeed = motor.sidewaysSpeed = motor.backwardSpeed = kWalkSpeedMps;
    // The body does not collide with its own weapon model or the cases it ejects.
    motor.collisionMask = pe::LayerMask::kEverything & ~pe::LayerMask::Of(kWeaponLayer) &
                          ~pe::LayerMask::Of(kIgnoreRaycastLayer);

    pe::Object& eye = scene.Create("FPSCamera", &root);
    eye.tag = "MainCamera";
    eye.SetLocalPosition({0, kEyeHeightM, 0});
    auto& view = eye.AddComponent<pe::Camera>();
    view.fieldOfView = 60;
    view.cullingMask = ~pe::LayerMask::Of(kWeaponLayer);
    eye.AddComponent<pe::CameraShake>();
    eye.AddComponent<CameraShake>();  // the game's shakes (a giant's footsteps) reach the kit through it
    eye.AddComponent<pe::AudioListener>();

    // The weapon is drawn by its own camera over the view, so it never sinks into a wall.
    pe::Object& weaponEye = scene.Create("WeaponCamera", &eye);
    auto& weaponCamera = weaponEye.AddComponent<pe::Camera>();
    weaponCamera.fieldOfView = 60;
    weaponCamera.nearClip = 0.01f;
    weaponCamera.farClip = 10;
    weaponCamera.depth = 1;
    weaponCamera.clearDepthOnly = true;
    weaponCamera.cullingMask = pe::LayerMask::Of(kWeaponLayer);
    scene.Create("NormalWeaponPosition", &eye);
    scene.Create("WeaponControls", &eye);

    scene.Create("DogPoint", &root).SetLocalPosition(kDogPoint);

    auto& fps = root.AddComponent<pe::FirstPersonController>();
    fps.view = &eye;
    fps.motor = &motor;
    root.AddComponent<GunHanddle>().guns = WeaponTemplateNames();
    root.AddComponent<CrossPlatformAutoSensitivity>();
    root.AddComponent<FPSInputMobileController>();
    // Desktop play goes through the touch controller too; this one waits switched off.
    root.AddComponent<FPSInputController>().SetEnabled(false);
}

void RegisterPlayer(pe::World& world) {
    if (!world.resources().Exists("Sprites/UI/JoystickBase")) art::RegisterArtResources(world.resources());
    world.resources().Register<pe::Template>(std::string(kPlayerFolder) + kHunterName, [] {
        return std::make_shared<pe::Template>(pe::Template{kHunterName, BuildHunter});
    });
}

}  // namespace content
