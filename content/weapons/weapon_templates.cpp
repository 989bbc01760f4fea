/*
 * Turns each row of the firearms' table into a template that assembles the weapon: controller,
 * animator, sound, model, aiming pose, effects, ammunition and the slow-motion bullet rig.
 * RegisterWeapons stores a loader per firearm under the weapon folder, and the loader looks the
 * row up by name when it runs. The builders keep pointers into the table, so it must stay in place
 * and unchanged in size while templates exist. The bow shares the name list and the folder but is
 * built and registered by its own code.
 */
#include <map>
#include <memory>

#include "content/art/primitives.h"
#include "content/weapons/bow.h"
#include "content/weapons/weapon_stats.h"
#include "content/weapons/weapons.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/camera/camera.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/physics/layers.h"
#include "engine/render/mesh_renderer.h"
#include "game/camera/vn_bullet.h"
#include "game/weapons/gun_handdle.h"
#include "game/weapons/weapon_controller.h"

namespace content {

namespace {

using weapons::Action;
using weapons::WeaponStats;

// Gives the first row with this name, or null if there is none, as for the bow. The pointer leads
// into the table itself and is not a copy.
const WeaponStats* FindSpec(const std::string& name) {
    for (const WeaponStats& s : weapons::Specs())
        if (s.name == name) return &s;
    return nullptr;
}

pe::AnimatorControllerRef AnimatorOf(const WeaponStats& gun) {
    static std::map<std::string, pe::AnimatorControllerRef> made;
    // The lookup creates an empty slot for a new name, which the next line fills. Firearms with
    // the same name would share the first one's animator and its timings.
    auto& c = made[gun.name];
    if (!c) c = weapons::MakeAnimator(gun);
    return c;
}

std::shared_ptr<pe::Mesh> BulletMesh() {
    // One mesh serves every bullet model. The quarter turn about x brings the y axis onto z.
    static const auto mesh =
        art::Share(art::Shaped(art::Capsule(0.006f, 0.03f, pe::Color(0.78f, 0.6f, 0.25f, 1)), pe::Vec3(1),
                               pe::EulerDegrees(90, 0, 0)));
    return mesh;
}

// The slow-motion flight's pieces: the carrier with its bullet model, and the bullet camera.
Vn_Bullet& BuildBulletRig(pe::Object& root, const WeaponStats& gun) {
    pe::Scene& scene = root.scene();
    pe::Object& carrier = scene.Create("BulletCarrier", &root);
    auto& flight = carrier.AddComponent<Vn_Bullet>();
    pe::Object& model = scene.Create("Bullet", &carrier);
    auto& renderer = model.AddComponent<pe::MeshRenderer>();
    renderer.mesh = BulletMesh();
    renderer.material = std::make_shared<pe::Material>();
    // The distance limits come from the firearm's row; by default they are 5 and 300.
    flight.bullets.push_back(Vn_Bullet::Bullets{&model, 720, gun.flightMin, gun.flightMax});

    pe::Object& cameraObject = scene.Create("BulletCamera", &root);
    auto& camera = cameraObject.AddComponent<pe::Camera>();
    camera.depth = 10;
    camera.fieldOfView = 45;
    camera.nearClip = 0.02f;
    // Leaves out the weapon layer, so the gun in the player's hands is not drawn in the bullet's
    // view.
    camera.cullingMask = pe::LayerMask::kEverything & ~pe::LayerMask::Of(kWeaponLayer);
    // Starts switched off, so that building a weapon does not by itself turn on a second view.
    cameraObject.SetActive(false);
    flight.bulletCamera.Reset(&cameraObject);
    flight.CameraFieldMin = 20;
    flight.CameraFieldMax = 55;
    return flight;
}

void BuildWeapon(pe::Object& root, const WeaponStats& gun) {
    pe::Scene& scene = root.scene();
    root.layer = kWeaponLayer;
    auto& weapon = root.AddComponent<WeaponController>();
    auto& animator = root.AddComponent<pe::Animator>();
    animator.SetController(AnimatorOf(gun));
    auto& source = root.AddComponent<pe::AudioSource>();
    source.playOnAwake = false;
    source.outputGroup = "weapon";

    pe::Object& model = art::BuildWeapon(scene, gun.model, &root, kWeaponLayer);
    // The animation clips move a node called "Model", so the art's own name has to be replaced.
    model.name = "Model";
    pe::Object* muzzle = model.FindChild("Muzzle");
    // Some models carry the muzzle inside the barrels, where it swings with them when they break
    // open. If neither path exists, the pointer stays null and is passed on as such.
    if (!muzzle) muzzle = model.FindChild("Barrels/Muzzle");

    // The ejection port on the right of the action, throwing to the right.
    pe::Object& port = scene.Create("ShellPort", &model);
    port.SetLocalPose(pe::Vec3(0.03f, 0.05f, 0.04f), pe::EulerDegrees(-20, 90, 0));
    // Where the weapon camera goes to look down the sight or into the scope.
    pe::Object& zoomPose = scene.Create("ZoomPos", &root);
    // Just above the action and behind the stock, so the barrel points at the middle of the view.
    const float sightHeight = gun.scope ? 0.105f : (gun.model == art::WeaponKind::Shotgun ? 0.07f : 0.1f);
    // The pose hangs from the root and not from the model, so the kick played on "Model" does not
    // shift it. A scope takes precedence over the model kind and brings the eye closer, 0.22
    // behind the origin instead of 0.45.
    zoomPose.SetLocalPosition(pe::Vec3(0, sightHeight, gun.scope ? -0.22f : -0.45f));

    weapon.bolt = gun.worksAction();
    weapon.scope = gun.scope;
    weapon.chargeNumberCartridges = gun.loadsOneByOne();
    weapon.noiseX = gun.noiseX;
    weapon.noiseY = gun.noiseY;
    weapon.AutoshotDistance = gun.autoshotDistance;
    weapon.AutoShotDistanceZoom = gun.autoshotDistanceZoom;
    weapon.positionTemp = gun.restPosition;
    weapon.ZoomFOVLists = gun.zoomFov;
    // Ejected cases are on the Ignore Raycast layer, so leaving it out keeps them from stopping a
    // shot.
    weapon.layerMask = pe::LayerMask::kEverything & ~pe::LayerMask::Of(kWeaponLayer) &
                       ~pe::LayerMask::Of(kIgnoreRaycastLayer);
    weapon.shotDelay = gun.shotDelay;
    weapon.KickPower = gun.kick;
    weapon.position.ZoomPos.Reset(&zoomPose);

    weapon.audio.audioSource.Reset(&source);
    weapon.audio.shot = weapons::ReportSound(gun);
    weapon.audio.bolt = weapons::CycleSound();
    weapon.audio.boltDelay = 0.1f;
    weapon.audio.reload = weapons::ReloadSound();
    weapon.audio.reloadDelay = 0.15f;
    weapon.audio.shell = weapons::ShellSound();
    weapon.audio.shellDelay = 0.35f;

    weapon.effect.particleSystem = weapons::MuzzleFlash();
    weapon.effect.muzzleTransform.Reset(muzzle);
    weapon.effect.shell = weapons::EjectedCase();
    weapon.effect.shellTransform.Reset(&port);
    // Half the cycle is when CycleClip holds the action fully open: with the default 0.8 s the
    // case leaves at 0.4 s. Other actions throw it 0.1 s in.
    weapon.effect.shellTime = gun.worksAction() ? gun.cycleSeconds * 0.5f : 0.1f;
    weapon.effect.shellReload = gun.action == Action::BreakOpen;
    weapon.effect.ParticleHit = weapons::ImpactDust();

    weapon.ammo.Damage = gun.damage;
    // ClipSize takes the reserve, not the magazine; the magazine's capacity goes to ammoPack, and
    // ammo starts equal to it.
    weapon.ammo.ClipSize = gun.reserve;
    weapon.ammo.ammo = gun.magazine;
    weapon.ammo.ammoPack = gun.magazine;
    weapon.ammo.returnAmmo = gun.reserve;

    weapon.Bullet.Reset(&BuildBulletRig(root, gun));
}

}  // namespace

const std::vector<std::string>& WeaponTemplateNames() {
    // Built once, in table order with the bow last, so a name's position equals its weapon number,
    // BowWeaponIndex included.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const WeaponStats& s : weapons::Specs()) n.push_back(s.name);
        n.push_back(weapons::kBowName);  // the bow comes after the firearms
        return n;
    }();
    return names;
}

pe::TemplateRef MakeWeaponTemplate(const std::string& name) {
    const WeaponStats* gun = FindSpec(name);
    // The bow also gives null here, since it has no row in the firearms' table.
    if (!gun) return nullptr;
    return pe::MakeTemplate(name, [gun](pe::Object& root) { BuildWeapon(root, *gun); });
}

void RegisterWeapons(pe::World& world) {
    weapons::RegisterBow(world);
    for (const std::string& name : WeaponTemplateNames()) {
        if (!FindSpec(name)) continue;  // not a firearm: registered by its own kind
        // The name is captured by value because the loader can run after the loop. Its lookup
        // finds a row, since names without one were skipped above.
        world.resources().Register<pe::Template>(GunHanddle::kWeaponFolder + name, [name] {
            const WeaponStats* gun = FindSpec(name);
            return std::make_shared<pe::Template>(
                pe::Template{name, [gun](pe::Object& root) { BuildWeapon(root, *gun); }});
        });
    }
}

}  // namespace content
