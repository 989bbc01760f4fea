// The firearms' effects: the muzzle flash, the ejected case and the dust of a shot into the ground.
#include "content/art/primitives.h"
#include "content/weapons/weapon_stats.h"
#include "content/weapons/weapons.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"

namespace content::weapons {

pe::TemplateRef MuzzleFlash() {
    static const pe::TemplateRef t = pe::MakeTemplate("MuzzleFlash", [](pe::Object& root) {
        root.layer = kWeaponLayer;
        auto& p = root.AddComponent<pe::ParticleSystem>();
        // Large and bright enough to read in the two or three frames it lasts, also at the edge of the
        // view where the recoil throws the muzzle.
        p.duration = 0.04f;
        p.burstCount = 18;
        p.lifetimeSeconds = 0.1f;
        p.startSpeed = 2.5f;
        p.coneAngleDegrees = 22;
        p.startSize = 0.13f;
        p.endSizeFactor = 2.2f;
        p.gravity = pe::Vec3(0);
        p.startColor = pe::Color(1, 0.85f, 0.45f, 1);
        p.endColor = pe::Color(1, 0.4f, 0.1f, 0);
        p.additive = true;
    });
    return t;
}

pe::TemplateRef EjectedCase() {
    static const pe::TemplateRef t = pe::MakeTemplate("Case", [](pe::Object& root) {
        // BuildWeapon takes this layer out of the weapon's layerMask, so a falling case is not
        // among the things that mask selects.
        root.layer = kIgnoreRaycastLayer;
        auto& r = root.AddComponent<pe::MeshRenderer>();
        r.mesh = art::Share(
            art::Faceted(art::Cylinder(0.006f, 0.006f, 0.05f, pe::Color(0.8f, 0.62f, 0.25f, 1), 6)));
        r.material = std::make_shared<pe::Material>();
        auto& box = root.AddComponent<pe::BoxCollider>();
        // Fits the cylinder above: twice its 0.006 radius across and its 0.05 length along y.
        // Resize both together.
        box.SetSize(pe::Vec3(0.012f, 0.05f, 0.012f));
        auto& body = root.AddComponent<pe::Rigidbody>();
        body.SetMass(0.01f);
    });
    return t;
}

pe::TemplateRef ImpactDust() {
    static const pe::TemplateRef t = pe::MakeTemplate("ImpactDust", [](pe::Object& root) {
        auto& p = root.AddComponent<pe::ParticleSystem>();
        p.duration = 0.1f;
        p.burstCount = 14;
        p.lifetimeSeconds = 0.8f;
        p.startSpeed = 2.5f;
        p.coneAngleDegrees = 35;
        p.startSize = 0.08f;
        p.endSizeFactor = 3;
        // The pull nearly cancels the throw over a grain's life: straight up, 2.5 - 3 * 0.8 leaves
        // 0.1, so dust hangs near its peak as its alpha reaches 0.
        p.gravity = pe::Vec3(0, -3, 0);
        p.startColor = pe::Color(0.55f, 0.47f, 0.36f, 0.9f);
        p.endColor = pe::Color(0.55f, 0.47f, 0.36f, 0);
    });
    return t;
}

}  // namespace content::weapons
