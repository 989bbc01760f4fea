// The hunting grounds themselves: the valley, its forest and rocks, the waypoints, the player's start and
// the truck with its doors.
#include <cmath>

#include "content/art/palette.h"
#include "content/art/place_scenery.h"
#include "content/art/primitives.h"
#include "content/art/terrain.h"
#include "content/art/vegetation.h"
#include "content/art/vehicle.h"
#include "content/player/player.h"
#include "content/scenes/hunt_scenes.h"

#include <algorithm>
#include "content/sounds/sound_library.h"
#include "engine/audio/audio_source.h"
#include "engine/camera/camera.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/nav/nav_geometry.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "game/audio/custom_audio_source.h"
#include "game/backpack/vn_door_trigger.h"
#include "game/core/events/pick_up_events.h"
#include "game/level/load_template.h"
#include "game/level/start_point.h"
#include "game/level/vn_points.h"
#include "game/settings/vegetation_detail.h"

namespace content {

using pe::Vec3;

void DoorSwing::OnUpdate() {
    const float goal = opening ? 1.0f : 0.0f;
    if (fraction == goal) return;
    fraction =
        pe::MoveTowards(fraction, goal, static_cast<float>(time().deltaTime) / std::max(seconds, 0.01f));
    object().SetLocalRotation(art::DoorOpenRotation(doorName, fraction));
}

namespace hunt_kit {
namespace {

// A prop that blocks: its mesh, a collider standing on the ground and an obstacle baked into the mesh.
struct PropKind {
    const char* name;
    std::vector<std::shared_ptr<pe::Mesh>> meshes;
    float radius;  // of the trunk or the rock at scale 1
    float height;
    bool blocks;
};

void Plant(pe::Scene& scene, pe::Object& root, const Ground& ground, const PropKind& kind,
           const art::ScatterSettings& settings) {
    art::Scatter(*ground.terrain, settings, [&](float x, float z, float yaw, float scale, int i) {
        pe::Object& o = scene.Create(kind.name + std::to_string(i), &root);
        o.SetPosition(ground.origin + Vec3(x, ground.terrain->HeightAt(x, z) - 0.1f, z));
        o.SetRotation(pe::EulerDegrees(0, yaw, 0));
        o.SetLocalScale(Vec3(scale));
        auto& r = o.AddComponent<pe::MeshRenderer>();
        r.mesh = kind.meshes[static_cast<std::size_t>(i) % kind.meshes.size()];
        r.material = art::palette::VertexColored();
        r.isStatic = true;
        if (!kind.blocks) {
            o.tag = VegetationDetail::kDetailTag;  // thinned at the lower quality levels
            return;
        }
        auto& collider = o.AddComponent<pe::CapsuleCollider>();
        collider.SetRadius(kind.radius);
        collider.SetHeight(std::max(kind.height, 2 * kind.radius));
        collider.SetCenter(Vec3(0, kind.height / 2, 0));
        auto& obstacle = o.AddComponent<pe::NavMeshObstacle>();
        obstacle.shape = pe::NavMeshObstacle::Shape::Cylinder;
        obstacle.radius = kind.radius;
        obstacle.height = kind.height + 1;
        obstacle.center = Vec3(0, kind.height / 2 - 0.5f, 0);
        obstacle.bakeIntoMesh = true;
    });
}

}  // namespace

Vec3 Ground::At(float x, float z) const {
    return Vec3(x, origin.y + terrain->HeightAt(x - origin.x, z - origin.z), z);
}

namespace {
// The camp's clearing stands dry above a marsh's water.
float ClearingHeight(const art::PlaceLook& place) { return std::max(0.0f, place.waterLevel + 0.45f); }
}  // namespace

Ground BuildValley(pe::Scene& scene, const LocationLook& look, float sizeMetres) {
    pe::World& world = scene.world();
    const art::PlaceLook& place = *look.place;
    if (auto* renderer = world.Service<pe::Renderer>()) {
        renderer->settings = pe::RenderSettings{};
        renderer->settings.fogDensity = look.fogDensity;
        art::ApplySky(place, renderer->settings);
    }
    // The valley's wind, under everything else: held by the pause screen, at the player's sound volume.
    pe::Object& ambience = scene.Create(names::kAmbience);
    auto& wind = ambience.AddComponent<pe::AudioSource>();
    wind.playOnAwake = false;
    wind.loop = true;
    wind.volume = 0.08f;  // a breath under the calls and the shots
    wind.outputGroup = "forest";
    wind.SetClip(world.resources().Load<pe::AudioClip>(std::string(kSoundFolder) + "wind"));
    auto& windSource = ambience.AddComponent<CustomAudioSource>();
    windSource.ForceSpartialBlend = false;
    windSource.AutoPlay = true;

    pe::Object& sun = scene.Create("Sun");
    sun.SetRotation(pe::EulerDegrees(50, -35, 0));
    sun.AddComponent<pe::Light>();

    Ground g;
    g.terrain = std::make_shared<const art::Terrain>(
        art::TerrainSettings{.sizeMetres = sizeMetres,
                             .cellMetres = 4,
                             .heightMetres = look.heightMetres,
                             .seed = look.seed,
                             .flatRadiusMetres = 24,
                             .clearingHeightMetres = ClearingHeight(place),
                             .waterLevel = place.waterLevel,
                             .colors = place.ground,
                             .canyonWallMetres = place.canyonWallMetres,
                             .canyonFloorShare = place.canyonFloorShare,
                             .terraceMetres = place.terraceMetres});
    g.origin = Vec3(-sizeMetres / 2, 0, -sizeMetres / 2);
    pe::Object& terrain = art::SpawnTerrain(scene, *g.terrain, g.origin);
    terrain.tag = "ground";
    auto field = std::make_shared<const pe::HeightField>(g.terrain->heights());
    terrain.AddComponent<pe::TerrainCollider>().SetHeightField(field);
    terrain.AddComponent<pe::NavMeshSource>().SetHeightField(
        field->samplesX, field->samplesZ, field->cellSizeX, field->cellSizeZ, field->heights);

    pe::Object& props = scene.Create("Props");
    props.AddComponent<VegetationDetail>();
    PropKind pines{"Pine", {}, 0.35f, 9, true}, broadleaves{"Tree", {}, 0.45f, 8, true},
        rocks{"Rock", {}, 0.8f, 1.4f, true}, bushes{"Bush", {}, 0, 0, false};
    for (uint32_t i = 0; i < 3; ++i) {
        pines.meshes.push_back(art::Share(art::Tree(art::TreeKind::Pine, look.seed * 10 + i)));
        broadleaves.meshes.push_back(
            art::Share(art::Tree(art::TreeKind::Broadleaf, look.seed * 10 + 3 + i, 8)));
        rocks.meshes.push_back(
            art::Share(art::Tinted(art::Rock(look.seed * 10 + 6 + i, 1.6f), place.rockTint)));
        bushes.meshes.push_back(art::Share(art::Bush(look.seed * 10 + 9 + i)));
    }
    const pe::Vec2 centre(sizeMetres / 2, sizeMetres / 2);
    Plant(scene, props, g, pines,
          {.count = look.pines, .seed = look.seed + 1, .keepClearRadius = 30, .clearCentre = centre});
    Plant(scene, props, g, broadleaves,
          {.count = look.broadleaves, .seed = look.seed + 2, .keepClearRadius = 30, .clearCentre = centre});
    Plant(scene, props, g, rocks,
          {.count = look.rocks,
           .seed = look.seed + 3,
           .minSlopeNormalY = 0.6f,
           .keepClearRadius = 16,
           .clearCentre = centre});
    Plant(scene, props, g, bushes,
          {.count = look.bushes, .seed = look.seed + 4, .keepClearRadius = 14, .clearCentre = centre});
    art::AddWater(scene, place, *g.terrain, g.origin);
    return g;
}

void AddWaypoints(pe::Scene& scene, const Ground& ground, int count, float radius) {
    auto& points = scene.Create("Waypoints").AddComponent<VnPoints>();
    for (int i = 0; i < count; ++i) {
        const float a = 2 * pe::kPi * static_cast<float>(i) / static_cast<float>(count);
        // Alternating rings, so a walk crosses the valley rather than circling it.
        const float r = radius * (i % 2 ? 0.55f : 1.0f);
        points.points.push_back(ground.At(std::cos(a) * r, std::sin(a) * r));
    }
}

std::vector<Vec3> Spots(const Ground& ground, int count, float inner, float outer, uint32_t seed) {
    std::vector<Vec3> out;
    art::ArtRandom random(seed);
    for (int i = 0; i < count; ++i) {
        // Evenly round the ring, a little jitter in angle and distance.
        const float a =
            2 * pe::kPi * (static_cast<float>(i) + random.Range(-0.3f, 0.3f)) / static_cast<float>(count);
        const float r = random.Range(inner, outer);
        out.push_back(ground.At(std::cos(a) * r, std::sin(a) * r));
    }
    return out;
}

Camp AddPlayerAndVehicle(pe::Scene& scene, const Ground& ground) {
    pe::World& world = scene.world();
    // The player first: the start point moves the scene's player when it is created.
    pe::Object* player = nullptr;
    if (pe::TemplateRef hunter = LoadTemplate(world.resources(), kPlayerTemplate)) {
        player = &scene.Instantiate(*hunter, ground.At(0, 0), pe::kIdentityRotation);
        // Scripts, the bot and the markers address the scene's player by this name.
        player->name = names::kPlayer;
        // Sticks and buttons on a phone; on a desktop the same controls answer to keys, mouse and pad. They
        // sit under "Controll", which the briefing hides while the hunt loads behind it.
        pe::Object& controls = scene.Create("Controll");
        BuildTouchControls(scene).SetParent(&controls, false);
    } else {
        // Until the player's template exists: a body the door triggers see, with the camera at eye height.
        player = &scene.Create(names::kPlayer);
        player->tag = VnStartPoint::kPlayerTag;
        auto& body = player->AddComponent<pe::CapsuleCollider>();
        body.SetRadius(0.4f);
        body.SetHeight(1.8f);
        body.SetCenter(Vec3(0, 0.9f, 0));
        player->AddComponent<pe::Rigidbody>().SetKinematic(true);
        pe::Object& eye = scene.Create("MainCamera", player);
        eye.tag = "MainCamera";
        eye.SetLocalPosition(Vec3(0, 1.7f, 0));
        auto& camera = eye.AddComponent<pe::Camera>();
        camera.fieldOfView = 60;
        camera.farClip = 400;
    }
    pe::Object& start = scene.Create(names::kStart);
    start.SetPose(ground.At(0, -6), pe::kIdentityRotation);
    start.AddComponent<VnStartPoint>();
    start.AddComponent<StartPoint>().player = player;

    // The truck stands across the clearing, its left door facing the start.
    pe::Object& vehicle = art::BuildVehicle(scene);
    vehicle.name = names::kVehicle;
    vehicle.SetPose(ground.At(6, 2), pe::EulerDegrees(0, 180, 0));
    auto& hull = vehicle.AddComponent<pe::BoxCollider>();
    hull.SetSize(Vec3(2.2f, 2.0f, 4.8f));
    hull.SetCenter(Vec3(0, 1.0f, 0));
    auto& obstacle = vehicle.AddComponent<pe::NavMeshObstacle>();
    obstacle.size = Vec3(2.6f, 3.0f, 5.2f);
    obstacle.center = Vec3(0, 0.5f, 0);
    obstacle.bakeIntoMesh = true;

    // The door events: the doors swing open, the exit's marker shows once the goals are done.
    auto& events = vehicle.AddComponent<PickUpEvents>();
    auto door = [&](const char* name, Vec3 local) -> VnDoorTrigger& {
        pe::Object& trigger = scene.Create(name, &vehicle);
        trigger.SetLocalPosition(local);
        auto& box = trigger.AddComponent<pe::BoxCollider>();
        box.SetSize(Vec3(1.6f, 2.0f, 1.6f));
        box.SetCenter(Vec3(0, 1.0f, 0));
        box.SetTrigger(true);
        auto& t = trigger.AddComponent<VnDoorTrigger>();
        t.collisionTagObj = VnStartPoint::kPlayerTag;
        return t;
    };
    // The truck faces +Z in its own space: the left door is on its -X side, the back door behind it.
    // Stepping in at the left door asks the mission to end; at the back door it unloads the backpack, and
    // walking away only shuts the door (there is nothing left to unload).
    VnDoorTrigger& exit = door(names::kExitDoor, Vec3(-1.9f, 0, 0.3f));
    exit.openDoor.Add(&events, &PickUpEvents::EventLeftDoor, true);
    exit.closeDoor.Add(&events, &PickUpEvents::EventLeftDoor, false);
    VnDoorTrigger& back = door("BackDoorTrigger", Vec3(0, 0, -3.2f));
    back.openDoor.Add(&events, &PickUpEvents::EventBackDoor, true);
    back.closeDoor.Add([] { PickUpEvents::BackDoorEvent.Raise(false); });

    for (const char* name : {"LeftDoor", "BackDoor"}) {
        pe::Object* node = nullptr;
        vehicle.ForEachInHierarchy([&](pe::Object& o) {
            if (!node && o.name == name) node = &o;
        });
        if (!node) {
            pe::Log::Warning(pe::Fmt("the truck has no door \"{}\"; it stays shut", name));
            continue;
        }
        auto& swing = node->AddComponent<DoorSwing>();
        swing.doorName = name;
        if (std::string(name) == "LeftDoor")
            events.events.openLeftDoor.Add(&swing, &DoorSwing::Open);
        else {
            events.events.openBackDoor.Add(&swing, &DoorSwing::Open);
            events.events.closeBackDoor.Add(&swing, &DoorSwing::Close);
        }
    }
    return Camp{player, &vehicle, &events};
}

}  // namespace hunt_kit
}  // namespace content
