/*
 * Builds a small demonstration scene: sun, terrain, scattered plants and rocks, three walking
 * dinosaurs and a camera, which it returns. The terrain comes before the rest because props and
 * camera take their heights from it, and the walkers keep shared ownership of it. Terrain
 * coordinates run from 0 to kSize while the scene is centred on the world origin; kOrigin converts
 * between the two.
 */
#include "content/art/showcase_valley.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/art/animals.h"
#include "content/art/palette.h"
#include "content/art/primitives.h"
#include "content/art/terrain.h"
#include "content/art/vegetation.h"
#include "content/art/waypoint_walker.h"
#include "engine/anim/animator.h"
#include "engine/camera/camera.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"

namespace content {

using pe::Vec3;

namespace {

constexpr float kSize = 256;
// World position is terrain position plus kOrigin: terrain (128, 128) becomes world (0, 0).
// Heights must be looked up in terrain coordinates, before the shift.
const Vec3 kOrigin(-kSize / 2, 0, -kSize / 2);  // the valley's centre at the world origin

void Props(pe::Scene& scene, const art::Terrain& terrain, const ShowcaseOptions& options) {
    pe::Object& root = scene.Create("Props");
    // A few shared meshes per kind, so the forest costs little memory; the renderer merges them by cell.
    std::vector<std::shared_ptr<pe::Mesh>> pines, broadleaves, rocks, bushes, grass;
    // The seeds differ for each kind and variant, giving four fixed shapes per kind that are the
    // same on each run.
    for (uint32_t i = 0; i < 4; ++i) {
        pines.push_back(art::Share(art::Tree(art::TreeKind::Pine, 11 + i)));
        broadleaves.push_back(art::Share(art::Tree(art::TreeKind::Broadleaf, 21 + i, 8)));
        rocks.push_back(art::Share(art::Rock(31 + i, 1.6f)));
        bushes.push_back(art::Share(art::Bush(41 + i)));
        grass.push_back(art::Share(art::GrassClump(51 + i)));
    }
    auto plant = [&](const char* name, const std::vector<std::shared_ptr<pe::Mesh>>& meshes,
                     const art::ScatterSettings& s, bool twoSided) {
        art::Scatter(terrain, s, [&](float x, float z, float yaw, float scale, int i) {
            pe::Object& o = scene.Create(name + std::to_string(i), &root);
            // Sunk by 0.1 so that the base does not hover where the ground slopes away beneath it.
            o.SetPosition(kOrigin + Vec3(x, terrain.HeightAt(x, z) - 0.1f, z));
            o.SetRotation(pe::EulerDegrees(0, yaw, 0));
            o.SetLocalScale(Vec3(scale));
            auto& r = o.AddComponent<pe::MeshRenderer>();
            // Cycles through the variants by index: with four meshes, item 5 uses mesh 1.
            r.mesh = meshes[static_cast<std::size_t>(i) % meshes.size()];
            r.material = twoSided ? art::palette::VertexColoredTwoSided() : art::palette::VertexColored();
            r.isStatic = true;
        });
    };
    // In terrain coordinates, since Scatter works in those; it matches the world origin, around
    // which the clearing lies.
    const pe::Vec2 centre(kSize / 2, kSize / 2);
    // Rounds down: a share of 0.25 turns 170 pines into 42. Grass does not pass through here; its
    // own option switches it on or off at a fixed count.
    auto share = [&](int count) { return static_cast<int>(static_cast<float>(count) * options.plantShare); };
    plant("Pine", pines, {.count = share(170), .seed = 3, .keepClearRadius = 28, .clearCentre = centre},
          false);
    plant("Tree", broadleaves, {.count = share(70), .seed = 4, .keepClearRadius = 28, .clearCentre = centre},
          false);
    plant("Rock", rocks,
          {.count = share(70),
           .seed = 5,
           .minSlopeNormalY = 0.6f,
           .keepClearRadius = 12,
           .clearCentre = centre},
          false);
    plant("Bush", bushes, {.count = share(90), .seed = 6, .keepClearRadius = 14, .clearCentre = centre},
          false);
    if (options.grass)
        plant("Grass", grass, {.count = 900, .seed = 7, .keepClearRadius = 3, .clearCentre = centre}, true);
}

// Places an animal part of the way along the first leg of its loop and sets it walking. `loop`
// needs at least two points, and the first two must differ to give a heading.
void Dinosaur(pe::Scene& scene, art::Species species, std::shared_ptr<const art::Terrain> terrain,
              std::vector<Vec3> loop, float startAlong) {
    pe::Object& dino = art::BuildAnimal(scene, species);
    Vec3 a = loop[0], b = loop[1];
    // For example, 0.35 of the way from (-14, 17) to (12, 14) is about (-4.9, 15.95) in x and z.
    dino.SetPosition(a + (b - a) * startAlong);
    // The height difference is dropped so that the animal faces along the leg without pitching up
    // or down.
    dino.SetRotation(pe::LookRotation(Vec3(b.x - a.x, 0, b.z - a.z)));
    auto& animator = dino.AddComponent<pe::Animator>();
    animator.SetController(art::AnimalController(species));
    auto& walker = dino.AddComponent<WaypointWalker>();
    // Heading for the second point first: it starts on the way there.
    std::rotate(loop.begin(), loop.begin() + 1, loop.end());
    // The loop A, B, C, D has become B, C, D, A, so A is visited last. `a` and `b` are copies
    // taken earlier and are unaffected by the rotation and the move.
    walker.points = std::move(loop);
    walker.speedMetresPerSecond = art::WalkSpeed(species);
    walker.terrain = std::move(terrain);
    walker.terrainOrigin = kOrigin;
}

}  // namespace

pe::Object& BuildShowcaseValley(pe::Scene& scene, const ShowcaseOptions& options) {
    pe::World& world = scene.world();
    // A world without a renderer service still gets its scene; only the render settings are
    // skipped.
    if (auto* renderer = world.Service<pe::Renderer>()) {
        // Resetting first clears whatever an earlier scene set, so the fog density has to be
        // assigned afterwards.
        renderer->settings = pe::RenderSettings{};
        renderer->settings.fogDensity = 0.0045f;
    }

    pe::Object& sun = scene.Create("Sun");
    sun.SetRotation(pe::EulerDegrees(50, -35, 0));
    sun.AddComponent<pe::Light>();

    // Shared rather than local, because each walker keeps a pointer to it after this function
    // returns.
    auto terrain = std::make_shared<const art::Terrain>(art::TerrainSettings{
        .sizeMetres = kSize, .cellMetres = 4, .heightMetres = 22, .seed = 7, .flatRadiusMetres = 30});
    art::SpawnTerrain(scene, *terrain, kOrigin);
    Props(scene, *terrain, options);

    // Three dinosaurs on rounds across the clearing in front of the camera.
    Dinosaur(scene, art::Species::Concavenator, terrain,
             {Vec3(-14, 0, 17), Vec3(12, 0, 14), Vec3(9, 0, 27), Vec3(-10, 0, 26)}, 0.35f);
    Dinosaur(scene, art::Species::Triceratops, terrain, {Vec3(16, 0, 27), Vec3(-5, 0, 35), Vec3(-18, 0, 23)},
             0.2f);
    Dinosaur(scene, art::Species::Pachycephalosaurus, terrain,
             {Vec3(-6, 0, 9), Vec3(7, 0, 11), Vec3(2, 0, 19)}, 0.5f);

    pe::Object& cam = scene.Create("MainCamera");
    cam.tag = "MainCamera";
    // The camera stands at world (0, -6), which is terrain (128, 122); the lookup and the position
    // below must change together.
    const float ground = terrain->HeightAt(kSize / 2, kSize / 2 - 6);
    cam.SetPosition(Vec3(0, ground + 2.6f, -6));
    cam.SetRotation(pe::EulerDegrees(6, 0, 0));
    auto& camera = cam.AddComponent<pe::Camera>();
    camera.fieldOfView = 60;
    // The valley's farthest corner is about 185 away on the ground plane, well within this range.
    camera.farClip = 400;
    return cam;
}

}  // namespace content
