// The procedural art kit: models the animator, the physics and the interface can rely on.
#include <gtest/gtest.h>

#include "content/art/animals.h"
#include "content/art/icons.h"
#include "content/art/terrain.h"
#include "content/art/vehicle.h"
#include "content/art/weapons.h"
#include "engine/anim/anim.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"

namespace {

using pe::Vec3;

// A world without a window for building models in. The platform is declared before the world,
// which is constructed from it, so it is also destroyed after it. The AnimatorSystem service is
// there so that Frame() advances the animators.
struct World {
    pe::HeadlessPlatform platform;
    pe::World world{platform};
    World() { world.AddService(std::make_unique<pe::AnimatorSystem>()); }
    pe::Scene& Build(const std::function<void(pe::Scene&)>& f) { return world.LoadSceneNow("t", f); }
};

// Lists names in the order the hierarchy is walked and leaves out the root, whose name is not part
// of the node list. The order matters to the caller, which compares whole vectors.
std::vector<std::string> NamesBelow(pe::Object& root) {
    std::vector<std::string> out;
    root.ForEachInHierarchy([&](pe::Object& o) {
        if (&o != &root) out.push_back(o.name);
    });
    return out;
}

// Builds each species three ways in one scene: living, ragdoll and tinted. Both the living body
// and the ragdoll are compared with AnimalNodeNames, order included, so the same index means the
// same node in both and a pose can be carried across by position in the list.
TEST(ArtKit, AnimalsAndTheirRagdollsShareNodesInOneOrder) {
    for (art::Species sp : art::kAllSpecies) {
        SCOPED_TRACE(art::SpeciesName(sp));
        World w;
        pe::Object *body = nullptr, *ragdoll = nullptr, *tinted = nullptr;
        w.Build([&](pe::Scene& s) {
            body = &art::BuildAnimal(s, sp);
            ragdoll = &art::BuildAnimal(s, sp, {.ragdoll = true});
            tinted = &art::BuildAnimal(s, sp, {.tint = pe::Color(0.5f, 0.5f, 0.5f, 1)});
        });
        const auto names = art::AnimalNodeNames(sp);
        EXPECT_EQ(NamesBelow(*body), names);
        EXPECT_EQ(NamesBelow(*ragdoll), names);
        for (const char* part : {"Hips", "Body", "Chest", "Neck", "Head", "Jaw", "Tail1", "Tail2", "Tail3"})
            EXPECT_NE(std::find(names.begin(), names.end(), part), names.end()) << part;
        EXPECT_EQ(body->GetComponentsInChildren<pe::Rigidbody>().size(), 0u);
        EXPECT_GE(ragdoll->GetComponentsInChildren<pe::Rigidbody>().size(), 9u);

        auto* skin = body->GetComponent<pe::SkinnedMeshRenderer>();
        ASSERT_NE(skin, nullptr);
        // One bone for each named node, and within the limit the skinned renderer sets.
        EXPECT_EQ(skin->bones.size(), names.size());
        EXPECT_LE(skin->bones.size(), static_cast<std::size_t>(pe::SkinnedMeshRenderer::kMaxBones));
        ASSERT_GT(skin->mesh->triangleCount(), 100);
        // A vertex's bone is an index into the renderer's bones, so one past the end would refer
        // to no node. ASSERT stops at the first bad vertex instead of reporting thousands.
        for (const pe::Vertex& v : skin->mesh->vertices) ASSERT_LT(v.bone, skin->bones.size());
        // Standing on the ground, not under or far above it.
        EXPECT_NEAR(skin->mesh->bounds().min.y, 0, 0.15f * skin->mesh->bounds().max.y);
        // Models of a species draw one mesh; a coat variation gets its own, leaving the shared one as it was.
        EXPECT_EQ(ragdoll->GetComponent<pe::SkinnedMeshRenderer>()->mesh, skin->mesh);
        const uint32_t shared = skin->mesh->vertices.front().color;
        const auto& tintedMesh = tinted->GetComponent<pe::SkinnedMeshRenderer>()->mesh;
        EXPECT_NE(tintedMesh, skin->mesh);
        EXPECT_NE(tintedMesh->vertices.front().color, shared);
        EXPECT_EQ(skin->mesh->vertices.front().color, shared);
        // Far off, a body is drawn from a coarse copy on the same bones, the same size; a coat variation's
        // copy has its coat too.
        ASSERT_NE(skin->farMesh, nullptr);
        // Integer division, then strictly less: a mesh of 301 triangles allows a far copy of at
        // most 99.
        EXPECT_LT(skin->farMesh->triangleCount(), skin->mesh->triangleCount() / 3);
        for (const pe::Vertex& v : skin->farMesh->vertices) ASSERT_LT(v.bone, skin->bones.size());
        EXPECT_NEAR(skin->farMesh->bounds().max.y, skin->mesh->bounds().max.y,
                    0.15f * skin->mesh->bounds().max.y);
        const auto& tintedFar = tinted->GetComponent<pe::SkinnedMeshRenderer>()->farMesh;
        ASSERT_NE(tintedFar, nullptr);
        EXPECT_NE(tintedFar->vertices.front().color, skin->farMesh->vertices.front().color);
    }
}

// A clip names the nodes it moves, so each name must be one the model really has. The motions are
// listed by hand; a new one has to be added here to be covered.
TEST(ArtKit, ClipsMoveOnlyPartsTheModelHas) {
    for (art::Species sp : art::kAllSpecies) {
        const auto names = art::AnimalNodeNames(sp);
        for (art::Motion m : {art::Motion::Idle, art::Motion::Walk, art::Motion::Run, art::Motion::Attack,
                              art::Motion::Damage, art::Motion::Death, art::Motion::Eat}) {
            auto clip = art::AnimalClip(sp, m);
            // A clip with no nodes would pass the loop below without a single check.
            ASSERT_FALSE(clip->nodes().empty());
            for (const auto& n : clip->nodes())
                EXPECT_NE(std::find(names.begin(), names.end(), n), names.end())
                    << art::SpeciesName(sp) << " " << art::MotionName(m) << " moves a missing " << n;
        }
    }
}

// Drives one animal through its states in order, each step starting from the state the one before
// left. The Speed parameter picks Idle, Walk or Run, a trigger starts the attack, and Death is
// entered directly by name.
TEST(ArtKit, TheControllerWalksRunsAndDies) {
    World w;
    pe::Object* dino = nullptr;
    pe::Animator* anim = nullptr;
    w.Build([&](pe::Scene& s) {
        dino = &art::BuildAnimal(s, art::Species::Giganotosaurus);
        anim = &dino->AddComponent<pe::Animator>();
        anim->SetController(art::AnimalController(art::Species::Giganotosaurus));
    });
    // Advances n frames of 1/60 s. The 40 frames after a change of speed give two thirds of a
    // second for the blend to the new state to finish.
    auto step = [&](int n) {
        for (int i = 0; i < n; ++i) w.world.Frame(1.0 / 60);
    };
    step(5);
    EXPECT_EQ(anim->GetCurrentStateInfo().name, "Idle");
    anim->SetFloat("Speed", art::WalkSpeed(art::Species::Giganotosaurus));
    step(40);
    EXPECT_EQ(anim->GetCurrentStateInfo().name, "Walk");
    pe::Object* thigh = dino->FindChild("Hips/LeftThigh");
    ASSERT_NE(thigh, nullptr);
    pe::Quat before = thigh->localRotation();
    step(15);
    // inverse(before) * now is the turn made between the two samples, a quarter of a second apart.
    // The angle is in radians, so 0.05 is a little under 3 degrees.
    EXPECT_GT(glm::angle(glm::inverse(before) * thigh->localRotation()), 0.05f)
        << "the legs swing while walking";
    anim->SetFloat("Speed", art::RunSpeed(art::Species::Giganotosaurus));
    step(40);
    EXPECT_EQ(anim->GetCurrentStateInfo().name, "Run");
    anim->SetTrigger("attack1");
    step(2);
    // Two frames after the trigger the blend may still be under way, so the attack counts whether
    // it is the current state or the one being blended to.
    EXPECT_TRUE(anim->GetCurrentStateInfo().IsName("attack1") || anim->GetNextStateInfo().IsName("attack1"));

    pe::Object* hips = dino->FindChild("Hips");
    // The hip height is read while the animal is still up, before Death starts, since the pose is
    // overwritten afterwards.
    const float standing = hips->localPosition().y;
    // A blend time of 0 switches to Death without mixing in the attack; 200 frames then give the
    // fall over three seconds.
    anim->CrossFade("Death", 0);
    step(200);
    EXPECT_LT(hips->localPosition().y, standing * 0.7f) << "a dead animal lies on the ground";
}

// Checks that HeightAt agrees with the mesh vertices at the samples and with the triangle split
// between them, so that things placed by height sit on the visible ground.
TEST(ArtKit, TerrainHeightsMatchItsMeshAndItsCollider) {
    art::Terrain t({.sizeMetres = 64, .cellMetres = 2, .heightMetres = 10, .seed = 3});
    const auto& f = t.heights();
    // 64 m in cells of 2 m makes 32 cells a side, and so 33 samples, as both edges have one.
    ASSERT_TRUE(f.samplesX == 33 && f.samplesZ == 33);
    auto meshes = t.BuildMeshes(2);
    ASSERT_EQ(meshes.size(), 4u);
    for (const auto& m : meshes)
        for (const pe::Vertex& v : m->vertices)
            ASSERT_NEAR(t.HeightAt(v.position.x, v.position.z), v.position.y, 1e-4f);
    // Inside a cell, on the triangle the collider uses: the (x, z)-(x+1, z+1) diagonal split.
    const float h00 = f.At(4, 4), h10 = f.At(5, 4), h11 = f.At(5, 5);
    // With 2 m cells, sample (4, 4) lies at (8, 8). The point is 1.5 m and 0.5 m further, or 0.75
    // and 0.25 of a cell. As x is the larger share, it falls in the triangle of h00, h10 and h11:
    // go 0.75 of the way along x, then 0.25 along z.
    EXPECT_NEAR(t.HeightAt(8 + 1.5f, 8 + 0.5f), h00 + (h10 - h00) * 0.75f + (h11 - h10) * 0.25f, 1e-4f);
    EXPECT_GT(t.NormalAt(30, 30).y, 0);
    // A level clearing really is level.
    art::Terrain flat({.sizeMetres = 64, .cellMetres = 2, .seed = 3, .flatRadiusMetres = 10});
    EXPECT_NEAR(flat.HeightAt(32, 32), 0, 1e-4f);
    // (36, 30) is about 4.5 m from the middle of the 64 m square, well inside the 10 m radius.
    EXPECT_NEAR(flat.HeightAt(36, 30), 0, 1e-4f);
}

TEST(ArtKit, VehicleDoorsSwingOutwardsAndWeaponsHaveMuzzles) {
    World w;
    pe::Object* car = nullptr;
    std::vector<pe::Object*> guns;
    w.Build([&](pe::Scene& s) {
        car = &art::BuildVehicle(s);
        for (auto k : {art::WeaponKind::Rifle, art::WeaponKind::ScopedRifle, art::WeaponKind::Shotgun,
                       art::WeaponKind::Bow})
            guns.push_back(&art::BuildWeapon(s, k, nullptr, 9));
    });
    for (const char* n :
         {"Body", "Cabin", "LeftDoor", "RightDoor", "BackDoor", "WheelFrontLeft", "Headlights"})
        EXPECT_NE(car->FindChild(n), nullptr) << n;
    // A door's free edge is behind its hinge; opened, it must move away from the body's middle.
    struct Door {
        // The free edge is given relative to the hinge, which is the door object's own position,
        // so turning this vector swings the edge.
        const char* name;
        Vec3 freeEdge;
    };
    for (Door d : {Door{"LeftDoor", Vec3(0, 0, -1.1f)}, Door{"RightDoor", Vec3(0, 0, -1.1f)},
                   Door{"BackDoor", Vec3(-1.8f, 0, 0)}}) {
        pe::Object* door = car->FindChild(d.name);
        const Vec3 shut = door->localPosition() + d.freeEdge;
        // The hinge stays put and only the offset turns, so the difference from shut is the swing
        // alone.
        const Vec3 open = door->localPosition() + art::DoorOpenRotation(d.name, 1) * d.freeEdge;
        // The back door has to move towards -z by over half a metre. The side doors are judged by
        // the absolute x, so one check serves both the left and the right side.
        if (std::string(d.name) == "BackDoor") {
            EXPECT_LT(open.z, shut.z - 0.5f) << d.name;
        } else {
            EXPECT_GT(std::abs(open.x), std::abs(shut.x) + 0.5f) << d.name;
        }
    }
    for (pe::Object* g : guns) {
        SCOPED_TRACE(g->name);
        pe::Object* muzzle = nullptr;
        // Looks at any depth, since the muzzle's place in the hierarchy may differ between
        // weapons.
        g->ForEachInHierarchy([&](pe::Object& o) {
            if (o.name == "Muzzle") muzzle = &o;
        });
        ASSERT_NE(muzzle, nullptr);
        EXPECT_GT(muzzle->position().z, 0.3f);
        // 9 is the layer passed to BuildWeapon above; every mesh part must carry it, not just the
        // root.
        for (auto* r : g->GetComponentsInChildren<pe::MeshRenderer>()) EXPECT_EQ(r->object().layer, 9);
    }
}

TEST(ArtKit, IconsAndPanelSpritesAreRegistered) {
    World w;
    art::RegisterArtResources(w.world.resources());
    std::vector<std::string> names = art::PanelSpriteNames();
    // Icon::Count closes the enum, so an icon added before it is tested without a change here.
    for (int i = 0; i < static_cast<int>(art::Icon::Count); ++i)
        names.push_back(art::IconName(static_cast<art::Icon>(i)));
    for (const auto& n : names) {
        SCOPED_TRACE(n);
        auto sprite = w.world.resources().Load<pe::Sprite>("Sprites/UI/" + n);
        ASSERT_NE(sprite, nullptr);
        // The sprite holds its texture as a resource name, so a second lookup proves that the
        // texture is registered too.
        auto tex = w.world.resources().Load<pe::Texture>(sprite->texture);
        ASSERT_NE(tex, nullptr);
        EXPECT_EQ(static_cast<float>(tex->width()), sprite->size.x);
        int opaque = 0;
        for (int y = 0; y < tex->height(); ++y)
            for (int x = 0; x < tex->width(); ++x) opaque += tex->GetPixel(x, y).w > 0.5f ? 1 : 0;
        // At least a twentieth must be more than half opaque: for a 64 x 64 picture, over 204
        // pixels.
        EXPECT_GT(opaque, tex->width() * tex->height() / 20) << "something is drawn";
        EXPECT_LT(tex->GetPixel(0, 0).w, 0.5f) << "corners stay clear";
    }
}

}  // namespace
