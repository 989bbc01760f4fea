/*
 * Builds the bow and its flying arrow as two templates and registers them by path. One shared
 * BowStats feeds both builders and the animator, so the animation lengths, the ammunition and the
 * arrow's flight come from the same numbers. The bow finds its arrow by loading kArrowPrefab while
 * it is being built, so RegisterBow has to run before a bow is made. The bow's weapon number is
 * derived from the size of the firearms' table.
 */
#include "content/weapons/bow.h"

#include <memory>

#include "content/animals/animal_sounds.h"
#include "content/art/bow_model.h"
#include "content/art/clip_states.h"
#include "content/weapons/weapon_stats.h"
#include "content/weapons/weapons.h"
#include "engine/anim/animator.h"
#include "engine/anim/clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/core/world.h"
#include "engine/kits/projectile.h"
#include "engine/physics/layers.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/weapons/bow_arrow.h"
#include "game/weapons/bow_controller.h"
#include "game/weapons/gun_handdle.h"

namespace content::weapons {
namespace {

using pe::Vec3;

// How far the string and the arrow come back at full draw, metres.
constexpr float kDrawMetres = 0.32f;

// Makes the four states from procedural clips that address the model's nodes by name, so
// "BowModel", "String" and "Arrow" must stay in step with the art.
std::shared_ptr<pe::AnimatorController> BowAnimator(const BowStats& bow) {
    auto c = std::make_shared<pe::AnimatorController>("Bow controller");
    auto state = [&](const char* name, float length, bool loop, std::shared_ptr<const pe::Clip> clip) {
        art::AddClipState(*c, name, length, loop, std::move(clip));
    };
    auto rest = std::make_shared<pe::ProceduralClip>();
    rest->Bob("BowModel", Vec3(0, 0.002f, 0), 0, 1);
    state("idle", 2, true, rest);
    // Drawn and held: the string and the arrow come back, and the bow cants a little.
    auto draw = std::make_shared<pe::ProceduralClip>();
    draw->Move("String", Vec3(0), Vec3(0, 0, -kDrawMetres));
    draw->Move("Arrow", Vec3(0), Vec3(0, 0, -kDrawMetres));
    draw->Turn("BowModel", Vec3(0, 0, 1), 0, -6);
    state("startShot", bow.drawSeconds, false, draw);
    // The release: the string snaps forward and the bow kicks.
    auto release = std::make_shared<pe::ProceduralClip>();
    // Starts where the draw clip left the string, 0.32 m back, so it does not jump between the two
    // states.
    release->Move("String", Vec3(0, 0, -kDrawMetres), Vec3(0));
    release->Turn("BowModel", Vec3(1, 0, 0), -8, 0);
    state("endShot", bow.releaseSeconds, false, release);
    // Nothing is added to this clip: the state takes half a second without posing a node.
    state("bolt", 0.5f, false, std::make_shared<pe::ProceduralClip>());
    return c;
}

void BuildBow(pe::Object& root) {
    const BowStats& stats = BowSpec();
    pe::Scene& scene = root.scene();
    pe::Resources& resources = root.world().resources();
    root.layer = kWeaponLayer;
    auto& bow = root.AddComponent<BowController>();
    auto& animator = root.AddComponent<pe::Animator>();
    // Made for the first bow and shared by later ones; the stats it is built from are constant.
    static const auto controller = BowAnimator(stats);
    animator.SetController(controller);
    auto& source = root.AddComponent<pe::AudioSource>();
    source.playOnAwake = false;
    source.outputGroup = "weapon";

    pe::Object& model = art::BuildBowModel(scene, root, kWeaponLayer);
    // Held out in the left hand, canted, the arrow along the middle of the view.
    model.SetLocalPose(Vec3(-0.12f, 0.02f, 0.2f), pe::EulerDegrees(0, 0, -28));
    model.SetLocalScale(Vec3(0.6f));

    // This is the arrow on the string, part of the bow model and moved by the draw clip. The one
    // that flies is made from the Bullet template.
    bow.arrow = model.FindChild("Arrow");
    bow.Bullet = resources.Load<pe::Template>(kArrowPrefab);
    bow.noiseX = stats.noiseX;
    bow.noiseY = stats.noiseY;
    bow.shotDelay = stats.shotDelay;
    bow.KickPower = stats.kick;
    bow.Spread = stats.spreadThousandths;
    // BuildArrow gives the projectile the same lifetime. At a steady 70 m/s, 5 s allows about 350
    // m of flight.
    bow.LifeTimeBullet = stats.arrowLifetimeSeconds;
    // Neither the weapons' own layer nor "Ignore Raycast" (cases, the dog) stops the aim or an arrow.
    bow.layerMask = pe::LayerMask::kEverything & ~pe::LayerMask::Of(kWeaponLayer) &
                    ~pe::LayerMask::Of(kIgnoreRaycastLayer);
    bow.positionTemp = Vec3(0.02f, -0.1f, 0.42f);
    bow.audio.audioSource = &source;
    bow.audio.startShot = AnimalSound(resources, "BowDraw");
    bow.audio.endShot = AnimalSound(resources, "BowRelease");
    bow.ammo.ammo = stats.quiver;
    // The starting count and the refill both come from the quiver, so a refill gives back the 12
    // arrows a hunt starts with.
    bow.ammo.returnAmmo = stats.quiver;
}

void BuildArrow(pe::Object& root) {
    const BowStats& stats = BowSpec();
    pe::Resources& resources = root.world().resources();
    auto& renderer = root.AddComponent<pe::MeshRenderer>();
    renderer.mesh = art::ArrowMesh();
    renderer.material = std::make_shared<pe::Material>();
    auto& projectile = root.AddComponent<pe::Projectile>();
    projectile.speedMetresPerSecond = stats.arrowSpeed;
    projectile.damage = stats.arrowDamage;
    projectile.lifetimeSeconds = stats.arrowLifetimeSeconds;
    projectile.stickOnHit = true;
    auto& head = root.AddComponent<BowArrow>();
    // The listener is held by address; it sits on the same object as the projectile that calls it.
    projectile.onHit.Add(&head, &BowArrow::OnArrowHit);
    auto& thud = root.AddComponent<pe::AudioSource>();
    thud.playOnAwake = false;
    thud.spatialBlend = 1;
    thud.maxDistance = 60;
    thud.outputGroup = "weapon";
    head.impact = AnimalSound(resources, "ArrowImpact");
    head.source = &thud;
}

// Drops the const of a TemplateRef for Resources::Add. Changing the template through the result is
// only defined if the object was not created const.
std::shared_ptr<pe::Template> Mutable(pe::TemplateRef t) { return std::const_pointer_cast<pe::Template>(t); }

}  // namespace

const BowStats& BowSpec() {
    static const BowStats bow;
    return bow;
}

// Numbers count from 0, so the table's size is the first free one: five firearms take 0 to 4 and
// the bow gets 5. WeaponTemplateNames must keep the bow last to agree with this.
int32_t BowWeaponIndex() { return static_cast<int32_t>(Specs().size()); }

void RegisterBow(pe::World& world) {
    pe::Resources& resources = world.resources();
    resources.Add<pe::Template>(kArrowPrefab, Mutable(pe::MakeTemplate("Arrow", BuildArrow)));
    resources.Add<pe::Template>(GunHanddle::kWeaponFolder + std::string(kBowName),
                                Mutable(pe::MakeTemplate(kBowName, BuildBow)));
}

}  // namespace content::weapons
