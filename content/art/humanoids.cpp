/*
 * Builds the zombie and the worker from one table of eleven parts, and the controllers that move
 * them. BuildFigure turns the table into a tree of objects, binds a skinned mesh to them and, on
 * request, adds colliders and jointed bodies. Table positions double as bone numbers, so the mesh,
 * the ragdoll and the object tree must agree on their order. The clips reach the same parts by
 * name, and FigureController chooses among them by Speed and, for the zombie, by attack triggers.
 */
#include "content/art/humanoids.h"

#include <array>
#include <cmath>
#include <mutex>

#include <glm/gtc/matrix_transform.hpp>

#include "content/art/palette.h"
#include "content/art/primitives.h"
#include "engine/anim/clip.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/ragdoll.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"

namespace art {

using pe::Color;
using pe::Mat4;
using pe::Quat;
using pe::Vec3;

namespace {

// The rest pose, figure space, feet at the origin, facing +Z; parents come before their children.
struct Part {
    const char* name;
    // Index of the parent in the table, -1 for the root. It must be lower than the part's own
    // index, because BuildFigure looks up a parent object it has already made.
    int parent;
    Vec3 joint;  // where the part turns
    Vec3 end;    // where it reaches (limbs), or its centre's far side
    float radius;
};

// Code below relies on these positions: 0 to 2 are the trunk and head, 3 to 10 the limbs, 4 and 6
// the forearms, 8 and 10 the shins. Inserting or moving a row means changing those tests and the
// bone numbers in BuildMesh too.
const std::array<Part, 11>& Parts() {
    static const std::array<Part, 11> parts = {{
        {"Hips", -1, Vec3(0, 0.98f, 0), Vec3(0, 1.08f, 0), 0.16f},
        {"Spine", 0, Vec3(0, 1.1f, 0), Vec3(0, 1.5f, 0), 0.19f},
        {"Head", 1, Vec3(0, 1.56f, 0), Vec3(0, 1.82f, 0), 0.13f},
        {"LeftUpperArm", 1, Vec3(-0.24f, 1.47f, 0), Vec3(-0.27f, 1.18f, 0), 0.055f},
        {"LeftForearm", 3, Vec3(-0.27f, 1.18f, 0), Vec3(-0.29f, 0.9f, 0), 0.045f},
        {"RightUpperArm", 1, Vec3(0.24f, 1.47f, 0), Vec3(0.27f, 1.18f, 0), 0.055f},
        {"RightForearm", 5, Vec3(0.27f, 1.18f, 0), Vec3(0.29f, 0.9f, 0), 0.045f},
        {"LeftThigh", 0, Vec3(-0.1f, 0.95f, 0), Vec3(-0.11f, 0.5f, 0), 0.075f},
        {"LeftShin", 7, Vec3(-0.11f, 0.5f, 0), Vec3(-0.11f, 0.07f, 0), 0.06f},
        {"RightThigh", 0, Vec3(0.1f, 0.95f, 0), Vec3(0.11f, 0.5f, 0), 0.075f},
        {"RightShin", 9, Vec3(0.11f, 0.5f, 0), Vec3(0.11f, 0.07f, 0), 0.06f},
    }};
    return parts;
}

struct Look {
    // The extra colour is the worker's hard hat or the zombie's bloodied shirt front.
    Color skin, shirt, trousers, boots, extra;
};

Look LookOf(Figure f) {
    if (f == Figure::Zombie)
        return {Color(0.50f, 0.60f, 0.42f, 1), Color(0.36f, 0.30f, 0.26f, 1), Color(0.22f, 0.24f, 0.30f, 1),
                Color(0.18f, 0.15f, 0.12f, 1), Color(0.45f, 0.08f, 0.06f, 1)};
    return {Color(0.86f, 0.68f, 0.52f, 1), Color(0.95f, 0.50f, 0.10f, 1), Color(0.20f, 0.28f, 0.45f, 1),
            Color(0.25f, 0.18f, 0.10f, 1), Color(0.95f, 0.85f, 0.15f, 1)};
}

Color ColourOf(const Look& look, int part) {
    switch (part) {
        case 0:
            return look.trousers;
        case 1:
        case 3:
        case 5:
            return look.shirt;
        case 2:
        case 4:
        case 6:
            return look.skin;
        default:
            return look.trousers;
    }
}

// A tapered five-sided limb from `from` to `to` (figure space), bound to `bone`. A crowd of a hundred is
// drawn every frame, so each figure keeps to a few hundred triangles.
void Limb(pe::Mesh& mesh, int bone, Vec3 from, Vec3 to, float r0, float r1, Color c) {
    const Vec3 d = to - from;
    const float length = glm::length(d);
    // The two ends must differ, or this divides by zero. The shins point exactly opposite to +Y, a
    // case glm::rotation handles with a half turn about a perpendicular axis.
    const Quat q = glm::rotation(Vec3(0, 1, 0), d / length);
    mesh.Append(Faceted(Cylinder(r0, r1, length, c, 5)),
                glm::translate(Mat4(1), (from + to) * 0.5f) * glm::mat4_cast(q), Color(1), bone);
}

// Every piece is placed in figure space at the rest pose and bound whole to one bone, so its
// position here must match the joints in the table.
pe::Mesh BuildMesh(Figure figure) {
    const Look look = LookOf(figure);
    const auto& parts = Parts();
    pe::Mesh mesh;
    mesh.name = figure == Figure::Zombie ? "Zombie" : "Worker";
    const auto box = [&](int bone, Vec3 size, Vec3 at, Color c) {
        mesh.Append(Faceted(Box(size, c)), glm::translate(Mat4(1), at), Color(1), bone);
    };
    box(0, Vec3(0.34f, 0.2f, 0.2f), Vec3(0, 1.0f, 0), look.trousers);
    box(1, Vec3(0.42f, 0.44f, 0.23f), Vec3(0, 1.3f, 0), look.shirt);
    mesh.Append(Faceted(Sphere(0.13f, look.skin, 7, 5)),
                glm::translate(Mat4(1), Vec3(0, 1.68f, 0.01f)) * glm::scale(Mat4(1), Vec3(0.95f, 1.1f, 1)),
                Color(1), 2);
    if (figure == Figure::Worker) {
        // The hard hat and the vest's reflective band.
        mesh.Append(Faceted(Sphere(0.15f, look.extra, 7, 3)),
                    glm::translate(Mat4(1), Vec3(0, 1.75f, 0)) * glm::scale(Mat4(1), Vec3(1, 0.55f, 1.05f)),
                    Color(1), 2);
        // The band is 0.01 wider and deeper than the torso box, so it stands 0.005 proud on each
        // side and its faces do not flicker against the shirt.
        box(1, Vec3(0.43f, 0.05f, 0.24f), Vec3(0, 1.22f, 0), Color(0.9f, 0.9f, 0.85f, 1));
    } else {
        // Torn, bloodied shirt front and dark eye hollows.
        box(1, Vec3(0.2f, 0.16f, 0.02f), Vec3(0.06f, 1.24f, 0.115f), look.extra);
        box(2, Vec3(0.16f, 0.035f, 0.02f), Vec3(0, 1.7f, 0.125f), Color(0.1f, 0.08f, 0.06f, 1));
    }
    for (int i = 3; i < static_cast<int>(parts.size()); ++i) {
        const Part& p = parts[static_cast<std::size_t>(i)];
        Limb(mesh, i, p.joint, p.end, p.radius, p.radius * 0.85f, ColourOf(look, i));
        if (i == 4 || i == 6) box(i, Vec3(0.07f, 0.1f, 0.06f), p.end, look.skin);
        // The boot's centre is at y = 0.07 - 0.03 = 0.04, half its height, so the sole rests on
        // the ground at 0.
        if (i == 8 || i == 10) box(i, Vec3(0.11f, 0.08f, 0.24f), p.end + Vec3(0, -0.03f, 0.05f), look.boots);
    }
    return mesh;
}

// Each figure's mesh is built once, under the lock, and shared by all its bodies, so changing it
// changes them all. The returned reference stays valid because a filled slot is never replaced.
// The array is indexed by the enum's value and has room for two figures.
const std::shared_ptr<pe::Mesh>& MeshOf(Figure figure) {
    static std::mutex mutex;
    static std::array<std::shared_ptr<pe::Mesh>, 2> built;
    const std::lock_guard lock(mutex);
    auto& slot = built[static_cast<std::size_t>(figure)];
    if (!slot) slot = Share(BuildMesh(figure));
    return slot;
}

// Shapes are given in the part's own space, whose origin is its joint. Mass is volume times 1000,
// the density of water, with a floor of 1: the spine box of 0.42 * 0.44 * 0.23 comes to about
// 42.5.
void AddRagdollPart(pe::Object& o, int index) {
    const Part& p = Parts()[static_cast<std::size_t>(index)];
    const Vec3 local = p.end - p.joint;
    float volume;
    if (index <= 1) {
        auto& c = o.AddComponent<pe::BoxCollider>();
        const Vec3 size = index == 0 ? Vec3(0.34f, 0.2f, 0.2f) : Vec3(0.42f, 0.44f, 0.23f);
        c.SetSize(size);
        // These centres put the colliders over the drawn boxes: 0.98 + 0.02 = 1.0 for the hips and
        // 1.1 + 0.2 = 1.3 for the spine.
        c.SetCenter(index == 0 ? Vec3(0, 0.02f, 0) : Vec3(0, 0.2f, 0));
        volume = size.x * size.y * size.z;
    } else if (index == 2) {
        auto& c = o.AddComponent<pe::SphereCollider>();
        c.SetRadius(0.14f);
        c.SetCenter(Vec3(0, 0.12f, 0));
        volume = 0.011f;
    } else {
        auto& c = o.AddComponent<pe::CapsuleCollider>();
        const float length = glm::length(local);
        c.SetRadius(p.radius);
        c.SetHeight(std::max(length, p.radius * 2));
        c.SetDirection(pe::Axis::Y);
        c.SetCenter(local * 0.5f);
        volume = 3.14f * p.radius * p.radius * length;
    }
    auto& body = o.AddComponent<pe::Rigidbody>();
    body.SetMass(std::max(1.0f, volume * 1000));
    // A kinematic body keeps its pose until other code releases it to the simulation.
    body.SetKinematic(true);
    body.SetAngularDrag(0.5f);
}

// Clips --------------------------------------------------------------------------------------------

const Vec3 kPitch(1, 0, 0);  // + swings a hanging limb back, tips the spine forward
const Vec3 kRoll(0, 0, 1);

pe::NodePose Turned(Vec3 axis, float degrees) {
    return pe::NodePose{Vec3(0), glm::angleAxis(degrees * pe::kDegToRad, axis)};
}
// Half a sine wave, zero at both ends. The clamp keeps it at zero outside 0 to 1, so callers can
// shift and stretch t to place a movement within part of a pass.
float Hump(float t) { return std::sin(pe::kPi * std::clamp(t, 0.0f, 1.0f)); }

// The arms held out in front, as the dead reach for the living; `lift` degrees above hanging.
void ReachingArms(pe::ProceduralClip& c, float lift, float sway) {
    for (const char* arm : {"LeftUpperArm", "RightUpperArm"})
        c.Add(arm, [lift](float) { return Turned(kPitch, -lift); });
    // The swing goes on top of the steady lift, half a pass apart between the arms.
    c.Swing("LeftUpperArm", kPitch, sway, 0.0f);
    c.Swing("RightUpperArm", kPitch, sway, 0.5f);
    c.Add("LeftForearm", [](float) { return Turned(kPitch, -10); });
    c.Add("RightForearm", [](float) { return Turned(kPitch, -10); });
}

void Legs(pe::ProceduralClip& c, float swing, float knee) {
    c.Swing("LeftThigh", kPitch, swing, 0.0f);
    c.Swing("RightThigh", kPitch, swing, 0.5f);
    // Cutting off the negative half keeps the knee from bending forwards. The left knee bends most
    // at t = 0 and the right at t = 0.5.
    c.Add("LeftShin", [knee](float t) {
        return Turned(kPitch, knee * std::max(0.0f, std::sin(2 * pe::kPi * (t + 0.25f))));
    });
    c.Add("RightShin", [knee](float t) {
        return Turned(kPitch, knee * std::max(0.0f, std::sin(2 * pe::kPi * (t + 0.75f))));
    });
    c.Bob("Hips", Vec3(0, 0.03f, 0), 0.25f, 2);
}

// Any name other than Idle or Walk gives the strike.
std::shared_ptr<const pe::Clip> ZombieClip(const char* motion) {
    auto c = std::make_shared<pe::ProceduralClip>();
    const std::string m = motion;
    if (m == "Idle") {
        ReachingArms(*c, 70, 4);
        c->Swing("Spine", kRoll, 3, 0);
        c->Swing("Head", kRoll, 8, 0.2f);
    } else if (m == "Walk") {
        ReachingArms(*c, 75, 8);
        Legs(*c, 22, 30);
        // A shambling gait: the body lurches from side to side and the head lolls.
        c->Swing("Hips", kRoll, 6, 0);
        c->Add("Spine", [](float) { return Turned(kPitch, 12); });
        c->Swing("Head", kRoll, 12, 0.3f);
    } else {
        // The strike: both arms come up and claw down across the player.
        for (const char* arm : {"LeftUpperArm", "RightUpperArm"})
            c->Add(arm, [](float t) {
                // From -75 degrees the arms rise to about -145 near t = 0.31, then the second hump
                // drives them down to +35 at t = 0.65. They are back at -75 from t = 0.85, so the
                // pass ends as it began.
                return Turned(kPitch, -75 - 70 * Hump(t * 1.6f) + 110 * Hump((t - 0.45f) * 2.5f));
            });
        // The lean is deepest, 30 degrees, at t = 0.55, the same value FigureController gives the
        // damage event; change them together.
        c->Add("Spine", [](float t) { return Turned(kPitch, 8 + 22 * Hump((t - 0.3f) * 2)); });
    }
    return c;
}

std::shared_ptr<const pe::Clip> WorkerClip(const char* motion) {
    auto c = std::make_shared<pe::ProceduralClip>();
    const std::string m = motion;
    if (m == "Idle") {
        c->Swing("Spine", kPitch, 1.5f, 0, 1);
        c->Swing("Head", kRoll, 3, 0.2f);
    } else {
        const bool run = m == "Run";
        Legs(*c, run ? 40.0f : 25.0f, run ? 70.0f : 35.0f);
        // Each arm has the phase of the opposite thigh, so arms and legs counter-swing.
        c->Swing("LeftUpperArm", kPitch, run ? 40.0f : 20.0f, 0.5f);
        c->Swing("RightUpperArm", kPitch, run ? 40.0f : 20.0f, 0.0f);
        if (run) {
            c->Add("LeftForearm", [](float) { return Turned(kPitch, -70); });
            c->Add("RightForearm", [](float) { return Turned(kPitch, -70); });
            c->Add("Spine", [](float) { return Turned(kPitch, 10); });
        }
    }
    return c;
}

}  // namespace

const std::vector<std::string>& FigureNodeNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const Part& p : Parts()) out.push_back(p.name);
        return out;
    }();
    return names;
}

// Centres and sizes in figure space. The boxes overlap a little in height, legs 0 to 0.96, body
// 0.95 to 1.55 and head 1.52 to 1.84, so no gap lies between them.
std::vector<FigurePart> FigureHitParts() {
    return {{"Head", Vec3(0, 1.68f, 0), Vec3(0.3f, 0.32f, 0.3f)},
            {"Body", Vec3(0, 1.25f, 0), Vec3(0.5f, 0.6f, 0.3f)},
            {"Legs", Vec3(0, 0.48f, 0), Vec3(0.4f, 0.96f, 0.26f)}};
}

pe::Object& BuildFigure(pe::Scene& scene, Figure figure, const FigureOptions& options, pe::Object* parent) {
    const auto& parts = Parts();
    pe::Object& root = scene.Create(figure == Figure::Zombie ? "ZombieBody" : "WorkerBody", parent);
    root.layer = options.layer;
    std::vector<pe::Object*> objects;
    for (const Part& p : parts) {
        pe::Object* up = p.parent < 0 ? &root : objects[static_cast<std::size_t>(p.parent)];
        pe::Object& o = scene.Create(p.name, up);
        o.layer = options.layer;
        // Table joints are in figure space, so the parent's joint is subtracted: the spine sits
        // 1.1 - 0.98 = 0.12 above the hips. This is enough because no part is rotated at rest.
        o.SetLocalPosition(p.parent < 0 ? p.joint
                                        : p.joint - parts[static_cast<std::size_t>(p.parent)].joint);
        objects.push_back(&o);
    }
    auto& renderer = root.AddComponent<pe::SkinnedMeshRenderer>();
    renderer.mesh = MeshOf(figure);
    renderer.material = palette::VertexColored();
    // The bones go in by table order, matching the numbers in the mesh. Bind follows once all are
    // listed and still stand in the rest pose the mesh was modelled in.
    for (pe::Object* o : objects) renderer.bones.emplace_back(o);
    renderer.Bind();
    if (options.ragdoll) {
        // The forearms ride the upper arms: two bodies fewer to simulate, and nobody sees the elbow lock.
        for (std::size_t i = 0; i < objects.size(); ++i)
            if (i != 4 && i != 6) AddRagdollPart(*objects[i], static_cast<int>(i));
        // Jointing starts from the hips and comes last, when the nine bodies it connects exist.
        pe::JointRagdoll(*objects[0]);
    }
    return root;
}

float FigureWalkSpeed(Figure figure) { return figure == Figure::Zombie ? 1.2f : 1.4f; }
float FigureRunSpeed(Figure figure) { return figure == Figure::Zombie ? 1.2f : 4.5f; }

std::shared_ptr<pe::AnimatorController> FigureController(Figure figure) {
    const bool zombie = figure == Figure::Zombie;
    auto c = std::make_shared<pe::AnimatorController>(zombie ? "Zombie controller" : "Worker controller");
    c->AddFloat("Speed");
    c->AddFloat("turn");
    c->AddTrigger("attack1");
    c->AddTrigger("attack2");
    auto clip = [&](const char* m) { return zombie ? ZombieClip(m) : WorkerClip(m); };
    const float walk = FigureWalkSpeed(figure);
    c->AddState({.name = "Idle", .lengthSeconds = 2.5f, .loop = true, .clip = clip("Idle")});
    // A faster walk shortens the pass: 1.1 seconds for the zombie at 1.2 metres per second, about
    // 0.94 for the worker at 1.4.
    c->AddState({.name = "Walk", .lengthSeconds = 1.1f / walk * 1.2f, .loop = true, .clip = clip("Walk")});
    using pe::Condition;
    c->AddTransition("Idle", "Walk",
                     {.conditions = {Condition::Greater("Speed", walk * 0.2f)}, .durationSeconds = 0.25f});
    c->AddTransition("Walk", "Idle",
                     {.conditions = {Condition::Less("Speed", walk * 0.2f)}, .durationSeconds = 0.3f});
    if (zombie) {
        c->AddState({.name = "attack1", .lengthSeconds = 0.9f, .clip = clip("Attack")});
        c->AddState({.name = "attack2", .lengthSeconds = 1.1f, .clip = clip("Attack")});
        for (const char* strike : {"attack1", "attack2"}) {
            c->AddAnyStateTransition(strike,
                                     {.conditions = {Condition::Triggered(strike)}, .durationSeconds = 0.1f});
            // With no condition, the strike always plays to its end before returning to Idle.
            c->AddTransition(strike, "Idle", {.exitTime = 1.0f, .durationSeconds = 0.2f});
            // The blow lands as the claws come down.
            c->AddEvent(strike, 0.55f, "PlayerDamage");
        }
    } else {
        const float run = FigureRunSpeed(figure);
        c->AddState({.name = "Run", .lengthSeconds = 0.65f, .loop = true, .clip = clip("Run")});
        // Halfway between the worker's speeds of 1.4 and 4.5, so running starts above 2.95 metres
        // per second and stops below it.
        const float between = (walk + run) * 0.5f;
        c->AddTransition("Walk", "Run",
                         {.conditions = {Condition::Greater("Speed", between)}, .durationSeconds = 0.2f});
        c->AddTransition("Run", "Walk",
                         {.conditions = {Condition::Less("Speed", between)}, .durationSeconds = 0.25f});
    }
    return c;
}

}  // namespace art
