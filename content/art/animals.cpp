/*
 * Builds jointed animal models out of simple shapes, following the plan of each species. BuildBody
 * fills a Skeleton with nodes and coloured pieces of mesh in model space, and BodyOf keeps the
 * result per species together with a coarse mesh for far views. BuildAnimal turns the nodes into a
 * tree of objects, attaches the shared or a tinted mesh, and can add colliders and joints for a
 * ragdoll. A node's index is also its bone number, so the order in which nodes are added must be
 * the same in the mesh and in the renderer's list. CopyPose then lets a second model of the same
 * build take over the stance of the first.
 */
#include "content/art/animals.h"

#include <algorithm>
#include <array>
#include <functional>
#include <iterator>
#include <mutex>

#include <glm/gtc/matrix_transform.hpp>

#include "content/art/animal_plans.h"
#include "content/art/palette.h"
#include "content/art/primitives.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/ragdoll.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_detail.h"
#include "engine/render/mesh_renderer.h"

namespace art {

using detail::Plan;
using pe::Color;
using pe::Mat4;
using pe::Quat;
using pe::Vec3;

// The table is indexed by the enum's value, so its order must match the enum and a new species
// needs its name at the same position. The name also goes to the mesh and the root object.
const char* SpeciesName(Species s) {
    static const char* names[] = {
        "Concavenator", "Giganotosaurus", "Diplodocus", "Pachycephalosaurus", "Triceratops",
        "Fox",          "Deer",           "Dog"};
    return names[static_cast<int>(s)];
}

// Indexed by value like the species names, so the order must follow the enum.
const char* MotionName(Motion m) {
    static const char* names[] = {"Idle", "Walk", "Run", "Attack", "Damage", "Death", "Eat"};
    return names[static_cast<int>(m)];
}

namespace {

// How a ragdoll part collides.
struct BodyShape {
    // The jaw, the feet, the last tail part and the small arms are never given a shape and stay
    // None. They get no collider or body in a ragdoll and simply hang on their parent.
    enum Kind { None, Sphere, Capsule, Box } kind = None;
    Vec3 size{0};  // sphere: x radius; capsule: x radius, y length, z axis (0..2); box: full size
    Vec3 centre{0};
};

struct Node {
    std::string name;
    // -1 for the root. Otherwise it must be lower than the node's own index, because BuildAnimal
    // looks the parent up among the objects it has made so far.
    int parent;
    Vec3 position;  // model space, rest pose (every rest rotation is the identity)
    BodyShape shape;
};

// Collects nodes and the pieces of mesh each carries, then makes the objects and the skinned mesh.
class Skeleton {
  public:
    // Returns the index that later calls use for the node and that the mesh stores as its bone.
    int Add(std::string name, int parent, Vec3 modelPosition) {
        nodes_.push_back(Node{std::move(name), parent, modelPosition, {}});
        return static_cast<int>(nodes_.size()) - 1;
    }
    // Returned by value, since a reference into the vector would dangle after the next Add.
    Vec3 At(int node) const { return nodes_[node].position; }
    void Shape(int node, BodyShape s) { nodes_[node].shape = s; }

    // A piece in the node's own space (origin at the node).
    void Piece(int node, const pe::Mesh& mesh, const Mat4& local = Mat4(1)) {
        // The local transform acts first, then the move to the node. As rest rotations are the
        // identity, that move is the node's whole transform, and the mesh ends up in model space.
        mesh_.Append(mesh, glm::translate(Mat4(1), nodes_[node].position) * local, Color(1), node);
    }
    // An ellipsoid of the given radii centred at `offset` from the node.
    void Blob(int node, Vec3 radii, Vec3 offset, Color c, Quat rot = pe::kIdentityRotation,
              int segments = 9) {
        // Read from the right: the unit sphere is stretched to the radii, then turned, then moved.
        // The radii therefore run along the ellipsoid's own axes, whatever the rotation.
        Piece(node, Faceted(Sphere(1, c, segments, 6)),
              glm::translate(Mat4(1), offset) * glm::mat4_cast(rot) * glm::scale(Mat4(1), radii));
    }
    // A tapered limb from the node to a model-space point.
    void Limb(int node, Vec3 toModel, float r0, float r1, Color c, int segments = 7) {
        Vec3 from = nodes_[node].position;
        Vec3 d = toModel - from;
        float len = glm::length(d);
        // A limb with no length has no direction, and the division by len below would give invalid
        // numbers. Such a limb gets no joint ball either.
        if (len < 1e-4f) return;
        Quat q = glm::rotation(Vec3(0, 1, 0), d / len);
        // The cylinder is taken as centred on its origin along Y, so half the length is added
        // before turning it. A limb of length 2 then runs from 0 to 2 instead of from -1 to 1, and
        // starts at the node.
        Piece(node, Faceted(Cylinder(r0, r1, len, c, segments)),
              glm::mat4_cast(q) * glm::translate(Mat4(1), Vec3(0, len * 0.5f, 0)));
        // A joint ball hides the seam where limbs meet.
        Piece(node, Faceted(Sphere(r0 * 1.05f, c, segments, 4)));
    }

    const std::vector<Node>& nodes() const { return nodes_; }
    pe::Mesh& mesh() { return mesh_; }

  private:
    std::vector<Node> nodes_;
    pe::Mesh mesh_;
};

// Scales the colour but leaves alpha alone. Nothing is clamped, so a factor above 1 can push a
// channel past 1.
Color Shade(Color c, float k) { return Color(c.x * k, c.y * k, c.z * k, c.w); }

// Adds a left and a right leg of three nodes each under the given parent. A biped needs one call,
// a four-legged body one for the back and one with front set.
void Legs(Skeleton& s, const Plan& p, int hips, int chest, float w, bool front, float z, int parent) {
    const float H = p.hipHeight;
    const float r = p.legRadius;
    for (int side = 0; side < 2; ++side) {
        // Left is -X when facing +Z with +Y up.
        const float x = side == 0 ? -w : w;
        // The names differ by body: LeftThigh on a biped, BackLeftThigh or FrontLeftUpper on four
        // legs. CopyPose compares node names, so they must be the same in every build of a
        // species.
        const std::string sideName = side == 0 ? "Left" : "Right";
        std::string upper, lower, foot;
        if (p.biped) {
            upper = sideName + "Thigh", lower = sideName + "Shin", foot = sideName + "Foot";
        } else if (front) {
            upper = "Front" + sideName + "Upper", lower = "Front" + sideName + "Lower",
            foot = "Front" + sideName + "Foot";
        } else {
            upper = "Back" + sideName + "Thigh", lower = "Back" + sideName + "Shin",
            foot = "Back" + sideName + "Foot";
        }
        // Bends the leg at rest. With a hip height of 2, a biped's shin node sits 0.24 ahead of
        // the thigh node and its foot 0.072 behind it. The negative sign makes front legs bend the
        // other way.
        const float knee = p.biped ? 0.12f * H : (front ? -0.03f * H : 0.05f * H);
        int u = s.Add(upper, parent, Vec3(x, H * 0.95f, z));
        int l = s.Add(lower, u, Vec3(x, H * 0.5f, z + knee));
        int f = s.Add(foot, l, Vec3(x, H * 0.07f, z - knee * 0.3f));
        const float thick = p.biped ? 1.6f : 1.2f;
        s.Limb(u, s.At(l), r * thick, r, p.main);
        s.Limb(l, s.At(f), r, r * 0.75f, Shade(p.main, 0.92f));
        // For a biped with hip height 2 the foot is 0.56 long and its centre lies 0.168 ahead of
        // the node, so it reaches 0.448 forward and 0.112 back.
        const float footLen = p.biped ? H * 0.28f : r * 2.4f;
        s.Blob(f, Vec3(r * (p.biped ? 1.3f : 1.1f), H * 0.05f + r * 0.3f, footLen * 0.5f),
               Vec3(0, -H * 0.03f, footLen * 0.3f), p.accent);
        // The length 0.45 H is the drop from 0.95 H to 0.5 H, and the shin's 0.43 H the drop from
        // there to 0.07 H. If a joint height changes, these must follow. The axis value 1 stands
        // the capsule along Y.
        s.Shape(u, {BodyShape::Capsule, Vec3(r * thick, H * 0.45f, 1), (s.At(l) - s.At(u)) * 0.5f});
        s.Shape(l, {BodyShape::Capsule, Vec3(r, H * 0.43f, 1), (s.At(f) - s.At(l)) * 0.5f});
        (void)hips;
        (void)chest;
    }
}

void BuildBody(Skeleton& s, const Plan& p) {
    const float H = p.hipHeight, L = p.bodyLength, R = p.bodyRadius, W = p.bodyWidth;
    // Puts a biped's hips over the origin but a four-legged animal's middle. With a length of 4,
    // hips, body and chest lie at 0, 1.4 and 2.8 for the first and at -1.4, 0 and 1.4 for the
    // second.
    const float hipZ = p.biped ? 0.0f : -0.35f * L;
    // The hips must be added first: AnimalNodeNames starts from index 0 and BuildAnimal passes
    // that object to JointRagdoll.
    int hips = s.Add("Hips", -1, Vec3(0, H, hipZ));
    int body = s.Add("Body", hips, Vec3(0, H + 0.05f * R, hipZ + 0.35f * L));
    int chest = s.Add("Chest", body, Vec3(0, H + (p.biped ? 0.15f : 0.05f) * R, hipZ + 0.7f * L));
    // 0 degrees points the neck straight ahead, 90 straight up. At 30 degrees a neck of length 1
    // puts the head 0.5 higher and about 0.87 further forward.
    const float raise = p.neckRaiseDegrees * pe::kDegToRad;
    const Vec3 neckBase = s.At(chest) + Vec3(0, R * 0.3f, 0.25f * L * (p.biped ? 0.5f : 0.45f));
    int neck = s.Add("Neck", chest, neckBase);
    const Vec3 neckDir(0, std::sin(raise), std::cos(raise));
    int head = s.Add("Head", neck, neckBase + neckDir * p.neckLength);
    int jaw = s.Add("Jaw", head, s.At(head) + Vec3(0, -p.headRadius * 0.35f, p.headLength * 0.1f));

    // Trunk.
    s.Blob(hips, Vec3(W * 1.0f, R * 0.9f, 0.32f * L), Vec3(0, 0, 0.05f * L), p.main);
    s.Blob(body, Vec3(W * 1.05f, R, 0.36f * L), Vec3(0), p.main);
    // Lowered by 0.3 R with a half height of 0.75 R, the belly reaches 1.05 R down, just past the
    // trunk's R. It is narrower than the trunk, so its colour shows only underneath.
    s.Blob(body, Vec3(W * 0.85f, R * 0.75f, 0.3f * L), Vec3(0, -R * 0.3f, 0), p.belly);
    s.Blob(chest, Vec3(W * 0.9f, R * 0.88f, 0.26f * L), Vec3(0), p.main);
    s.Shape(hips, {BodyShape::Box, Vec3(W * 1.8f, R * 1.6f, 0.5f * L), Vec3(0)});
    s.Shape(body, {BodyShape::Capsule, Vec3(R * 0.9f, 0.7f * L, 2), Vec3(0)});
    s.Shape(chest, {BodyShape::Sphere, Vec3(R * 0.85f, 0, 0), Vec3(0)});

    // Neck and head.
    s.Limb(neck, s.At(head), p.neckRadius * 1.3f, p.neckRadius, p.main);
    s.Shape(neck,
            {BodyShape::Capsule, Vec3(p.neckRadius, p.neckLength, 1), (s.At(head) - s.At(neck)) * 0.5f});
    // A positive turn about X tips the nose down. The node itself keeps its identity rotation, so
    // each piece that should follow the tilt has to apply it to its own offset or rotation.
    const Quat headTilt = glm::angleAxis((p.biped ? 10.0f : 25.0f) * pe::kDegToRad, Vec3(1, 0, 0));
    s.Blob(head, Vec3(p.headRadius * 0.85f, p.headRadius, p.headLength * 0.5f),
           headTilt * Vec3(0, 0, p.headLength * 0.35f), p.main, headTilt);
    s.Blob(jaw, Vec3(p.headRadius * 0.7f, p.headRadius * 0.35f, p.headLength * 0.42f),
           Vec3(0, 0, p.headLength * 0.3f), p.belly, headTilt);
    s.Shape(head, {BodyShape::Sphere, Vec3(p.headRadius, 0, 0), headTilt * Vec3(0, 0, p.headLength * 0.35f)});
    for (float side : {-1.0f, 1.0f})
        s.Blob(head, Vec3(p.headRadius * 0.16f),
               headTilt * Vec3(side * p.headRadius * 0.7f, p.headRadius * 0.35f, p.headLength * 0.45f),
               Color(0.05f, 0.04f, 0.03f, 1), pe::kIdentityRotation, 5);

    // Tail in three parts, each pointing to the next.
    Vec3 tailDir = glm::normalize(Vec3(0, p.biped ? -0.05f : -0.35f, -1));
    Vec3 t1 = s.At(hips) + Vec3(0, 0, -0.25f * L);
    int tail1 = s.Add("Tail1", hips, t1);
    // The three parts take 0.4, 0.33 and 0.27 of the tail, which add up to its full length.
    int tail2 = s.Add("Tail2", tail1, t1 + tailDir * p.tailLength * 0.4f);
    // Flattens the tail towards its end. On four legs it drops by about 0.33 per unit at first and
    // by less than 0.1 after this.
    Vec3 tailDir2 = glm::normalize(tailDir + Vec3(0, p.biped ? 0.02f : 0.25f, 0));
    int tail3 = s.Add("Tail3", tail2, s.At(tail2) + tailDir2 * p.tailLength * 0.33f);
    Vec3 tip = s.At(tail3) + tailDir2 * p.tailLength * 0.27f;
    s.Limb(tail1, s.At(tail2), p.tailRadius, p.tailRadius * 0.65f, p.main);
    s.Limb(tail2, s.At(tail3), p.tailRadius * 0.65f, p.tailRadius * 0.35f, p.main);
    if (p.features & detail::kBushyTail) {
        Quat q = glm::rotation(Vec3(0, 0, 1), tailDir2);
        // The fur is a long ellipsoid turned from Z to the tail's direction; the ball after it, in
        // the belly's colour, marks the tip.
        s.Blob(tail3, Vec3(p.tailRadius * 1.3f, p.tailRadius * 1.3f, p.tailLength * 0.2f),
               q * Vec3(0, 0, p.tailLength * 0.12f), p.main, q);
        s.Blob(tail3, Vec3(p.tailRadius * 0.9f), tip - s.At(tail3), p.belly);
    } else {
        // Starts at the radius where the second part ended, so the taper has no step.
        s.Limb(tail3, tip, p.tailRadius * 0.35f, p.tailRadius * 0.05f, p.main);
    }
    s.Shape(tail1, {BodyShape::Capsule, Vec3(p.tailRadius * 0.8f, p.tailLength * 0.4f, 2),
                    (s.At(tail2) - t1) * 0.5f});
    s.Shape(tail2, {BodyShape::Capsule, Vec3(p.tailRadius * 0.5f, p.tailLength * 0.33f, 2),
                    (s.At(tail3) - s.At(tail2)) * 0.5f});

    // Legs (and a theropod's small arms).
    if (p.biped) {
        Legs(s, p, hips, chest, W * 0.75f, false, s.At(hips).z, hips);
        for (int side = 0; side < 2; ++side) {
            const float x = side == 0 ? -W * 0.7f : W * 0.7f;
            // Each arm is a single node with no shape, so in a ragdoll it stays fixed to the
            // chest.
            int arm = s.Add(side == 0 ? "LeftArm" : "RightArm", chest,
                            s.At(chest) + Vec3(x, -R * 0.35f, 0.15f * L));
            s.Limb(arm, s.At(arm) + Vec3(0, -H * 0.22f, H * 0.12f), p.legRadius * 0.5f, p.legRadius * 0.3f,
                   p.main);
        }
    } else {
        Legs(s, p, hips, chest, W * 0.7f, false, s.At(hips).z, hips);
        // The front legs hang on the chest and the back legs on the hips, so each pair follows its
        // own end of the trunk.
        Legs(s, p, hips, chest, W * 0.7f, true, s.At(chest).z, chest);
    }

    // Features.
    if (p.features & detail::kSail) {
        // Two tall spines over the hips carry a skin of accent colour.
        Mat4 m = glm::translate(Mat4(1), Vec3(0, R * 0.95f, -0.05f * L)) *
                 glm::scale(Mat4(1), Vec3(0.08f, 0.9f, 0.55f) * R);
        // The scale flattens one four-sided cone to 0.08 R across and 0.55 R along the body, which
        // gives a thin fin.
        s.Piece(body, Faceted(Cone(1, 1, p.accent, 4)), m);
    }
    if (p.features & detail::kBigJaw) {
        // This accent ridge lies on top of the head, 0.7 of its radius up, and belongs to the head
        // node, so it does not move with the jaw.
        s.Blob(head, Vec3(p.headRadius * 0.5f, p.headRadius * 0.25f, p.headLength * 0.3f),
               headTilt * Vec3(0, p.headRadius * 0.7f, p.headLength * 0.15f), p.accent, headTilt);
    }
    if (p.features & detail::kDome) {
        // Centred 0.55 head radii up with a radius of 1.05, the dome rises to 1.6 head radii above
        // the node.
        s.Blob(head, Vec3(p.headRadius * 1.05f), Vec3(0, p.headRadius * 0.55f, p.headLength * 0.05f),
               p.accent);
    }
    if (p.features & detail::kFrill) {
        // Tips the disc's axis backwards until it is 20 degrees short of level, so the frill
        // stands almost upright. The scale in the next statement acts before this turn and thins
        // the disc along its own axis.
        Quat up = glm::angleAxis(-70.0f * pe::kDegToRad, Vec3(1, 0, 0));
        Mat4 frill = glm::translate(Mat4(1), Vec3(0, p.headRadius * 0.6f, -p.headLength * 0.05f)) *
                     glm::mat4_cast(up) * glm::scale(Mat4(1), Vec3(1, 0.12f, 0.8f));
        s.Piece(
            head,
            Faceted(Cylinder(p.headRadius * 1.7f, p.headRadius * 1.6f, p.headRadius * 0.5f, p.accent, 10)),
            frill);
        const Color horn(0.92f, 0.88f, 0.78f, 1);
        for (float side : {-1.0f, 1.0f}) {
            Quat q = glm::rotation(Vec3(0, 1, 0), glm::normalize(Vec3(side * 0.15f, 0.5f, 1)));
            s.Piece(head, Faceted(Cone(p.headRadius * 0.18f, p.headLength * 0.7f, horn, 6)),
                    glm::translate(Mat4(1), Vec3(side * p.headRadius * 0.5f, p.headRadius * 0.75f,
                                                 p.headLength * 0.45f)) *
                        glm::mat4_cast(q));
        }
        // The nose horn is shorter and steeper than the pair above. Its position takes the head's
        // tilt so that it sits on the lowered muzzle.
        Quat nose = glm::rotation(Vec3(0, 1, 0), glm::normalize(Vec3(0, 1, 0.6f)));
        s.Piece(head, Faceted(Cone(p.headRadius * 0.14f, p.headLength * 0.3f, horn, 6)),
                glm::translate(Mat4(1), headTilt * Vec3(0, p.headRadius * 0.6f, p.headLength * 0.75f)) *
                    glm::mat4_cast(nose));
    }
    if (p.features & detail::kEars) {
        for (float side : {-1.0f, 1.0f}) {
            // About 20 degrees. Turning by the side's sign leans both ears inward at the top.
            Quat q = glm::angleAxis(side * 0.35f, Vec3(0, 0, 1));
            s.Piece(head, Faceted(Cone(p.headRadius * 0.35f, p.headRadius * 1.1f, p.main, 5)),
                    glm::translate(Mat4(1), Vec3(side * p.headRadius * 0.5f, p.headRadius * 1.1f, 0)) *
                        glm::mat4_cast(q));
        }
    }
    if (p.features & detail::kAntlers) {
        const Color antler(0.82f, 0.76f, 0.64f, 1);
        for (float side : {-1.0f, 1.0f}) {
            Vec3 base = Vec3(side * p.headRadius * 0.45f, p.headRadius * 0.9f, 0);
            // These offsets are fixed lengths, not shares of the head's size, so the antlers stay
            // about 0.4 long if the plan's head changes.
            Vec3 top = base + Vec3(side * 0.18f, 0.35f, -0.08f);
            Quat q = glm::rotation(Vec3(0, 1, 0), glm::normalize(top - base));
            float len = glm::length(top - base);
            s.Piece(head, Faceted(Cylinder(0.02f, 0.012f, len, antler, 5)),
                    glm::translate(Mat4(1), (base + top) * 0.5f) * glm::mat4_cast(q));
            // The tine branches off halfway up the beam and points up and forward.
            Vec3 tine = base + (top - base) * 0.5f;
            Vec3 tineTop = tine + Vec3(side * 0.02f, 0.14f, 0.1f);
            Quat q2 = glm::rotation(Vec3(0, 1, 0), glm::normalize(tineTop - tine));
            s.Piece(head, Faceted(Cylinder(0.015f, 0.01f, glm::length(tineTop - tine), antler, 5)),
                    glm::translate(Mat4(1), (tine + tineTop) * 0.5f) * glm::mat4_cast(q2));
        }
    }
    (void)jaw;
}

void AddRagdoll(pe::Object& part, const BodyShape& shape, float density) {
    float volume = 0;
    switch (shape.kind) {
        case BodyShape::None:
            // Leaves before the Rigidbody is added, so a part without a shape gets neither.
            return;
        case BodyShape::Sphere: {
            auto& c = part.AddComponent<pe::SphereCollider>();
            c.SetRadius(shape.size.x);
            c.SetCenter(shape.centre);
            volume = 4.19f * shape.size.x * shape.size.x * shape.size.x;
            break;
        }
        case BodyShape::Capsule: {
            auto& c = part.AddComponent<pe::CapsuleCollider>();
            c.SetRadius(shape.size.x);
            // A capsule cannot be shorter than its two round ends: with radius 0.5 and length 0.7
            // the height becomes 1.
            c.SetHeight(std::max(shape.size.y, shape.size.x * 2));
            // The shape stores its axis as a float, so 0, 1 and 2 must match the values of
            // pe::Axis.
            c.SetDirection(static_cast<pe::Axis>(static_cast<int>(shape.size.z)));
            c.SetCenter(shape.centre);
            // Counted as a plain cylinder of the unraised length; the result only feeds the mass.
            volume = 3.14f * shape.size.x * shape.size.x * shape.size.y;
            break;
        }
        case BodyShape::Box: {
            auto& c = part.AddComponent<pe::BoxCollider>();
            c.SetSize(shape.size);
            c.SetCenter(shape.centre);
            volume = shape.size.x * shape.size.y * shape.size.z;
            break;
        }
    }
    auto& body = part.AddComponent<pe::Rigidbody>();
    // The floor keeps thin parts from being almost weightless. A capsule of radius 0.02 and length
    // 0.2 at density 900 would weigh about 0.23 and gets 0.5.
    body.SetMass(std::max(0.5f, volume * density));
    // The parts start kinematic, so forces do not move them until something switches that off.
    body.SetKinematic(true);
    body.SetAngularDrag(0.5f);
}

}  // namespace

// Builds a fresh skeleton, mesh included, at every call instead of using BodyOf's copy, so callers
// should keep the list.
std::vector<std::string> AnimalNodeNames(Species species) {
    Skeleton s;
    BuildBody(s, detail::PlanOf(species));
    // Hierarchy order: depth first, children in the order added.
    std::vector<std::string> out;
    // A std::function, because the lambda has to call itself by name. The order differs from the
    // node indices: a biped's arms are added last but listed right after the jaw, ahead of the
    // tail.
    std::function<void(int)> visit = [&](int i) {
        out.push_back(s.nodes()[i].name);
        for (int c = 0; c < static_cast<int>(s.nodes().size()); ++c)
            if (s.nodes()[c].parent == i) visit(c);
    };
    visit(0);
    return out;
}

namespace {

// A species' built body: its nodes and the mesh every untinted model of it draws. A herd of one species
// shares the mesh (and so its vertex buffer) rather than each animal building and keeping its own copy,
// which for a dinosaur is a few hundred kilobytes and most of what instancing one costs.
struct BuiltBody {
    std::vector<Node> nodes;
    std::shared_ptr<pe::Mesh> mesh;
    std::shared_ptr<pe::Mesh> farMesh;  // the coarse copy drawn beyond the quality level's detail distance
};

// Cells of a fourteenth of the body's longest side: the head, the legs and the tail keep their shape.
constexpr float kFarCellsPerBody = 14;

// The lock is held while a body is built, so two threads asking for the same species never build
// it twice. The slots are never cleared, so the returned reference stays valid.
const BuiltBody& BodyOf(Species species) {
    static std::mutex mutex;
    // Indexed by the enum's value, so kAllSpecies must have enough entries to cover every species.
    static std::array<std::unique_ptr<BuiltBody>, std::size(kAllSpecies)> built;
    const std::lock_guard lock(mutex);
    auto& slot = built[static_cast<std::size_t>(species)];
    if (!slot) {
        Skeleton s;
        BuildBody(s, detail::PlanOf(species));
        pe::Mesh& mesh = s.mesh();
        mesh.name = SpeciesName(species);
        mesh.Changed();
        const Vec3 size = mesh.bounds().max - mesh.bounds().min;
        // The cell size follows the longest side: a body 7 long gets cells of 0.5.
        auto far = Share(pe::CoarseCopy(mesh, std::max({size.x, size.y, size.z}) / kFarCellsPerBody));
        // Built face by face, the body repeats each corner for every face that meets there.
        pe::MergeEqualVertices(mesh);
        // Moves the mesh out of the skeleton, so the coarse copy must have been taken before this.
        slot = std::make_unique<BuiltBody>(BuiltBody{s.nodes(), Share(std::move(mesh)), std::move(far)});
    }
    return *slot;
}

}  // namespace

pe::Object& BuildAnimal(pe::Scene& scene, Species species, const AnimalOptions& options, pe::Object* parent) {
    const BuiltBody& built = BodyOf(species);
    const std::vector<Node>& nodes = built.nodes;

    pe::Object& root = scene.Create(SpeciesName(species), parent);
    root.layer = options.layer;
    root.SetLocalScale(Vec3(options.scale));
    std::vector<pe::Object*> objects;
    for (const Node& n : nodes) {
        // Works because a parent always comes before its children in the list.
        pe::Object* p = n.parent < 0 ? &root : objects[n.parent];
        pe::Object& o = scene.Create(n.name, p);
        o.layer = options.layer;
        // Node positions are in model space and objects need them relative to their parent.
        // Subtracting is enough because no node is rotated at rest.
        o.SetLocalPosition(n.parent < 0 ? n.position : n.position - nodes[n.parent].position);
        objects.push_back(&o);
    }
    auto& renderer = root.AddComponent<pe::SkinnedMeshRenderer>();
    renderer.mesh = built.mesh;
    renderer.farMesh = built.farMesh;
    // White means no tint, and the shared meshes are used as they are. Otherwise both are copied
    // first, as tinting the shared ones would recolour the whole herd, and a far mesh left plain
    // would change colour with distance.
    if (options.tint != Color(1)) {
        // A coat variation is this model's own copy.
        pe::Mesh tinted = *built.mesh;
        tinted.Tint(options.tint);
        renderer.mesh = Share(std::move(tinted));
        pe::Mesh farTinted = *built.farMesh;
        farTinted.Tint(options.tint);
        renderer.farMesh = Share(std::move(farTinted));
    }
    renderer.material = palette::VertexColored();
    // Same order as the nodes, because each piece of mesh names its bone by that index.
    for (pe::Object* o : objects) renderer.bones.emplace_back(o);
    // Comes after the mesh and the bones are set, while every object still stands in its rest
    // pose.
    renderer.Bind();

    if (options.ragdoll) {
        const float density =
            species == Species::Fox || species == Species::Deer || species == Species::Dog ? 900.0f : 950.0f;
        for (std::size_t i = 0; i < objects.size(); ++i) AddRagdoll(*objects[i], nodes[i].shape, density);
        // Comes after the loop because the joints need the bodies added there.
        pe::JointRagdoll(*objects[0]);
    }
    return root;
}

// Pairs the two hierarchies by position and checks the names. An extra object in one of them
// shifts all that follow, and pairs whose names differ are skipped. Scale is not copied.
void CopyPose(pe::Object& from, pe::Object& to) {
    std::vector<pe::Object*> a, b;
    from.ForEachInHierarchy([&](pe::Object& o) { a.push_back(&o); });
    to.ForEachInHierarchy([&](pe::Object& o) { b.push_back(&o); });
    // Index 0 is left out: the roots may have different names and parents, so the root is placed
    // in world space at the end.
    for (std::size_t i = 1; i < std::min(a.size(), b.size()); ++i)
        if (a[i]->name == b[i]->name) b[i]->SetLocalPose(a[i]->localPosition(), a[i]->localRotation());
    to.SetPose(from.position(), from.rotation());
}

// The pace comes from the plan in metres per second, so callers and the body share one number.
float WalkSpeed(Species s) { return detail::PlanOf(s).walkSpeed; }
float RunSpeed(Species s) { return detail::PlanOf(s).runSpeed; }

}  // namespace art
