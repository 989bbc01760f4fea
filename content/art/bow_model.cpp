/*
 * Builds the held bow and its arrows from boxes, cylinders and cones, each appended to a mesh with
 * its own transform. BuildBowModel makes a root object and hangs the limbs, string and nocked
 * arrow under it through Part, which gives each a renderer with one shared, fogless material.
 * Arrow shapes both the nocked arrow, 0.7 long, and the flying one, 0.75 long, which ArrowMesh
 * builds on its first call and then hands to every caller.
 */
#include "content/art/bow_model.h"

#include <glm/gtc/matrix_transform.hpp>

#include "content/art/palette.h"
#include "content/art/primitives.h"
#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace art {
namespace {

using pe::Color;
using pe::Mat4;
using pe::Vec3;

const Color kLimb(0.36f, 0.2f, 0.1f, 1);
const Color kGrip(0.12f, 0.09f, 0.07f, 1);
const Color kString(0.88f, 0.86f, 0.8f, 1);
const Color kShaft(0.72f, 0.58f, 0.36f, 1);
const Color kHead(0.3f, 0.31f, 0.33f, 1);
const Color kFletch(0.85f, 0.2f, 0.12f, 1);

Mat4 T(Vec3 p) { return glm::translate(Mat4(1), p); }
Mat4 R(float pitchDegrees) { return glm::mat4_cast(pe::EulerDegrees(pitchDegrees, 0, 0)); }

std::shared_ptr<pe::Material> HeldMaterial() {
    static const auto m = [] {
        auto mat = std::make_shared<pe::Material>();
        mat->fogFactor = 0;  // held at arm's length: no fog on it
        return mat;
    }();
    return m;
}

// The arrow along +Z from its nock at z = 0 to its point at z = length.
pe::Mesh Arrow(float length) {
    pe::Mesh m;
    // The quarter turn about X lays the upright primitives along +Z. The shaft takes 0.92 of the
    // length, centred at 0.46; the head takes the last 0.08 from where the shaft stops, so the
    // point lands at the full length.
    m.Append(Cylinder(0.009f, 0.009f, length * 0.92f, kShaft, 6), T(Vec3(0, 0, length * 0.46f)) * R(90));
    m.Append(Cone(0.018f, length * 0.08f, kHead, 6), T(Vec3(0, 0, length * 0.92f)) * R(90));
    for (float side : {-1.0f, 1.0f}) {
        m.Append(Box(Vec3(0.002f, 0.03f, 0.09f), kFletch), T(Vec3(0, side * 0.018f, 0.06f)));
        m.Append(Box(Vec3(0.03f, 0.002f, 0.09f), kFletch), T(Vec3(side * 0.018f, 0, 0.06f)));
    }
    return m;
}

pe::Object& Part(pe::Scene& scene, pe::Object& parent, const char* name, pe::Mesh mesh, int layer) {
    pe::Object& o = scene.Create(name, &parent);
    o.layer = layer;
    auto& r = o.AddComponent<pe::MeshRenderer>();
    r.mesh = Share(std::move(mesh));
    r.material = HeldMaterial();
    return o;
}

}  // namespace

pe::Object& BuildBowModel(pe::Scene& scene, pe::Object& parent, int layer) {
    pe::Object& root = scene.Create("BowModel", &parent);
    root.layer = layer;
    // The riser and the two limbs, each limb in three segments that sweep back and then curl forward.
    pe::Mesh bow;
    bow.Append(Box(Vec3(0.03f, 0.16f, 0.035f), kGrip), Mat4(1));
    const float segment = 0.13f;
    for (float up : {1.0f, -1.0f}) {
        Vec3 at(0, up * 0.08f, 0);
        const float bends[] = {-12, -22, 18};
        for (float bend : bends) {
            // Multiplying the bend by the side keeps both limbs sweeping the same way: the first
            // segment moves z by -0.13 * sin(12 degrees), about -0.027, above and below the grip
            // alike.
            const Mat4 turn = R(up * bend);
            const Vec3 along = Vec3(turn * pe::Vec4(0, up * segment, 0, 0));
            bow.Append(
                Shaped(Box(Vec3(0.02f, segment, 0.012f), kLimb), Vec3(1), pe::EulerDegrees(up * bend, 0, 0)),
                T(at + along * 0.5f));
            at += along;
        }
    }
    Part(scene, root, "Limbs", std::move(bow), layer);
    // The string from tip to tip, drawn back to the nock point.
    pe::Mesh string;
    string.Append(Cylinder(0.0015f, 0.0015f, 0.74f, kString, 4), T(Vec3(0, 0, -0.1f)));
    Part(scene, root, "String", std::move(string), layer);
    pe::Object& nocked = Part(scene, root, "Arrow", Arrow(0.7f), layer);
    // The same z as the string puts the nock, the arrow's own origin, on it.
    nocked.SetLocalPosition(Vec3(0.02f, 0, -0.1f));
    return root;
}

std::shared_ptr<pe::Mesh> ArrowMesh() {
    static const auto mesh = Share(Arrow(0.75f));
    return mesh;
}

}  // namespace art
