/*
 * Furnishes the ground around the survival level's crate with two pick-ups and a spiral of litter,
 * and wires what a pick-up does. Each bonus is a tagged trigger whose HBBonus spawns a burst of
 * sparks when it is taken. The player's BonusSelection carries the effect, through events joined
 * here to the gun in hand and to the given health component. The burst's template is found by name
 * at the moment of taking, so it is registered before the bonuses are made.
 */
#include "content/scenes/survival_bonuses.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/art/palette.h"
#include "content/art/primitives.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/animals/vn_damage_controll.h"
#include "game/backpack/vn_fraction.h"
#include "game/camera/lifetime_destroyer.h"
#include "game/level/hb_bonus.h"
#include "game/weapons/gun_handdle.h"
#include "game/weapons/weapon.h"

namespace content {

namespace {

using pe::Color;
using pe::Vec3;

constexpr float kBonusReturnSeconds = 25;
constexpr int kBurstPieces = 8;
constexpr float kBurstSeconds = 1.2f;
constexpr int kLitter = 12;

// The colours are in the mesh's vertices, so pieces of different colours need no materials of
// their own.
void Show(pe::Object& o, const std::shared_ptr<pe::Mesh>& mesh) {
    auto& renderer = o.AddComponent<pe::MeshRenderer>();
    renderer.mesh = mesh;
    renderer.material = art::palette::VertexColored();
}

// Sparks that drift apart where a bonus was taken, then go.
void BuildBonusBurst(pe::Object& root) {
    // Made at the first burst and shared by all later ones.
    static const std::shared_ptr<pe::Mesh> spark =
        art::Share(art::Sphere(0.05f, Color(1, 0.9f, 0.4f, 1), 6, 4));
    auto& effect = root.AddComponent<VnFraction>();
    for (int i = 0; i < kBurstPieces; ++i) {
        pe::Object& piece = root.scene().Create("Spark" + std::to_string(i), &root);
        Show(piece, spark);
        effect.fraction.emplace_back(&piece);
    }
    // Sits on the root, so the sparks, being its children, go with it after 1.2 seconds.
    root.AddComponent<LifetimeDestroyer>().LifeTime = kBurstSeconds;
}

pe::Object& Bonus(pe::Scene& scene, const char* name, const char* tag, Vec3 at,
                  const std::shared_ptr<pe::Mesh>& mesh) {
    pe::Object& bonus = scene.Create(name);
    bonus.tag = tag;
    bonus.SetPosition(at);
    Show(bonus, mesh);
    // A trigger does not block the player. The sphere reaches from 0.5 below the bonus's position
    // to 1.3 above it.
    auto& volume = bonus.AddComponent<pe::SphereCollider>();
    volume.SetRadius(0.9f);
    volume.SetCenter(Vec3(0, 0.4f, 0));
    volume.SetTrigger(true);
    auto& pickUp = bonus.AddComponent<HBBonus>();
    pickUp.ActiveTime = kBonusReturnSeconds;
    pe::World& world = scene.world();
    pe::Object* self = &bonus;
    // The raw pointer holds because the handler belongs to a component of the same bonus. The
    // burst is not made a child of the bonus, so it does not depend on the bonus staying active.
    pickUp.onTaken.Add([&world, self] {
        if (auto burst = world.resources().Load<pe::Template>(kBonusBurstPrefab))
            self->scene().Instantiate(*burst, self->position() + Vec3(0, 0.4f, 0), pe::kIdentityRotation);
    });
    return bonus;
}

}  // namespace

void AddSurvivalBonuses(pe::Scene& scene, const hunt_kit::Ground& ground, pe::Object& crate,
                        pe::Object& player, VnDamageControll& health) {
    pe::Resources& resources = scene.world().resources();
    // Resources belong to the world and not to the scene, so a second build of the level finds the
    // template already there.
    if (!resources.Exists(kBonusBurstPrefab))
        resources.Register<pe::Template>(kBonusBurstPrefab, [] {
            return std::make_shared<pe::Template>(pe::Template{names::kBonusBurst, BuildBonusBurst});
        });

    static const std::shared_ptr<pe::Mesh> ammoBox =
        art::Share(art::Box(Vec3(0.6f, 0.35f, 0.4f), Color(0.35f, 0.4f, 0.2f, 1)));
    static const std::shared_ptr<pe::Mesh> medKit =
        art::Share(art::Box(Vec3(0.5f, 0.3f, 0.5f), Color(0.9f, 0.9f, 0.9f, 1)));
    const Vec3 at = crate.position();
    // The bonuses stand 3.2 apart with the crate between them, so their 0.9 spheres do not
    // overlap. Each takes its own ground height, not the crate's.
    Bonus(scene, names::kAmmoBonus, BonusSelection::kAmmoTag, ground.At(at.x + 1.6f, at.z), ammoBox);
    Bonus(scene, names::kMedBonus, BonusSelection::kMedTag, ground.At(at.x - 1.6f, at.z), medKit);

    auto& taker = player.AddComponent<BonusSelection>();
    // The gun is looked up when the ammunition is taken, so it goes to whichever one is held then;
    // with no gun nothing happens.
    taker.takeAmmo.Add([] {
        if (GunHanddle* holder = GunHanddle::instance.Get(); holder && holder->CurrentGun)
            holder->CurrentGun->RetutnAmmo();
    });
    taker.setHealth.Add(&health, &VnDamageControll::SetHealth);

    // Spent cases and scraps around the camp; each play leaves about half of them lying.
    static const std::shared_ptr<pe::Mesh> scrap =
        art::Share(art::Box(Vec3(0.25f, 0.05f, 0.15f), Color(0.3f, 0.28f, 0.25f, 1)));
    pe::Object& litter = scene.Create("CampLitter");
    for (int i = 0; i < kLitter; ++i) {
        pe::Object& piece = scene.Create("Litter" + std::to_string(i), &litter);
        // Each piece turns 2.4 radians on from the last and lies 0.3 farther out, from 2.5 to 5.8
        // from the crate. Piece 1, for example, lies at about (-2.1, 1.9) from it.
        const float angle = static_cast<float>(i) * 2.4f;
        const float reach = 2.5f + 0.3f * static_cast<float>(i);
        piece.SetPose(
            ground.At(at.x + std::cos(angle) * reach, at.z + std::sin(angle) * reach) + Vec3(0, 0.02f, 0),
            pe::EulerDegrees(0, static_cast<float>(i) * 47, 0));
        Show(piece, scrap);
        piece.AddComponent<Destroyer>();
    }
}

}  // namespace content
