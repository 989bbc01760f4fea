// The player template: what a level's start point creates (or moves) at the start of a hunt.
#include "content/art/icons.h"
#include "content/player/hunter_death.h"
#include "content/player/player.h"
#include "content/player/skinning_camera.h"
#include "content/sounds/sound_library.h"
#include "content/weapons/weapons.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/camera/camera.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/core/world.h"
#include "engine/kits/camera_shake.h"
#include "engine/kits/first_person_controller.h"
#include "engine/physics/character_motor.h"
#include "engine/physics/layers.h"
#include "game/animals/death_controll.h"
#include "game/animals/vn_damage.h"
#include "game/camera/eye_guard.h"
#include "game/core/camera_shake.h"
#include "game/core/shop_catalog.h"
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
// The view after a fatal bite: rolled onto its side and tipped down, reached at 2 degrees a frame.
constexpr pe::Vec3 kFallenViewDegrees{20, 0, 80};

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
    auto& guard = eye.AddComponent<EyeGuard>();
    guard.body = &motor;
    guard.view = &view;
    guard.mask = motor.collisionMask;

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
    auto& holder = root.AddComponent<GunHanddle>();
    holder.guns = WeaponTemplateNames();
    // The weapon change in the hunt offers only what the player bought.
    for (const ShopItem& item : Shop::catalog->weapons)
        holder.ownershipMarks.push_back(item.unlockItem ? std::string() : item.mark);
    root.AddComponent<CrossPlatformAutoSensitivity>();
    auto& touch = root.AddComponent<FPSInputMobileController>();
    // Desktop play goes through the touch controller too; this one waits switched off.
    auto& keyboard = root.AddComponent<FPSInputController>();
    keyboard.SetEnabled(false);

    // A predator's bite: the death sound and the blood overlay (the hunt interface hands it over), the
    // controls switched off, the view falling, and the hunt lost.
    auto& deathSound = root.AddComponent<pe::AudioSource>();
    deathSound.playOnAwake = false;
    deathSound.outputGroup = "sound";
    deathSound.SetClip(
        root.world().resources().Load<pe::AudioClip>(std::string(kSoundFolder) + "impact_flesh"));
    root.AddComponent<VnDamage>().source = &deathSound;
    auto& controls = root.AddComponent<VnDeathControll>();
    controls.fpsCamera = &eye;
    controls.player = &root;
    controls.scripts = {pe::Ref<pe::Component>(&touch), pe::Ref<pe::Component>(&keyboard),
                        pe::Ref<pe::Component>(&fps)};
    auto& fall = root.AddComponent<DeathControll>();
    fall.camera = &eye;
    fall.WeaponCamera = &weaponCamera;
    fall.FPS = &fps;
    fall.rotation = kFallenViewDegrees;
    root.AddComponent<HunterDeath>();
    AddCameraAnimation(root, eye);
}

void RegisterPlayer(pe::World& world) {
    if (!world.resources().Exists("Sprites/UI/JoystickBase")) art::RegisterArtResources(world.resources());
    world.resources().Register<pe::Template>(std::string(kPlayerFolder) + kHunterName, [] {
        return std::make_shared<pe::Template>(pe::Template{kHunterName, BuildHunter});
    });
}

}  // namespace content
