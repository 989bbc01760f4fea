/*
 * Assembles a truck from boxes and cylinders and gives the rotation that opens its doors. Pieces
 * that move together are merged into one mesh, and each such mesh hangs on its own named child of
 * the vehicle's root. Door meshes are built away from their node's origin, which lies on the
 * hinge, so setting the rotation from DoorOpenRotation as the node's local rotation swings the
 * door. The node names link the two functions and must match in both.
 */
#include "content/art/vehicle.h"

#include <glm/gtc/matrix_transform.hpp>

#include "content/art/palette.h"
#include "content/art/primitives.h"
#include "engine/core/object.h"
#include "engine/render/mesh_renderer.h"

namespace art {

using pe::Color;
using pe::Mat4;
using pe::Vec3;

namespace {

const Color kPaint(0.33f, 0.40f, 0.26f, 1);  // olive
const Color kTrim(0.16f, 0.16f, 0.15f, 1);
const Color kGlass(0.55f, 0.70f, 0.78f, 1);
const Color kTyre(0.09f, 0.09f, 0.09f, 1);
const Color kHub(0.55f, 0.55f, 0.52f, 1);

// Takes over the mesh, so callers move theirs in and build a fresh one for the next part. The
// position is relative to the parent, and the layer is set on each node explicitly.
pe::Object& Part(pe::Scene& scene, pe::Object& parent, const std::string& name, Vec3 local, pe::Mesh mesh,
                 int layer) {
    pe::Object& o = scene.Create(name, &parent);
    o.layer = layer;
    o.SetLocalPosition(local);
    auto& r = o.AddComponent<pe::MeshRenderer>();
    r.mesh = Share(std::move(mesh));
    r.material = palette::VertexColored();
    return o;
}

Mat4 T(Vec3 p) { return glm::translate(Mat4(1), p); }

}  // namespace

pe::Object& BuildVehicle(pe::Scene& scene, pe::Object* parent, int layer) {
    pe::Object& root = scene.Create("Vehicle", parent);
    root.layer = layer;

    // The body and cabin nodes sit at the vehicle's origin, so the offsets of their boxes are
    // plain vehicle coordinates.
    pe::Mesh body;
    body.Append(Box(Vec3(2.0f, 0.7f, 4.6f), kPaint), T(Vec3(0, 0.95f, 0)));       // chassis
    body.Append(Box(Vec3(2.05f, 0.18f, 4.7f), kTrim), T(Vec3(0, 0.62f, 0)));      // bumpers and sills
    body.Append(Box(Vec3(1.9f, 0.12f, 1.5f), kPaint), T(Vec3(0, 1.36f, 1.45f)));  // bonnet
    // The arches share the wheels' x and z offsets. Their underside, at 1.05 - 0.175 = 0.875, just
    // clears the wheel tops at 0.84.
    for (float x : {-0.95f, 0.95f})
        for (float z : {-1.45f, 1.45f})
            body.Append(Box(Vec3(0.28f, 0.35f, 1.1f), kTrim), T(Vec3(x, 1.05f, z)));  // arches
    // The chassis front is at z = 2.3; the lamps reach 2.335, so they stand out from it and do not
    // flicker against it.
    body.Append(Box(Vec3(0.35f, 0.12f, 0.05f), Color(1, 0.95f, 0.7f, 1)), T(Vec3(-0.65f, 1.1f, 2.31f)));
    body.Append(Box(Vec3(0.35f, 0.12f, 0.05f), Color(1, 0.95f, 0.7f, 1)), T(Vec3(0.65f, 1.1f, 2.31f)));
    Part(scene, root, "Body", Vec3(0), std::move(body), layer);

    pe::Mesh cabin;
    cabin.Append(Box(Vec3(1.9f, 0.9f, 2.6f), kPaint), T(Vec3(0, 1.75f, -0.6f)));
    cabin.Append(Box(Vec3(1.7f, 0.55f, 0.06f), kGlass), T(Vec3(0, 1.85f, 0.71f)));  // windscreen
    cabin.Append(Box(Vec3(2.0f, 0.08f, 2.7f), kTrim), T(Vec3(0, 2.22f, -0.6f)));    // roof rack
    Part(scene, root, "Cabin", Vec3(0), std::move(cabin), layer);

    // Side doors hinge on their front edge; the node sits on the hinge so the door turns about it.
    for (int side = 0; side < 2; ++side) {
        const float x = side == 0 ? -1.0f : 1.0f;
        pe::Mesh door;
        // Moved back by half its 1.1 length, so the panel runs from the hinge at z = 0 to its free
        // edge at -1.1.
        door.Append(Box(Vec3(0.08f, 0.75f, 1.1f), kPaint), T(Vec3(0, 0, -0.55f)));
        door.Append(Box(Vec3(0.09f, 0.4f, 0.8f), kGlass), T(Vec3(0, 0.55f, -0.5f)));
        // The offset follows the sign of x, which puts the handle's longer projection on the outer
        // face of either door.
        door.Append(Box(Vec3(0.1f, 0.05f, 0.18f), kTrim), T(Vec3(x * 0.03f, 0.05f, -0.95f)));  // handle
        Part(scene, root, side == 0 ? "LeftDoor" : "RightDoor", Vec3(x * 0.99f, 1.2f, 0.55f), std::move(door),
             layer);
    }
    // The back door hinges on the right-hand side of the tailgate.
    pe::Mesh back;
    // The panel spans x from -1.8 to 0 in the node's space; with the node at 0.9 it covers the
    // rear from -0.9 to 0.9.
    back.Append(Box(Vec3(1.8f, 1.4f, 0.08f), kPaint), T(Vec3(-0.9f, 0, 0)));
    back.Append(Box(Vec3(1.2f, 0.45f, 0.09f), kGlass), T(Vec3(-0.9f, 0.35f, 0)));
    // Part of the door's mesh, so the spare wheel swings with it.
    back.Append(Faceted(Cylinder(0.38f, 0.38f, 0.28f, kTyre, 10)),
                T(Vec3(-0.9f, -0.15f, -0.2f)) * glm::mat4_cast(pe::EulerDegrees(90, 0, 0)));  // spare wheel
    Part(scene, root, "BackDoor", Vec3(0.9f, 1.45f, -2.32f), std::move(back), layer);

    // The lowest bit of i picks the side and i < 2 the front axle, in the order of the names: i =
    // 2 is back left. Meshes are centred on their nodes, so a wheel can spin in place, and a
    // height equal to the 0.42 radius rests it on the ground.
    for (int i = 0; i < 4; ++i) {
        const float x = (i % 2 == 0) ? -0.95f : 0.95f;
        const float z = i < 2 ? 1.45f : -1.45f;
        const char* names[] = {"WheelFrontLeft", "WheelFrontRight", "WheelBackLeft", "WheelBackRight"};
        pe::Mesh wheel;
        wheel.Append(Faceted(Cylinder(0.42f, 0.42f, 0.32f, kTyre, 12)),
                     glm::mat4_cast(pe::EulerDegrees(0, 0, 90)));
        wheel.Append(Faceted(Cylinder(0.2f, 0.2f, 0.34f, kHub, 8)),
                     glm::mat4_cast(pe::EulerDegrees(0, 0, 90)));
        Part(scene, root, names[i], Vec3(x, 0.42f, z), std::move(wheel), layer);
    }
    // An empty node midway between the lamps and just ahead of them, with nothing to draw.
    pe::Object& lights = scene.Create("Headlights", &root);
    lights.layer = layer;
    lights.SetLocalPosition(Vec3(0, 1.1f, 2.35f));
    return root;
}

// The result depends only on the name and the fraction, so it replaces the door's rotation and is
// not added to it. The fraction is clamped: 0.5 turns a side door 35 degrees, and 1.2 still gives
// 70.
pe::Quat DoorOpenRotation(const std::string& doorName, float fraction) {
    fraction = pe::Clamp01(fraction);
    // Each door's free edge swings outwards (the tailgate backwards).
    if (doorName == "LeftDoor") return pe::EulerDegrees(0, 70 * fraction, 0);
    if (doorName == "RightDoor") return pe::EulerDegrees(0, -70 * fraction, 0);
    // Past a right angle, so the open tailgate stands clear of the opening.
    if (doorName == "BackDoor") return pe::EulerDegrees(0, -100 * fraction, 0);
    // An unknown name gives no turn, so a misspelt door just stays shut.
    return pe::kIdentityRotation;
}

}  // namespace art
