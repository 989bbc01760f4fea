/*
 * Registers the recipes for the zombie, the worker, their ragdolls and the arc marker, each under
 * its prefab path. RegisterZombieTemplates hands the resources a small factory per path, and the
 * resulting template holds a Build function that fills an empty root object. Inside a builder the
 * parts are made first and the behaviour component last, because the behaviour is given pointers
 * to the agent, the animator and the voice on the same object. The live bodies look up their
 * ragdoll by path while they are being built, so registration must be complete before the first
 * one is made.
 */
#include "content/animals/zombie_templates.h"

#include <memory>
#include <string>

#include "content/art/humanoids.h"
#include "content/art/palette.h"
#include "content/art/primitives.h"
#include "content/sounds/zombie_clips.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/core/world.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "game/animals/animator_controller.h"
#include "game/animals/worker_walking.h"
#include "game/animals/zombie_control.h"

namespace content {

namespace {

// What a designer sets on the zombie.
constexpr float kZombieHealth = 100;
constexpr int kZombieStrike = 10;  // health a landed strike takes
// The ranges are squared metres over ten: a strike reaches about 3 m, a zombie of the kill levels sees
// the player from 40 m, and one left 200 m behind gives up.
constexpr float kStrikeReach = 1.0f;
// 40 m squared is 1600, and a tenth of that is 160. Worked backwards, the strike reach of 1 is the
// root of 10, about 3.2 m.
constexpr float kSight = 160;
// 200 squared is 40000, over ten 4000. Twice the distance needs four times the number.
constexpr float kGiveUp = 4000;

// Each kind of body shares one controller; the strike's event is wired in it.
const std::shared_ptr<pe::AnimatorController>& ControllerOf(art::Figure figure) {
    // Both controllers are made on the first call, whichever figure is asked for. Since all bodies
    // of a kind hold the same object, a change made to it through one body shows in all of them.
    static const std::shared_ptr<pe::AnimatorController> zombie = art::FigureController(art::Figure::Zombie);
    static const std::shared_ptr<pe::AnimatorController> worker = art::FigureController(art::Figure::Worker);
    return figure == art::Figure::Zombie ? zombie : worker;
}

// Adds a new source at each call, so a builder should call it once and pass the result on. It
// starts silent; BuildZombie turns playOnAwake on after it has set a clip.
pe::AudioSource& Voice(pe::Object& root) {
    auto& voice = root.AddComponent<pe::AudioSource>();
    voice.playOnAwake = false;
    voice.spatialBlend = 1;
    voice.minDistance = 3;
    voice.maxDistance = 60;
    voice.outputGroup = "sound";
    return voice;
}

// Three boxes a shot can strike, on one query-only body that moves with the zombie: the head takes three
// times a round's damage, the legs a little less than one.
pe::Object& HitZones(pe::Object& root) {
    pe::Scene& scene = root.scene();
    pe::Object& zones = scene.Create("HitZones", &root);
    auto& body = zones.AddComponent<pe::Rigidbody>();
    body.SetKinematic(true);
    body.SetQueryOnly(true);
    for (const art::FigurePart& part : art::FigureHitParts()) {
        pe::Object& o = scene.Create(part.name, &zones);
        o.SetLocalPosition(part.centre);
        o.AddComponent<pe::BoxCollider>().SetSize(part.size);
        // The factor is chosen by the part's name, so a renamed head would silently drop to 1. A
        // hit worth 20 counts 60 on the head, 14 on the legs and 20 elsewhere.
        o.AddComponent<ZombieHitZone>().damageFactor = part.name == "Head"   ? 3.0f
                                                       : part.name == "Legs" ? 0.7f
                                                                             : 1.0f;
    }
    return zones;
}

void BuildZombie(pe::Object& root) {
    pe::Scene& scene = root.scene();
    pe::Resources& resources = root.world().resources();
    // The worker lists this same string in its collisionTags, so the two must change together.
    root.tag = "Zombie";

    auto& agent = root.AddComponent<pe::NavAgent>();
    agent.speed = art::FigureWalkSpeed(art::Figure::Zombie);
    agent.acceleration = 6;
    agent.angularSpeed = 240;
    agent.radius = 0.35f;
    agent.height = 1.8f;
    // Keep this below the strike reach of about 3 m, or a zombie could halt before it can hit.
    agent.stoppingDistance = 1.3f;
    agent.avoidance = pe::NavAvoidance::Low;

    pe::AudioSource& voice = Voice(root);
    // Each zombie groans as it rises.
    auto groans = ZombieSounds(resources, "Groan");
    // With no groans there is nothing to index, and the voice keeps playOnAwake off from Voice.
    if (!groans.empty()) {
        // The index relies on Range leaving out its upper bound: with three groans it must give 0,
        // 1 or 2.
        voice.SetClip(groans[static_cast<std::size_t>(
            root.world().random().Range(0, static_cast<int>(groans.size())))]);
        voice.playOnAwake = true;
    }

    pe::Object& body = art::BuildFigure(scene, art::Figure::Zombie, {}, &root);
    body.name = "LiveBody";
    auto& animator = body.AddComponent<pe::Animator>();
    animator.SetController(ControllerOf(art::Figure::Zombie));
    // Placed on the animator's own object, as the strike's event comes from the controller that
    // animator plays.
    body.AddComponent<ZombieAnimationEvents>();

    auto& feeder = root.AddComponent<VnAnimalsAnimatorController>();
    feeder.agent = &agent;
    feeder.animator = &animator;

    auto& zombie = root.AddComponent<ZombieControl>();
    zombie.agent = &agent;
    zombie.AC = &feeder;
    zombie.body = &body;
    zombie.hitZones = &HitZones(root);
    zombie.ragdollTemplate = resources.Load<pe::Template>(kZombieRagdollPrefab);
    zombie.Health = kZombieHealth;
    zombie.PowerAttack = kZombieStrike;
    zombie.attackDistance = kStrikeReach;
    zombie.seeDistance = kSight;
    zombie.deathDistance = kGiveUp;
    // The groan and the three sets of sounds below share this one source.
    zombie.audio.source = &voice;
    zombie.audio.attack = ZombieSounds(resources, "Strike");
    zombie.audio.damage = ZombieSounds(resources, "Hurt");
    zombie.audio.death = ZombieSounds(resources, "Death");
}

void BuildWorker(pe::Object& root) {
    pe::Scene& scene = root.scene();
    pe::Resources& resources = root.world().resources();
    root.tag = "Worker";

    auto& agent = root.AddComponent<pe::NavAgent>();
    // The worker's two paces are not set on the agent but handed to WorkerWalking below.
    agent.speed = 0;
    agent.acceleration = 8;
    agent.angularSpeed = 300;
    agent.radius = 0.35f;
    agent.height = 1.8f;
    agent.stoppingDistance = 0.5f;

    // A shot finds the worker by this capsule.
    auto& shape = root.AddComponent<pe::CapsuleCollider>();
    shape.SetRadius(0.3f);
    shape.SetHeight(1.8f);
    // Half the height of 1.8, so the capsule stands on the root's origin and reaches from 0 to
    // 1.8.
    shape.SetCenter(pe::Vec3(0, 0.9f, 0));
    shape.SetQueryOnly(true);

    pe::Object& body = art::BuildFigure(scene, art::Figure::Worker, {}, &root);
    body.name = "LiveBody";
    auto& animator = body.AddComponent<pe::Animator>();
    animator.SetController(ControllerOf(art::Figure::Worker));

    auto& worker = root.AddComponent<WorkerWalking>();
    worker.agent = &agent;
    worker.animator = &animator;
    worker.ragdollTemplate = resources.Load<pe::Template>(kWorkerRagdollPrefab);
    worker.collisionTags = {"Vehicle", "Zombie"};
    worker.walkSpeed = art::FigureWalkSpeed(art::Figure::Worker);
    worker.escapeSpeed = art::FigureRunSpeed(art::Figure::Worker);
    worker.voice = &Voice(root);
    auto shout = ZombieSounds(resources, "Shout");
    // Calling front on an empty list is undefined, so without a shout the clip keeps its default.
    if (!shout.empty()) worker.fright = shout.front();
}

// A fallen body lies a while and then clears itself away.
void BuildRagdoll(pe::Object& root, art::Figure figure) {
    pe::Object& body = art::BuildFigure(root.scene(), figure, {.ragdoll = true}, &root);
    body.name = "DeadBody";
    // Only the worker's body is given a timed removal here; this function sets none for a
    // zombie's.
    if (figure == art::Figure::Worker) root.world().Destroy(root, 20);
}

void BuildArcMarker(pe::Object& root) {
    // One mesh serves every marker, so it must not be altered for a single one.
    static const std::shared_ptr<pe::Mesh> mesh =
        art::Share(art::Sphere(0.08f, pe::Color(1, 0.85f, 0.2f, 1), 8, 5));
    auto& renderer = root.AddComponent<pe::MeshRenderer>();
    renderer.mesh = mesh;
    renderer.material = art::palette::VertexColored();
}

// Takes a plain function pointer, so a lambda passed as build may not capture anything; that is
// why each ragdoll has its own lambda with the figure written in. The factory keeps the name
// pointer, which must outlive it, as string literals do.
void Add(pe::Resources& resources, const char* path, const char* name, void (*build)(pe::Object&)) {
    resources.Register<pe::Template>(path, [name, build] {
        return std::make_shared<pe::Template>(pe::Template{name, build});
    });
}

}  // namespace

void RegisterZombieTemplates(pe::World& world) {
    pe::Resources& resources = world.resources();
    // The zombie's path stands for the whole set: if it exists, the sounds and the other templates
    // are skipped too.
    if (resources.Exists(kZombiePrefab)) return;
    RegisterZombieSounds(resources);
    Add(resources, kZombiePrefab, "Zombie", BuildZombie);
    Add(resources, kZombieRagdollPrefab, "ZombieRagdoll",
        [](pe::Object& root) { BuildRagdoll(root, art::Figure::Zombie); });
    Add(resources, kWorkerPrefab, "Worker", BuildWorker);
    Add(resources, kWorkerRagdollPrefab, "WorkerRagdoll",
        [](pe::Object& root) { BuildRagdoll(root, art::Figure::Worker); });
    Add(resources, kArcMarkerPrefab, "ArcMarker", BuildArcMarker);
}

}  // namespace content
