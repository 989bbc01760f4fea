/*
 * Builds simple weapon models out of boxes, cylinders, cones and spheres. BuildWeapon creates a
 * root named after the kind and passes it to that weapon's builder, which hangs named child nodes
 * on it through Part. Pieces that move are separate nodes whose origin is the point they move
 * about, and the rest is merged into "Body". An empty "Muzzle" node marks where the shot leaves;
 * it is a child of the barrels or the arrow where those move, so it follows them.
 */
#include "content/art/weapons.h"

#include <glm/gtc/matrix_transform.hpp>

#include "content/art/primitives.h"
#include "engine/core/object.h"
#include "engine/render/mesh_renderer.h"

namespace art {

using pe::Color;
using pe::Mat4;
using pe::Vec3;

namespace {

const Color kWood(0.45f, 0.27f, 0.14f, 1);
const Color kSteel(0.22f, 0.23f, 0.25f, 1);
const Color kBlack(0.08f, 0.08f, 0.09f, 1);
const Color kLens(0.30f, 0.45f, 0.55f, 1);

Mat4 T(Vec3 p) { return glm::translate(Mat4(1), p); }
// A barrel or a tube along +Z.
Mat4 AlongZ(Vec3 centre) { return T(centre) * glm::mat4_cast(pe::EulerDegrees(90, 0, 0)); }

// Created on first use and shared by the parts of all weapons, so a change to it shows on every
// one of them.
std::shared_ptr<pe::Material> WeaponMaterial() {
    static const auto m = [] {
        auto mat = std::make_shared<pe::Material>();
        mat->fogFactor = 0;  // the weapon is at arm's length: no fog on it
        return mat;
    }();
    return m;
}

pe::Object& Part(pe::Scene& scene, pe::Object& parent, const std::string& name, Vec3 local, pe::Mesh mesh,
                 int layer) {
    pe::Object& o = scene.Create(name, &parent);
    o.layer = layer;
    o.SetLocalPosition(local);
    // An empty mesh makes a bare node with no renderer, which is how the muzzle markers are made.
    if (!mesh.vertices.empty()) {
        auto& r = o.AddComponent<pe::MeshRenderer>();
        r.mesh = Share(std::move(mesh));
        r.material = WeaponMaterial();
    }
    return o;
}

void Rifle(pe::Scene& scene, pe::Object& root, int layer, bool scoped) {
    pe::Mesh body;
    body.Append(Box(Vec3(0.05f, 0.09f, 0.38f), kWood), T(Vec3(0, -0.03f, -0.2f)));  // stock
    body.Append(Box(Vec3(0.045f, 0.05f, 0.42f), kWood), T(Vec3(0, 0, 0.2f)));       // fore-end
    body.Append(Box(Vec3(0.04f, 0.05f, 0.2f), kSteel), T(Vec3(0, 0.035f, 0.05f)));  // receiver
    // Centred at z = 0.5 and 0.6 long, the barrel ends at 0.8, where the muzzle node is placed at
    // the same height. Change one and the other must follow.
    body.Append(Faceted(Cylinder(0.011f, 0.009f, 0.6f, kSteel, 8)), AlongZ(Vec3(0, 0.045f, 0.5f)));
    body.Append(Box(Vec3(0.012f, 0.05f, 0.04f), kSteel), T(Vec3(0, -0.05f, 0.02f)));  // trigger guard
    Part(scene, root, "Body", Vec3(0), std::move(body), layer);
    pe::Mesh bolt;
    // The handle starts at the node's origin and sticks out along +X to the knob at 0.06. The
    // origin lies at the receiver's side, level with the barrel's axis, so turning the node about
    // Z lifts the handle.
    bolt.Append(Faceted(Cylinder(0.008f, 0.008f, 0.06f, kSteel, 6)),
                T(Vec3(0.03f, 0, 0)) * glm::mat4_cast(pe::EulerDegrees(0, 0, 90)));
    bolt.Append(Faceted(Sphere(0.012f, kSteel, 6, 4)), T(Vec3(0.06f, 0, 0)));
    Part(scene, root, "Bolt", Vec3(0.02f, 0.045f, 0.0f), std::move(bolt), layer);
    if (scoped) {
        pe::Mesh scope;
        scope.Append(Faceted(Cylinder(0.018f, 0.018f, 0.26f, kBlack, 10)), AlongZ(Vec3(0)));
        scope.Append(Faceted(Cylinder(0.026f, 0.022f, 0.05f, kBlack, 10)), AlongZ(Vec3(0, 0, 0.14f)));
        scope.Append(Faceted(Cylinder(0.024f, 0.02f, 0.04f, kBlack, 10)), AlongZ(Vec3(0, 0, -0.12f)));
        // Centred on the front rim of the bell, so half of the 5 mm disc shows in front of it.
        scope.Append(Faceted(Cylinder(0.02f, 0.02f, 0.005f, kLens, 10)), AlongZ(Vec3(0, 0, 0.165f)));
        // The mounts reach from the top of the receiver, at 0.06 in the weapon's space, to 0.09,
        // just inside the tube, whose underside is at 0.087.
        scope.Append(Box(Vec3(0.012f, 0.03f, 0.02f), kSteel), T(Vec3(0, -0.03f, 0.06f)));
        scope.Append(Box(Vec3(0.012f, 0.03f, 0.02f), kSteel), T(Vec3(0, -0.03f, -0.06f)));
        Part(scene, root, "Scope", Vec3(0, 0.105f, 0.08f), std::move(scope), layer);
    }
    Part(scene, root, "Muzzle", Vec3(0, 0.045f, 0.8f), {}, layer);
}

void Shotgun(pe::Scene& scene, pe::Object& root, int layer) {
    pe::Mesh body;
    body.Append(Box(Vec3(0.05f, 0.09f, 0.36f), kWood), T(Vec3(0, -0.03f, -0.2f)));
    body.Append(Box(Vec3(0.05f, 0.06f, 0.14f), kSteel), T(Vec3(0, 0.01f, 0.03f)));
    Part(scene, root, "Body", Vec3(0), std::move(body), layer);
    // The barrels break open about the hinge pin at the front of the action.
    pe::Mesh barrels;
    // The offset equals the radius, so the two barrels touch along the middle. Each starts at the
    // node's origin, since its centre is half its 0.62 length ahead.
    for (float x : {-0.013f, 0.013f})
        barrels.Append(Faceted(Cylinder(0.013f, 0.013f, 0.62f, kSteel, 8)), AlongZ(Vec3(x, 0.0f, 0.31f)));
    barrels.Append(Box(Vec3(0.045f, 0.03f, 0.3f), kWood), T(Vec3(0, -0.025f, 0.17f)));
    // z = 0.1 is the front face of the action, 0.03 + 0.07, so the node turns about the hinge
    // there.
    pe::Object& b = Part(scene, root, "Barrels", Vec3(0, 0.03f, 0.1f), std::move(barrels), layer);
    // A child of the barrels, set midway between the two bores, so it tips with them when the gun
    // opens.
    Part(scene, b, "Muzzle", Vec3(0, 0, 0.62f), {}, layer);
}

void Bow(pe::Scene& scene, pe::Object& root, int layer) {
    pe::Mesh limbs;
    limbs.Append(Box(Vec3(0.035f, 0.14f, 0.04f), kBlack), T(Vec3(0, 0, 0)));  // grip
    // Each limb curves back from the grip in three segments.
    for (float dir : {-1.0f, 1.0f}) {
        Vec3 at(0, dir * 0.07f, 0);
        float angle = 0;
        for (int i = 0; i < 3; ++i) {
            // The bend adds up along the limb: the segments lean back 12, 24 and 36 degrees from
            // upright. The first one runs from y = 0.07 to about 0.227 and back to z = -0.033.
            angle += 12.0f;
            Vec3 d(0, dir * std::cos(angle * pe::kDegToRad), -std::sin(angle * pe::kDegToRad));
            Vec3 next = at + d * 0.16f;
            pe::Quat q = glm::rotation(Vec3(0, 1, 0), d);
            // Radii run 12 to 10, 10 to 8 and 8 to 6 mm, so neighbouring segments match at the
            // joint and the limb tapers without a step. The cylinder is centred, hence its place
            // at the midpoint of the segment.
            limbs.Append(Faceted(Cylinder(0.012f - 0.002f * static_cast<float>(i),
                                          0.01f - 0.002f * static_cast<float>(i), 0.16f, kWood, 6)),
                         T((at + next) * 0.5f) * glm::mat4_cast(q));
            at = next;
        }
    }
    Part(scene, root, "Body", Vec3(0), std::move(limbs), layer);
    pe::Mesh string;
    string.Append(Box(Vec3(0.003f, 0.92f, 0.003f), Color(0.9f, 0.9f, 0.85f, 1)));
    // A node of its own, so the string can move apart from the limbs.
    Part(scene, root, "String", Vec3(0, 0, -0.1f), std::move(string), layer);
    pe::Mesh arrow;
    arrow.Append(Faceted(Cylinder(0.004f, 0.004f, 0.7f, kWood, 5)), AlongZ(Vec3(0, 0, 0.25f)));
    arrow.Append(Faceted(Cone(0.01f, 0.04f, kSteel, 5)), AlongZ(Vec3(0, 0, 0.62f)));
    arrow.Append(Box(Vec3(0.002f, 0.025f, 0.06f), Color(0.8f, 0.15f, 0.1f, 1)), T(Vec3(0, 0, -0.06f)));
    pe::Object& a = Part(scene, root, "Arrow", Vec3(0.01f, 0, -0.1f), std::move(arrow), layer);
    // The arrowhead is centred at 0.62 and 0.04 long, so its tip is at 0.64. As a child of the
    // arrow, the marker moves with it.
    Part(scene, a, "Muzzle", Vec3(0, 0, 0.64f), {}, layer);
}

}  // namespace

// The table is indexed by the enum's value with no range check, so its order must match WeaponKind
// and a new kind needs an entry here. The returned text is static and need not be freed.
const char* WeaponName(WeaponKind kind) {
    static const char* names[] = {"Rifle", "ScopedRifle", "Shotgun", "Bow"};
    return names[static_cast<int>(kind)];
}

pe::Object& BuildWeapon(pe::Scene& scene, WeaponKind kind, pe::Object* parent, int layer) {
    pe::Object& root = scene.Create(WeaponName(kind), parent);
    root.layer = layer;
    // There is no default case: a kind without a branch here would give a root with no parts.
    switch (kind) {
        case WeaponKind::Rifle:
            Rifle(scene, root, layer, false);
            break;
        case WeaponKind::ScopedRifle:
            Rifle(scene, root, layer, true);
            break;
        case WeaponKind::Shotgun:
            Shotgun(scene, root, layer);
            break;
        case WeaponKind::Bow:
            Bow(scene, root, layer);
            break;
    }
    return root;
}

}  // namespace art
