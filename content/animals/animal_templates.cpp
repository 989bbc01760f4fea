#include "content/animals/animal_templates.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "content/animals/animal_sounds.h"
#include "content/animals/dog_template.h"
#include "content/sounds/companion_clips.h"
#include "engine/anim/anim.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/nav/nav.h"
#include "engine/physics/physics.h"
#include "engine/ui/image.h"
#include "game/animals/animal_trigger.h"
#include "game/animals/animation_lod.h"
#include "game/animals/animator_controller.h"
#include "game/animals/concavenator.h"
#include "game/animals/deer_controller.h"
#include "game/animals/diplodocus.h"
#include "game/animals/giganotosaurus.h"
#include "game/animals/hit_zone.h"
#include "game/animals/hunter_clearance.h"
#include "game/animals/on_screen_marker.h"
#include "game/animals/pachycephalosaurus.h"
#include "game/animals/triceratops.h"
#include "game/animals/useable.h"
#include "game/animals/vn_fox.h"
#include "game/camera/cleanup.h"
#include "game/weapons/step_sound.h"

namespace content {

namespace {

constexpr art::Species kHuntedSpecies[] = {art::Species::Concavenator, art::Species::Giganotosaurus,
                                           art::Species::Diplodocus,   art::Species::Pachycephalosaurus,
                                           art::Species::Triceratops,  art::Species::Fox,
                                           art::Species::Deer};

// One controller per species, shared by every copy; the footstep and roar events call the model's relay.
pe::AnimatorControllerRef ControllerFor(art::Species species) {
    static std::map<art::Species, pe::AnimatorControllerRef> made;
    auto it = made.find(species);
    if (it != made.end()) return it->second;
    auto c = art::AnimalController(species);
    for (const char* gait : {"Walk", "Run"}) {
        c->AddEvent(gait, 0.0f, "OnStepSound");
        c->AddEvent(gait, 0.5f, "OnStepSound");
    }
    c->AddEvent("Attack", 0.2f, "OnAttackSound");
    c->AddEvent("attack1", 0.3f, "OnAttackSound");
    c->AddEvent("attack2", 0.3f, "OnAttackSound");
    return made.emplace(species, std::move(c)).first->second;
}

VnDinosaur& AddBehaviour(pe::Object& root, art::Species species) {
    switch (species) {
        case art::Species::Concavenator:
            return root.AddComponent<Concavenator>();
        case art::Species::Giganotosaurus:
            return root.AddComponent<Giganotosaurus>();
        case art::Species::Diplodocus:
            return root.AddComponent<Diplodocus>();
        case art::Species::Pachycephalosaurus:
            return root.AddComponent<Pachycephalosaurus>();
        case art::Species::Fox:
            return root.AddComponent<VnFox>();
        case art::Species::Deer:
            return root.AddComponent<DeerController>();
        default:
            return root.AddComponent<Triceratops>();
    }
}

// Head zones count head shots and take five times the damage; the trunk and neck twice; legs and tail once.
DamageMultiplication ZoneFactor(const std::string& part) {
    if (part == "Head") return DamageMultiplication::X5;
    if (part == "Hips" || part == "Body" || part == "Chest" || part == "Neck")
        return DamageMultiplication::X2;
    return DamageMultiplication::X1;
}

// The parts that carry a zone: the head, the neck, the trunk (the middle capsule spans hips to chest) and
// the upper legs, which reach down past the knees. Fewer, larger zones keep the physics cheap.
bool IsZonePart(const std::string& part) {
    return part == "Head" || part == "Neck" || part == "Body" || part.ends_with("Thigh") ||
           part.ends_with("Upper");
}

// The live body's hit zones take the shapes of the ragdoll's parts, so that what a bullet hits while the
// animal lives is what falls when it dies. Each zone is its own object below `zones` (beside the two
// bodies, whose node lists must stay twins), at its part's rest pose and named after the part: the
// animation swings the bones a little, but the zones move only with the animal, which keeps the physics
// from re-fitting every shape every frame.
void AddHitZones(pe::Object& zones, pe::Object& dead, pe::Resources& resources) {
    std::vector<pe::Object*> deadNodes;
    dead.ForEachInHierarchy([&](pe::Object& o) { deadNodes.push_back(&o); });
    pe::TemplateRef popup = resources.Load<pe::Template>(kHeadshotPopupPrefab);
    auto flesh = AnimalSound(resources, "FleshImpact");
    const pe::Mat4 toLive = dead.WorldToLocal();
    for (std::size_t i = 1; i < deadNodes.size(); ++i) {
        pe::Object& from = *deadNodes[i];
        pe::Collider* shape = from.GetComponent<pe::Collider>();
        if (!shape || !IsZonePart(from.name)) continue;
        pe::Object& to = zones.scene().Create(from.name, &zones);
        to.SetLocalPosition(pe::Vec3(toLive * pe::Vec4(from.position(), 1)));
        if (auto* sphere = dynamic_cast<pe::SphereCollider*>(shape)) {
            auto& c = to.AddComponent<pe::SphereCollider>();
            c.SetRadius(sphere->radius());
            c.SetCenter(sphere->center());
        } else if (auto* k = dynamic_cast<pe::CapsuleCollider*>(shape)) {
            auto& c = to.AddComponent<pe::CapsuleCollider>();
            c.SetRadius(k->radius());
            c.SetHeight(k->height());
            c.SetDirection(k->direction());
            c.SetCenter(k->center());
        } else if (auto* b = dynamic_cast<pe::BoxCollider*>(shape)) {
            auto& c = to.AddComponent<pe::BoxCollider>();
            c.SetSize(b->size());
            c.SetCenter(b->center());
        }
        auto& zone = to.AddComponent<VnHitZoneSound>();
        zone.damageMultiplication = ZoneFactor(from.name);
        zone.impactSound = flesh;
        if (from.name == "Head") {
            zone.headshot = true;
            zone.headshotPopup = popup;
        }
    }
}

std::shared_ptr<pe::Template> Mutable(pe::TemplateRef t) { return std::const_pointer_cast<pe::Template>(t); }

std::shared_ptr<const pe::Sprite> SpriteOf(pe::Resources& r, const char* name) {
    return r.Load<pe::Sprite>(std::string("Sprites/UI/") + name);
}

}  // namespace

void HitZonesWithBody::SetZonesActive(bool active) {
    if (pe::Object* z = zones.Get(); z && !z->destroying()) z->SetActive(active);
}

void BuildDinosaur(pe::Object& root, art::Species species) {
    const SpeciesSettings& s = DinosaurSettings(species);
    pe::Scene& scene = root.scene();
    pe::Resources& resources = root.world().resources();

    auto& agent = root.AddComponent<pe::NavAgent>();
    agent.speed = s.speedWalk;
    agent.acceleration = 8;
    agent.angularSpeed = 120;
    agent.radius = s.agentRadius;
    agent.height = 2;

    auto& voice = root.AddComponent<pe::AudioSource>();
    voice.playOnAwake = false;
    voice.spatialBlend = 1;
    voice.minDistance = 5;
    voice.maxDistance = 150;
    voice.outputGroup = "sound";

    // The animated body and the ragdoll: the same builder, so the same nodes in the same order.
    pe::Object& body = art::BuildAnimal(scene, species, {}, &root);
    body.name = "LiveBody";
    pe::Object& dead = art::BuildAnimal(scene, species, {.ragdoll = true}, &root);
    dead.name = "DeadBody";
    pe::SetRagdollKinematic(dead, false);
    dead.SetActive(false);
    // The zones ride one body: a single compound for the physics to move and bound. Only shots, sweeps and
    // overlap tests look for them, so it is query-only: the step never moves, bounds or pairs a herd of
    // them, and a living animal does not shove the bodies falling about it.
    pe::Object& zones = scene.Create("HitZones", &root);
    auto& zonesBody = zones.AddComponent<pe::Rigidbody>();
    zonesBody.SetKinematic(true);
    zonesBody.SetQueryOnly(true);
    AddHitZones(zones, dead, resources);
    body.AddComponent<HitZonesWithBody>().zones = &zones;

    auto& animator = body.AddComponent<pe::Animator>();
    animator.SetController(ControllerFor(species));

    VnDinosaur& logic = AddBehaviour(root, species);
    logic.key = art::SpeciesName(species);
    logic.agent = &agent;
    logic.anim = &animator;
    logic.Health = s.health;
    logic.SpeedRun = s.speedRun;
    logic.SpeedWalk = s.speedWalk;
    logic.seeDistance = s.seeDistance;
    if (auto* predator = dynamic_cast<VnPredator*>(&logic)) predator->attackDistance = s.attackDistance;
    logic.body = &body;
    logic.deadbody = &dead;
    logic.isShakingAnimal = s.isShakingAnimal;
    logic.power = s.power;
    logic.audio.audio = &voice;
    if (auto cry = AnimalSound(resources, s.deathClip)) logic.audio.clips.push_back(cry);
    for (const char* step : s.stepClips)
        if (auto clip = AnimalSound(resources, step)) logic.stepSound.push_back(clip);
    logic.attackSound = AnimalSound(resources, s.attackClip);
    // A trophy skin is remembered under the species' name for the statistics page.
    logic.trophySetting.SetPrefs = art::SpeciesName(species);
    logic.trophySetting.key = "taken";
    logic.trophySetting.icon = SpriteOf(resources, "Trophy");
    logic.trophySetting.arrow = SpriteOf(resources, "OffscreenArrow");

    body.AddComponent<StepSound>().animal = &logic;

    // The body keeps out of the hunter's: the crowd steers round other animals only.
    auto& clearance = root.AddComponent<HunterClearance>();
    clearance.agent = &agent;
    clearance.zones = &zones;
    clearance.animal = &logic;

    auto& lod = root.AddComponent<AnimalAnimationLod>();
    lod.animator = &animator;
    lod.agent = &agent;
    lod.animal = &logic;

    auto& feeder = root.AddComponent<VnAnimalsAnimatorController>();
    feeder.agent = &agent;
    feeder.animator = &animator;
    logic.animController = &feeder;

    // The legs' foot placement (a kit still to come) sits on its own object, switched off at death.
    logic.GQ = &scene.Create("FootPlacement", &root);

    // A shot passing through this sphere alarms the animal a second later. It rides the hit zones' body
    // (one actor for the physics to move with the animal), and so leaves with them at death.
    pe::Object& alarm = scene.Create("AlarmTrigger", &zones);
    auto& sphere = alarm.AddComponent<pe::SphereCollider>();
    sphere.SetTrigger(true);
    sphere.SetQueryOnly(true);  // only the shot's ray reads it
    sphere.SetRadius(s.alarmRadius);
    sphere.SetCenter(pe::Vec3(0, art::WalkSpeed(species) > 0 ? 1.5f : 1.0f, 0));
    auto& trigger = alarm.AddComponent<VnAnimalTrigger>();
    trigger.animalsLogic = &logic;

    // The carcass blocks other animals' paths once it lies there.
    pe::Object& blocker = scene.Create("Obstacle", &root);
    auto& obstacle = blocker.AddComponent<pe::NavMeshObstacle>();
    obstacle.shape = pe::NavMeshObstacle::Shape::Cylinder;
    obstacle.radius = s.agentRadius;
    obstacle.height = 3;
    obstacle.center = pe::Vec3(0, 0.5f, 0);
    obstacle.SetEnabled(false);

    // The skinning marker, switched on at death.
    pe::Object& pick = scene.Create("PickUp", &root);
    pick.SetLocalPosition(pe::Vec3(0, 1, 0));
    auto& useable = pick.AddComponent<Useable>();
    useable.Radius = s.pickUpRadius;
    useable.scale = s.pickUpRadius * 2;
    useable.iconMobile = useable.iconStandalone = SpriteOf(resources, "Backpack");
    useable.iconFull = SpriteOf(resources, "BackpackFull");
    useable.onUse.Add(&trigger, &VnAnimalTrigger::PickUp);
    useable.SetEnabled(false);

    // The on-screen marker, hidden until the animal lies dead (or shown with the trophy icons).
    pe::Object& mark = scene.Create("Marker", &root);
    auto& marker = mark.AddComponent<OnScreenMarker>();
    marker.icon = SpriteOf(resources, "AnimalMarker");
    marker.arrow = SpriteOf(resources, "OffscreenArrow");
    marker.worldOffset = pe::Vec3(0, 3, 0);

    if (!IsDinosaur(species)) AddCoats(body, dead, species);
}

void RegisterAnimals(pe::World& world) {
    pe::Resources& resources = world.resources();
    RegisterAnimalSounds(resources);
    RegisterCompanionSounds(resources);
    RegisterDog(world);
    // A brief mark where a head shot struck; it clears itself.
    resources.Add<pe::Template>(kHeadshotPopupPrefab,
                                Mutable(pe::MakeTemplate("HeadshotPopup", [](pe::Object& root) {
                                    root.AddComponent<Cleanup>().TimeBeforeCleanup = 1.5f;
                                })));
    for (art::Species species : kHuntedSpecies) {
        const std::string name = art::SpeciesName(species);
        resources.Add<pe::Template>(
            kAnimalPrefabFolder + name,
            Mutable(pe::MakeTemplate(name, [species](pe::Object& root) { BuildDinosaur(root, species); })));
    }
}

}  // namespace content
