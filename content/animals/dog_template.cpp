#include "content/animals/dog_template.h"

#include <memory>

#include "content/animals/animal_sounds.h"
#include "content/art/animals.h"
#include "content/art/companion_icons.h"
#include "content/art/dog.h"
#include "content/weapons/weapons.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/core/world.h"
#include "engine/nav/nav.h"
#include "engine/ui/image.h"
#include "game/animals/dog/dog_sound.h"
#include "game/animals/dog/vn_dog_controll.h"
#include "game/animals/on_screen_marker.h"

namespace content {
namespace {

void BuildDog(pe::Object& root) {
    pe::Scene& scene = root.scene();
    pe::Resources& resources = root.world().resources();
    // Shots and arrows pass through this layer.
    root.layer = kIgnoreRaycastLayer;

    auto& agent = root.AddComponent<pe::NavAgent>();
    agent.speed = 3;
    agent.acceleration = 12;
    agent.angularSpeed = 360;
    agent.radius = 0.3f;
    agent.height = 0.8f;
    agent.stoppingDistance = 0.5f;
    agent.avoidance = pe::NavAvoidance::Low;

    pe::Object& body = art::BuildAnimal(scene, art::Species::Dog, {.layer = kIgnoreRaycastLayer}, &root);
    body.name = "Body";
    auto& animator = body.AddComponent<pe::Animator>();
    animator.SetController(art::DogController());

    auto& voice = root.AddComponent<pe::AudioSource>();
    voice.playOnAwake = false;
    voice.spatialBlend = 1;
    voice.minDistance = 4;
    voice.maxDistance = 80;
    voice.outputGroup = "sound";
    auto& bark = root.AddComponent<DogSound>();
    bark.source = &voice;
    bark.clip = AnimalSound(resources, "Bark");

    // Its marker shows while it leads, so the hunter can follow it through the trees.
    art::RegisterCompanionIcons(resources);
    pe::Object& mark = scene.Create("Marker", &root);
    auto& marker = mark.AddComponent<OnScreenMarker>();
    marker.icon = resources.Load<pe::Sprite>(std::string("Sprites/UI/") + art::kDogSearchSprite);
    marker.arrow = resources.Load<pe::Sprite>("Sprites/UI/OffscreenArrow");
    marker.worldOffset = pe::Vec3(0, 1.2f, 0);
    marker.iconSizePixels = 36;

    auto& dog = root.AddComponent<VnDogControll>();
    dog.agent = &agent;
    dog.anim = &animator;
    dog.hud = &marker;
    // Beside the hunter's left shoulder, a step behind him (the hunter's "DogPoint" places it).
    dog.offset = pe::Vec3(0);
    dog.normalSpeed = 3.5f;
    dog.searchSpeed = 4.5f;
    dog.waitDistance = 4;    // waits 20 m ahead of the hunter, gives up at about 28 m
    dog.attackDistance = 1;  // points at an animal within 10 m
}

}  // namespace

void RegisterDog(pe::World& world) {
    world.resources().Add<pe::Template>(kDogPrefab, std::const_pointer_cast<pe::Template>(pe::MakeTemplate(
                                                        "Dog", [](pe::Object& root) { BuildDog(root); })));
}

}  // namespace content
